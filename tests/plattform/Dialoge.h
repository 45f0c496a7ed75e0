#pragma once
// Answers the modal message boxes that appear while a test runs (MessageDlg, the error report).
//
//   Dialoge dialoge;                       // watch from now on, until the object dies
//   dialoge.Antworte("&Ja");               // the next box: press the button with this text
//   dialoge.AntworteMitTaste(Qt::Key_Escape);
//   dialoge.Schliesse();                   // the next box: close it by its close box
//   dialoge.Antworte("OK", [&] { ... });   // run the action while the box is open, then press
//   ... drive the window ...
//   dialoge.Gesehen()                      // every box seen: caption, icon, text, buttons
//
// Planned answers are used in order. A box for which no answer was planned fails the test and is
// closed as by Esc, so a test never blocks; answers left unused at the end fail it too. Watching
// works inside nested event loops: the box is answered while the code that opened it waits.

#include <QMessageBox>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

struct GesehenerDialog {
  std::string titel;
  std::string text;
  QMessageBox::Icon symbol = QMessageBox::NoIcon;
  std::vector<std::string> knoepfe;  // button texts, in their order in the box
  std::string standardKnopf;         // pressed by Enter
  std::string escapeKnopf;           // pressed by Esc and by closing
};

class Dialoge {
 public:
  Dialoge();
  ~Dialoge();
  Dialoge(const Dialoge&) = delete;
  Dialoge& operator=(const Dialoge&) = delete;

  void Antworte(std::string knopfText, std::function<void()> solangeOffen = {});
  void AntworteMitTaste(Qt::Key taste);
  void Schliesse();

  const std::vector<GesehenerDialog>& Gesehen() const { return gesehen_; }
  std::size_t Offen() const { return geplant_.size(); }  // answers not used yet

 private:
  struct Antwort {
    enum class Art { knopf, taste, schliessen } art;
    std::string knopfText;
    Qt::Key taste = Qt::Key_unknown;
    std::function<void()> solangeOffen;
  };
  void Pruefen();

  QTimer timer_;
  std::deque<Antwort> geplant_;
  std::vector<GesehenerDialog> gesehen_;
};
