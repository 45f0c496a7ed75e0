// Undo and redo of the series. The three handlers that change the series are watched: what they
// changed goes into the history, also when the evaluation after the change stops with an error.
// Taking a change back restores exactly the lines it changed and evaluates the series anew.

#include <functional>
#include <optional>

#include "Dynamisch/Ereigniskette.h"
#include "Dynamisch/TForm_Haupt.h"

namespace {

using Aenderung = std::optional<Reihenaenderung>;
using Art = Reihenaenderung::Art;

// `vorher` looks at the series before the handler runs and gives what tells the change afterwards.
void Aufzeichnen(TNotifyEvent& ereignis, std::function<std::function<Aenderung()>()> vorher,
                 std::function<void(Aenderung)> aufnehmen) {
  ereignis = [handler = std::move(ereignis), vorher = std::move(vorher),
              aufnehmen = std::move(aufnehmen)](TObject* sender) {
    const std::function<Aenderung()> nachher = vorher();
    TNotifyEvent beobachtet = handler;
    Danach(beobachtet, [&] { aufnehmen(nachher()); });
    beobachtet(sender);
  };
}

}  // namespace

void TForm_Haupt::VerlaufBinden() {
  TListBox* liste = ListBox_Messr;
  const auto aufnehmen = [this](Aenderung aenderung) {
    if (aenderung) verlauf_.Aufnehmen(std::move(*aenderung));
    VerlaufAnzeigen();
  };
  Aufzeichnen(
      Button_uebern->OnClick,
      [liste] {
        const int anzahl = liste->Count();
        return [liste, anzahl]() -> Aenderung {
          if (liste->Count() != anzahl + 1) return std::nullopt;
          return Reihenaenderung{Art::angehaengt, 0, {liste->Item(anzahl)}};
        };
      },
      aufnehmen);
  Aufzeichnen(
      Button_WertLoe->OnClick,
      [liste] {
        const int anzahl = liste->Count();
        const int index = liste->ItemIndex();
        std::string zeile = index >= 0 ? liste->Item(index) : std::string();
        return [liste, anzahl, index, zeile = std::move(zeile)]() -> Aenderung {
          if (index < 0 || liste->Count() != anzahl - 1) return std::nullopt;
          return Reihenaenderung{Art::geloescht, static_cast<std::size_t>(index), {zeile}};
        };
      },
      aufnehmen);
  Aufzeichnen(
      Button_alleMesswLoe->OnClick,
      [liste] {
        return [liste, zeilen = liste->Items()]() -> Aenderung {
          if (zeilen.empty() || liste->Count() != 0) return std::nullopt;  // "Nein", or nothing to delete
          return Reihenaenderung{Art::geleert, 0, zeilen};
        };
      },
      aufnehmen);
}

void TForm_Haupt::Rueckgaengig() {
  if (!verlauf_.KannRueckgaengig()) return;
  const Reihenaenderung& aenderung = verlauf_.Rueckgaengig();
  const int index = static_cast<int>(aenderung.index);
  switch (aenderung.art) {
    case Art::angehaengt:
      ListBox_Messr->Delete(ListBox_Messr->Count() - 1);
      NachVerlaufsschritt(ListBox_Messr->Count() - 1);
      break;
    case Art::geloescht:
      ListBox_Messr->Insert(index, aenderung.zeilen.front());
      NachVerlaufsschritt(index);
      break;
    case Art::geleert:
      ListBox_Messr->AddStrings(aenderung.zeilen);
      NachVerlaufsschritt(ListBox_Messr->Count() - 1);
      break;
  }
}

void TForm_Haupt::Wiederholen() {
  if (!verlauf_.KannWiederholen()) return;
  const Reihenaenderung& aenderung = verlauf_.Wiederholen();
  const int index = static_cast<int>(aenderung.index);
  switch (aenderung.art) {
    case Art::angehaengt:
      ListBox_Messr->Add(aenderung.zeilen.front());
      NachVerlaufsschritt(ListBox_Messr->Count() - 1);
      break;
    case Art::geloescht:
      ListBox_Messr->Delete(index);
      NachVerlaufsschritt(index);
      break;
    case Art::geleert:
      ListBox_Messr->Clear();
      NachVerlaufsschritt(-1);
      break;
  }
}

void TForm_Haupt::NachVerlaufsschritt(int zeile) {
  // As after the delete button: with the selected line gone, the button goes too.
  if (ListBox_Messr->ItemIndex() < 0) Button_WertLoe->SetVisible(false);
  // The next Ctrl+Z means the series again, not typing in a field from before this step.
  if (auto* feld = dynamic_cast<TEdit*>(ActiveControl())) feld->ClearUndo();
  ListBox_Messr->ScrollIntoView(zeile);
  VerlaufAnzeigen();
  Auswerten();
}

void TForm_Haupt::VerlaufAnzeigen() {
  Menu_Rueckgaengig->SetEnabled(verlauf_.KannRueckgaengig());
  Menu_Wiederholen->SetEnabled(verlauf_.KannWiederholen());
}
