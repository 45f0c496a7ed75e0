#pragma once
// The keyboard flow of entering a series: Return takes the measured value over, after every
// take-over the field is ready for the next value (focused, its text selected, so that typing
// replaces it) and the new line is in sight; the keypad's decimal key types a point in the number
// fields whatever the layout; Delete in the list deletes the selected line.
//
// Owns: whether a take-over under way leaves the focus where it is.
// Touches of the window: the key events of the four number fields and the list, a step after the
// click handler of Button_uebern, the focus, selection and undo of Edit_Messw.

#include <functional>

#include "Dynamisch/Hauptfenster/TForm_Haupt.h"

class Tastaturfluss : public Begleiter {
 public:
  explicit Tastaturfluss(TForm_Haupt& fenster);

  // A take-over that the operator did not make (a value from the instrument): the focus stays where
  // the operator is typing.
  void OhneFokuswechsel(const std::function<void()>& uebernahme);

 private:
  TForm_Haupt& f_;
  bool fokusBleibt_ = false;
};
