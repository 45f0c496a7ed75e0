#pragma once
// Names for assistive technology: a field or value is announced by the caption of the label beside
// it, without its colon; a result is related to its caption and read with its figure. Buttons,
// labels and the list lines speak for themselves.
//
// Owns: nothing; the names are set once, when it is attached.
// Touches of the window: the accessible names of its controls, read from the labels' captions.

#include "Dynamisch/Hauptfenster/TForm_Haupt.h"

class Barrierefreiheit : public Begleiter {
 public:
  explicit Barrierefreiheit(TForm_Haupt& fenster);
};
