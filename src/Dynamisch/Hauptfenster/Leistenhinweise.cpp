#include "Dynamisch/Hauptfenster/Leistenhinweise.h"

#include <utility>

Leistenhinweise::Leistenhinweise(TForm_Haupt& fenster) { leisten_.push_back(Menueleiste(fenster)); }

void Leistenhinweise::Setzen(Absender absender, std::string text, std::string erklaerung) {
  hinweise_[static_cast<std::size_t>(absender)] = {std::move(text), std::move(erklaerung)};
  for (TMainMenu* leiste : leisten_) Zeigen(leiste);
}

void Leistenhinweise::LeisteHinzufuegen(TMainMenu* leiste) {
  leisten_.push_back(leiste);
  Zeigen(leiste);
}

void Leistenhinweise::Zeigen(TMainMenu* leiste) const {
  for (const Hinweis& hinweis : hinweise_)
    if (!hinweis.text.empty()) return leiste->SetHinweis(hinweis.text, hinweis.erklaerung);
  leiste->SetHinweis("");
}
