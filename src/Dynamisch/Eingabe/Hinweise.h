#pragma once
// A fuchsia number field says why in its tooltip. The reason follows the field's colour after every
// change of its text; the window's own texts stay as they are.
//
// Owns: nothing beyond the tooltips it writes.
// Touches of the window: a step after the change handlers of Edit_maxLast, Edit_Last,
// Edit_statAnzeige and Edit_Messw; their colour, text and hint.

#include "Dynamisch/Hauptfenster/TForm_Haupt.h"

class Hinweise : public Begleiter {
 public:
  explicit Hinweise(TForm_Haupt& fenster);

  // After colours were set without typing (a series put back).
  void Auffrischen();

 private:
  TForm_Haupt& f_;
};
