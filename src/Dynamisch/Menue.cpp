// The menu bar. "Bearbeiten" holds undo, redo and the two deletions of the series; a menu for
// files may come before it.

#include "Dynamisch/Ereigniskette.h"
#include "Dynamisch/TForm_Haupt.h"

void TForm_Haupt::MenueLesen() {
  MainMenu_Haupt = CreateMainMenu("MainMenu_Haupt");
  Menu_Bearbeiten = MainMenu_Haupt->Items()->Add("Menu_Bearbeiten", "&Bearbeiten");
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
  Menu_WertLoe->OnClick = [this](TObject*) { KlickeWennSichtbar(Button_WertLoe); };
  Menu_alleMesswLoe->OnClick = [this](TObject*) { KlickeWennSichtbar(Button_alleMesswLoe); };
  Menu_Bearbeiten->OnClick = [this](TObject*) {
    Menu_WertLoe->SetEnabled(Button_WertLoe->Visible());
    Menu_alleMesswLoe->SetEnabled(Button_alleMesswLoe->Visible());
  };
  VerlaufAnzeigen();
}
