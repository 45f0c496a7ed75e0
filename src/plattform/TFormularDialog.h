#pragma once
// A modal dialog of labelled rows, each a text field or a choice list, with a line for notes, buttons
// of the caller's own, and "OK" and "Abbrechen". Rows are found by their name, which is also the
// name tests and screen readers see. The dialog lives while the object does; Execute may run again.
//
// BeiOk runs when OK is pressed: returning false keeps the dialog open (say why with SetHinweis).
// Every button's handler runs inside the application's error guard.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TFormularDialog {
 public:
  TFormularDialog(std::string name, std::string_view caption);
  ~TFormularDialog();
  TFormularDialog(const TFormularDialog&) = delete;
  TFormularDialog& operator=(const TFormularDialog&) = delete;

  void AddText(std::string name, std::string_view beschriftung, std::string_view text);
  // `freierText`: the operator may also type a text that is not in the list.
  void AddAuswahl(std::string name, std::string_view beschriftung, const std::vector<std::string>& eintraege,
                  std::string_view text, bool freierText);
  void AddKnopf(std::string name, std::string_view caption, std::function<void()> beiKlick);

  // The text of a row: what the field holds, or the chosen entry.
  std::string Text(std::string_view name) const;
  void SetHinweis(std::string_view text);
  std::string Hinweis() const;

  std::function<bool()> BeiOk;

  // Shows the dialog modally over the main form; true when it was closed with OK.
  bool Execute();

 private:
  struct Fenster;
  std::unique_ptr<Fenster> fenster_;
};
