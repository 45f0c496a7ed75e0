#pragma once
// A push button. OnClick fires on a mouse click, on Space, and on Enter while the button has the
// focus; Enter or Esc pressed in another control clicks no button. "&x" in the caption marks the
// access key.

#include <string>
#include <string_view>

#include "plattform/TControl.h"

class QPushButton;

class TButton : public TWinControl {
 public:
  TButton(TWinControl* parent, std::string name);
  std::string_view ClassName() const override { return "TButton"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  TNotifyEvent OnClick;
  // Clicks the button as the operator would, e.g. for a picture of the window along a session.
  void Click();

 protected:
  void ApplyColor() override {}

 private:
  QPushButton* button_;
  std::string caption_;
};
