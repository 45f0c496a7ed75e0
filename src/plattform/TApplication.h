#pragma once
// The application object: start-up, the forms it owns, the message loop, the title and the error
// guard around every bound event.
//
// Error guard: an exception that escapes an event handler ends that handler only and is shown at
// once by the error report (ShowException); the program then goes on with the next event. A handler
// set off by a text write inside another handler has its own guard, so its error is reported inside
// the write and the writing handler carries on. No exception ever reaches Qt's event loop.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plattform/Anwendungsdienste.h"
#include "plattform/TForm.h"

class QApplication;
class QTranslator;

// Serves the layer's objects through Anwendung() while it lives.
class TApplication {
 public:
  TApplication();
  ~TApplication();

  // Creates the Qt application unless one exists already (tests make their own), and lets Qt's own
  // dialogs and context menus speak German, as the window does, whatever the process locale.
  void Initialize();

  // Creates a form and sets the reference as soon as the form exists; the first form created
  // this way becomes the main form, whose closing ends the program.
  template <class TF>
  void CreateForm(TF*& reference) {
    auto form = std::make_unique<TF>();
    reference = form.get();
    AdoptForm(std::move(form));
  }

  // Shows the main form and runs the message loop until Terminate; then destroys the forms.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The title: set by SetTitle, else made from the executable's file name (TitleFromExecutablePath).
  // The error report uses it as its caption.
  std::string Title() const;
  void SetTitle(std::string_view title);

  TForm* MainForm() const { return mainForm_; }

  // The error report: a modal message box with a stop icon, one OK button, the title as caption
  // and FehlerberichtText(message) as text.
  void ShowException(const std::exception& error);
  void ShowException(std::string_view message);

  // Runs a bound event inside the error guard.
  void HandleEvent(const TNotifyEvent& event, TObject* sender);

  // Watchers told after every event handled by the guard, once its outermost handler has finished
  // (events nested in it do not count): the place to note what the event changed. A watcher runs in
  // the guard too; it is removed by the owner it was added for.
  void AddEventDoneWatcher(const void* owner, std::function<void()> watcher);
  void RemoveEventDoneWatchers(const void* owner);

 private:
  void AdoptForm(std::unique_ptr<TForm> form);
  QWidget* DialogParent() const;
  void FormClosed(const TForm& form);

  std::unique_ptr<QApplication> ownQt_;
  std::unique_ptr<QTranslator> qtTexte_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
  std::optional<std::string> title_;
  bool terminated_ = false;
  int depth_ = 0;
  std::vector<std::pair<const void*, std::function<void()>>> watchers_;
};

extern TApplication Application;

// Why the window cannot be shown, in German, asked before Qt starts (Qt would abort): the platform Qt
// would use (QT_QPA_PLATFORM, else the desktop's) needs a display and neither DISPLAY nor
// WAYLAND_DISPLAY names one. Nothing when one is named or another platform (offscreen) is chosen.
std::optional<std::string> OhneAnzeige();

// The default title: the file name without its directory, cut before its first ".", with every
// character after the first turned to lower case ("/opt/bin/DYNAMISCH.bin" gives "Dynamisch").
std::string TitleFromExecutablePath(std::string_view path);
