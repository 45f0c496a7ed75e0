#pragma once
// Additions that run around a bound handler, or stand for a button, without changing the handler.

#include <functional>
#include <utility>

#include "plattform/TButton.h"
#include "plattform/TControl.h"

// A key or a menu entry that stands for a button does what a click does, while the button is shown.
inline void KlickeWennSichtbar(TButton* knopf) {
  if (knopf->Visible()) knopf->Click();
}

// Runs `danach` after the handler bound to the event, also when the handler stops with an error,
// which then goes on to the error report as before.
inline void Danach(TNotifyEvent& ereignis, std::function<void()> danach) {
  ereignis = [handler = std::move(ereignis), danach = std::move(danach)](TObject* sender) {
    try {
      handler(sender);
    } catch (...) {
      danach();
      throw;
    }
    danach();
  };
}
