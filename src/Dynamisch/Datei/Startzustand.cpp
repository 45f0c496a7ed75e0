// The window as it stands at start, taken before any input: "Neu" and "Öffnen" begin from there, so
// that a new or opened series starts exactly like a fresh window.

#include <functional>
#include <utility>
#include <vector>

#include "Dynamisch/Datei/Reihenzustand.h"

void Reihenzustand::StartzustandMerken() {
  for (int i = 0; i < f_.ComponentCount(); ++i) {
    TComponent* komponente = f_.Components(i);
    if (auto* feld = dynamic_cast<TEdit*>(komponente)) {
      startzustand_.push_back([feld, text = feld->Text(), farbe = feld->Color()] {
        feld->SetText(text);
        feld->SetColor(farbe);
        feld->ClearUndo();
      });
    } else if (auto* auswahl = dynamic_cast<TComboBox*>(komponente)) {
      startzustand_.push_back([auswahl, text = auswahl->Text()] { auswahl->SetText(text); });
    } else if (auto* label = dynamic_cast<TLabel*>(komponente)) {
      startzustand_.push_back([label, text = label->Caption()] { label->SetCaption(text); });
    } else if (auto* liste = dynamic_cast<TListBox*>(komponente)) {
      startzustand_.push_back([liste] { liste->Clear(); });
    }
    if (auto* control = dynamic_cast<TControl*>(komponente))
      startzustand_.push_back([control, sichtbar = control->Visible(), hinweis = control->Hint()] {
        control->SetVisible(sichtbar);
        control->SetHint(hinweis);
      });
  }
}

void Reihenzustand::OhneHandler(const std::function<void()>& schreiben) {
  std::vector<std::pair<TNotifyEvent*, TNotifyEvent>> gebunden;
  for (int i = 0; i < f_.ComponentCount(); ++i) {
    TNotifyEvent* ereignis = nullptr;
    if (auto* feld = dynamic_cast<TEdit*>(f_.Components(i))) ereignis = &feld->OnChange;
    if (auto* auswahl = dynamic_cast<TComboBox*>(f_.Components(i))) ereignis = &auswahl->OnChange;
    if (ereignis) gebunden.emplace_back(ereignis, std::exchange(*ereignis, nullptr));
  }
  schreiben();
  for (auto& [ereignis, handler] : gebunden) *ereignis = std::move(handler);
}

void Reihenzustand::Herstellen() {
  // No handler may see these writes: the start state is no consequence of input.
  OhneHandler([this] {
    for (const auto& herstellen : startzustand_) herstellen();
  });
  Kennung = Pruefkennung();
  f_.ComboBox_Einheit->SetFocus();
}

void Reihenzustand::StartzustandHerstellen() {
  Herstellen();
  Eingesetzt();
}

void Reihenzustand::Eingesetzt() {
  if (NachEinsetzen) NachEinsetzen();
}
