#pragma once
// What controls, forms, menus, timers and dialogs need of the application, and no more: the error
// guard around bound events, the title, the window dialogs belong to and the news that a form was
// closed. TApplication fills the table in while it lives (an entry left empty is not needed then);
// the layer's objects reach it through Anwendung(), because they are made without knowing the
// application.

#include <functional>
#include <string>

#include "plattform/TObject.h"

class QWidget;
class TForm;

struct Anwendungsdienste {
  // Runs a bound event inside the error guard (see TApplication.h).
  std::function<void(const TNotifyEvent& event, TObject* sender)> ereignisBewachen;
  // The title: the caption of messages whose type gives them none.
  std::function<std::string()> titel;
  // The window that modal dialogs stand over: the main form while it is shown, else none.
  std::function<QWidget*()> dialogEltern;
  // The window system closed the form's window (the main form's closing ends the program).
  std::function<void(const TForm& form)> formGeschlossen;
};

// The services of the process's application; empty before and after it lives.
inline Anwendungsdienste& Anwendung() {
  static Anwendungsdienste dienste;
  return dienste;
}

// Runs a bound event inside the application's error guard; an empty event, or one fired while no
// application lives, does nothing.
inline void BewachtAusfuehren(const TNotifyEvent& event, TObject* sender) {
  if (event && Anwendung().ereignisBewachen) Anwendung().ereignisBewachen(event, sender);
}
