#pragma once
// What controls, forms, menus, timers and dialogs need of the application, and no more: the error
// guard around bound events, the title, the window dialogs belong to and the news that a form was
// closed. TApplication implements it; the layer reaches it through `Anwendung`, because its objects
// are made without knowing the application.

#include <string>

#include "plattform/TObject.h"

class QWidget;
class TForm;

class Anwendungsdienste {
 public:
  // Runs a bound event inside the error guard (see TApplication.h).
  virtual void HandleEvent(const TNotifyEvent& event, TObject* sender) = 0;
  // The title: the caption of messages whose type gives them none.
  virtual std::string Title() const = 0;
  // The window that modal dialogs stand over: the main form while it is shown, else none.
  virtual QWidget* DialogParent() const = 0;
  // The window system closed the form's window (the main form's closing ends the program).
  virtual void FormClosed(const TForm& form) = 0;

 protected:
  ~Anwendungsdienste() = default;
};

// The application of the process while it lives, set by TApplication; nullptr before and after.
inline constinit Anwendungsdienste* Anwendung = nullptr;

// Runs a bound event inside the application's error guard; an empty event, or one fired while no
// application lives, does nothing.
inline void BewachtAusfuehren(const TNotifyEvent& event, TObject* sender) {
  if (event && Anwendung) Anwendung->HandleEvent(event, sender);
}
