#pragma once
// An addition attached to the main window (TForm_Haupt::Anhaengen): the window keeps it and destroys
// it before its controls.

#include "plattform/TForm.h"
#include "plattform/TMenu.h"

class Begleiter {
 public:
  virtual ~Begleiter() = default;
};

// The menu bar that the additions share, made by the first that brings a menu.
inline TMainMenu* Menueleiste(TForm& fenster) {
  return fenster.Menu() ? fenster.Menu() : fenster.CreateMainMenu("MainMenu_Haupt");
}
