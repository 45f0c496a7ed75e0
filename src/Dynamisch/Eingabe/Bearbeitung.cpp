// Undo and redo of the series. The three handlers that change the series are watched: what they
// changed goes into the history, also when the evaluation after the change stops with an error.
// Taking a change back restores exactly the lines it changed and evaluates the series anew.
// "Bearbeiten" holds undo, redo and the two deletions of the series; a menu for files may come
// before it.

#include "Dynamisch/Eingabe/Bearbeitung.h"

#include <functional>
#include <optional>

#include "Dynamisch/Hauptfenster/Ereigniskette.h"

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

Bearbeitung::Bearbeitung(TForm_Haupt& fenster) : f_(fenster) {
  MenueLesen();
  VerlaufBinden();
}

void Bearbeitung::MenueLesen() {
  Menu_Bearbeiten = Menueleiste(f_)->Items()->Add("Menu_Bearbeiten", "&Bearbeiten");
  Menu_Rueckgaengig = Menu_Bearbeiten->Add("Menu_Rueckgaengig", "&Rückgängig");
  Menu_Rueckgaengig->SetShortCut(scUndo);
  Menu_Wiederholen = Menu_Bearbeiten->Add("Menu_Wiederholen", "&Wiederholen");
  Menu_Wiederholen->SetShortCut(scRedo);
  // Both usual redo keys, whatever the desktop's own is.
  Menu_Wiederholen->AddSecondaryShortCut("Ctrl+Y");
  Menu_Wiederholen->AddSecondaryShortCut("Ctrl+Shift+Z");
  Menu_Bearbeiten->Add("Menu_Trenner", "-");
  Menu_WertLoe = Menu_Bearbeiten->Add("Menu_WertLoe", "gew. Messwert löschen");
  Menu_alleMesswLoe = Menu_Bearbeiten->Add("Menu_alleMesswLoe", "alle Messwerte löschen");

  Menu_Rueckgaengig->OnClick = [this](TObject*) { Rueckgaengig(); };
  Menu_Wiederholen->OnClick = [this](TObject*) { Wiederholen(); };
  // The deletions are those of the buttons, offered while the buttons are.
  Menu_WertLoe->OnClick = [this](TObject*) { KlickeWennSichtbar(f_.Button_WertLoe); };
  Menu_alleMesswLoe->OnClick = [this](TObject*) { KlickeWennSichtbar(f_.Button_alleMesswLoe); };
  Menu_Bearbeiten->OnClick = [this](TObject*) {
    Menu_WertLoe->SetEnabled(f_.Button_WertLoe->Visible());
    Menu_alleMesswLoe->SetEnabled(f_.Button_alleMesswLoe->Visible());
  };
  VerlaufAnzeigen();
}

void Bearbeitung::VerlaufBinden() {
  TListBox* liste = f_.ListBox_Messr;
  const auto aufnehmen = [this](Aenderung aenderung) {
    if (aenderung) verlauf_.Aufnehmen(std::move(*aenderung));
    VerlaufAnzeigen();
  };
  Aufzeichnen(
      f_.Button_uebern->OnClick,
      [liste] {
        const int anzahl = liste->Count();
        return [liste, anzahl]() -> Aenderung {
          if (liste->Count() != anzahl + 1) return std::nullopt;
          return Reihenaenderung{Art::angehaengt, 0, {liste->Item(anzahl)}};
        };
      },
      aufnehmen);
  Aufzeichnen(
      f_.Button_WertLoe->OnClick,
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
      f_.Button_alleMesswLoe->OnClick,
      [liste] {
        return [liste, zeilen = liste->Items()]() -> Aenderung {
          if (zeilen.empty() || liste->Count() != 0) return std::nullopt;  // "Nein", or nothing to delete
          return Reihenaenderung{Art::geleert, 0, zeilen};
        };
      },
      aufnehmen);
}

void Bearbeitung::Rueckgaengig() {
  if (!verlauf_.KannRueckgaengig()) return;
  const Reihenaenderung& aenderung = verlauf_.Rueckgaengig();
  const int index = static_cast<int>(aenderung.index);
  switch (aenderung.art) {
    case Art::angehaengt:
      f_.ListBox_Messr->Delete(f_.ListBox_Messr->Count() - 1);
      NachVerlaufsschritt(f_.ListBox_Messr->Count() - 1);
      break;
    case Art::geloescht:
      f_.ListBox_Messr->Insert(index, aenderung.zeilen.front());
      NachVerlaufsschritt(index);
      break;
    case Art::geleert:
      f_.ListBox_Messr->AddStrings(aenderung.zeilen);
      NachVerlaufsschritt(f_.ListBox_Messr->Count() - 1);
      break;
  }
}

void Bearbeitung::Wiederholen() {
  if (!verlauf_.KannWiederholen()) return;
  const Reihenaenderung& aenderung = verlauf_.Wiederholen();
  const int index = static_cast<int>(aenderung.index);
  switch (aenderung.art) {
    case Art::angehaengt:
      f_.ListBox_Messr->Add(aenderung.zeilen.front());
      NachVerlaufsschritt(f_.ListBox_Messr->Count() - 1);
      break;
    case Art::geloescht:
      f_.ListBox_Messr->Delete(index);
      NachVerlaufsschritt(index);
      break;
    case Art::geleert:
      f_.ListBox_Messr->Clear();
      NachVerlaufsschritt(-1);
      break;
  }
}

void Bearbeitung::NachVerlaufsschritt(int zeile) {
  // As after the delete button: with the selected line gone, the button goes too.
  if (f_.ListBox_Messr->ItemIndex() < 0) f_.Button_WertLoe->SetVisible(false);
  // The next Ctrl+Z means the series again, not typing in a field from before this step.
  if (auto* feld = dynamic_cast<TEdit*>(f_.ActiveControl())) feld->ClearUndo();
  // As after a take-over, the next value typed replaces the measured value instead of joining it.
  f_.Edit_Messw->SelectAll();
  f_.ListBox_Messr->ScrollIntoView(zeile);
  VerlaufAnzeigen();
  f_.Auswerten();
}

void Bearbeitung::VerlaufAnzeigen() {
  Menu_Rueckgaengig->SetEnabled(verlauf_.KannRueckgaengig());
  Menu_Wiederholen->SetEnabled(verlauf_.KannWiederholen());
}

void Bearbeitung::VerlaufLeeren() {
  verlauf_ = Aenderungsverlauf();
  VerlaufAnzeigen();
}
