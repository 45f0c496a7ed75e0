#pragma once
// The form that owns a control, as the control sees it: told when the control's place, size or
// visibility changed, and asked whether it is being destroyed (then its controls fire no events).
// TForm fills it in for its controls, so that a control needs no form to report to.

#include <functional>

class TControl;

struct Besitzer {
  std::function<void(const TControl& control)> steuerelementGeaendert;
  std::function<bool()> wirdZerstoert;
};
