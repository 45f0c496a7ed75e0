#pragma once
// A combo box with an edit field and a drop-down list: the operator picks an item or types any
// text. Its height follows its font like an edit's. Typed text never becomes an item, and there is
// no inline completion.
//
// OnChange fires once when the operator picks an item (after the text has been set to it, also
// when the text was that item already) and once for every other change of the text, typed or
// written by the program. SetText compares first and does nothing for an equal text.

#include <string>
#include <string_view>
#include <vector>

#include "plattform/TControl.h"

class QComboBox;

// csDropDown: an edit field with a list; csDropDownList: the list alone, the text is always an item.
enum TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public TWinControl {
 public:
  TComboBox(TWinControl* parent, std::string name);
  std::string_view ClassName() const override { return "TComboBox"; }

  std::string Text() const;
  void SetText(std::string_view text);

  std::vector<std::string> Items() const;
  void SetItems(const std::vector<std::string>& items);
  int ItemIndex() const;  // the picked item, -1 when none
  void SetDropDownCount(int count);
  // With csDropDownList, SetText picks the item of that text (another text is not taken).
  void SetStyle(TComboBoxStyle style);

  TNotifyEvent OnChange;

  void SetBounds(int left, int top, int width, int height) override;

  // The box and its edit field are announced by the name, the text is the value.
  void SetAccessibleName(std::string_view name) override;

 protected:
  void ApplyFont() override;
  void ApplyColor() override;

 private:
  int FontHeight() const;
  QComboBox* combo_;
};
