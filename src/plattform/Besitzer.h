#pragma once
// The form that owns a control, as the control sees it: told when the control's place, size or
// visibility changed, and asked whether it is being destroyed (then its controls fire no events).
// TForm implements it, so that a control needs no form to report to.

class TControl;

class Besitzer {
 public:
  virtual void ControlChanged(const TControl& control) = 0;
  virtual bool Destroying() const = 0;

 protected:
  ~Besitzer() = default;
};
