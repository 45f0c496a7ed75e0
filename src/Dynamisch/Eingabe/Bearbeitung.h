#pragma once
// The menu "Bearbeiten" with undo and redo of the series and the two deletions of the window.
//
// Owns: the history of changes to the series, and the menu.
// Touches of the window: wraps the click handlers of Button_uebern, Button_WertLoe and
// Button_alleMesswLoe to record what they changed; takes a change back in ListBox_Messr and evaluates
// with Auswerten; selects the text of Edit_Messw after each step, as a take-over does; clicks the
// deletion buttons for the menu.

#include "Dynamisch/Hauptfenster/TForm_Haupt.h"
#include "messreihe/Aenderungsverlauf.h"

class Bearbeitung : public Begleiter {
 public:
  explicit Bearbeitung(TForm_Haupt& fenster);

  TMenuItem* Menu_Bearbeiten;
  TMenuItem* Menu_Rueckgaengig;
  TMenuItem* Menu_Wiederholen;
  TMenuItem* Menu_WertLoe;
  TMenuItem* Menu_alleMesswLoe;

  // Take back the last change of the series, or make it again.
  void Rueckgaengig();
  void Wiederholen();
  // The series was replaced as a whole: its history ends.
  void VerlaufLeeren();

 private:
  void MenueLesen();
  void VerlaufBinden();
  void VerlaufAnzeigen();
  void NachVerlaufsschritt(int zeile);

  TForm_Haupt& f_;
  Aenderungsverlauf verlauf_;
};
