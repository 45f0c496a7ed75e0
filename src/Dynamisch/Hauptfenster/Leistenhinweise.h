#pragma once
// The notice at the right end of the menu bars (TMainMenu::SetHinweis), shared by the additions with
// news that must not stop the operator. Each sender keeps one notice at a time; the bars show that of
// the first sender below that has one, so that passing news never hides a lasting trouble, and shows
// again once the trouble is over.
//
// Owns: the notice of each sender and the bars that show them.
// Touches of the window: its menu bar, and the bars of other windows handed to it.

#include <array>
#include <string>
#include <vector>

#include "Dynamisch/Hauptfenster/TForm_Haupt.h"

class Leistenhinweise : public Begleiter {
 public:
  // In the order of precedence.
  enum class Absender { sicherung, archiv, waage };

  explicit Leistenhinweise(TForm_Haupt& fenster);

  // The sender's notice and its tooltip; an empty text takes it away.
  void Setzen(Absender absender, std::string text, std::string erklaerung = {});
  // Another window's bar shows the notices too, as long as that window lives.
  void LeisteHinzufuegen(TMainMenu* leiste);

 private:
  struct Hinweis {
    std::string text, erklaerung;
  };
  void Zeigen(TMainMenu* leiste) const;

  std::array<Hinweis, 3> hinweise_;
  std::vector<TMainMenu*> leisten_;
};
