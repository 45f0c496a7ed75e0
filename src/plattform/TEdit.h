#pragma once
// A one-line edit field. Its height follows its font: the font's line height plus 8 pixels for the
// sunken border. The background starts as clWindow.
//
// OnChange fires exactly once for every change of the text, typed, pasted, cut, written by an
// up-down control or by the program, also while the field is hidden; it runs at once, inside the
// operation that changed the text. SetText compares first and does nothing for an equal text.
//
// The focus gained by Tab selects the whole text, a mouse click places the caret. Ctrl+Z and its
// redo keys undo typing in the field while there is typing to undo; otherwise they go on to the
// window's menu.

#include <string>
#include <string_view>

#include "plattform/TControl.h"

class QLineEdit;

class TEdit : public TWinControl {
 public:
  TEdit(TWinControl* parent, std::string name);
  std::string_view ClassName() const override { return "TEdit"; }

  std::string Text() const;
  void SetText(std::string_view text);

  void SelectAll();
  std::string SelText() const;
  // Replaces the selection, or inserts at the caret, as typing does (OnChange fires on a change).
  void SetSelText(std::string_view text);
  // Forgets the typing that Ctrl+Z would undo; the selection and the caret stay.
  void ClearUndo();

  TNotifyEvent OnChange;

  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void ApplyFont() override;
  void ApplyColor() override;

 private:
  int FontHeight() const;
  QLineEdit* edit_;
  std::string gemeldet_;  // the text of the last change reported
};
