#pragma once
// An up-down control attached to the right of an edit field, at the edit's top and height. It
// holds a position between Min and Max. Its arrows, and the Up and Down keys in the edit, move the
// position by 1 without wrapping and write it into the edit as decimal digits (which sets off the
// edit's OnChange when the text changes).
//
// Position() takes the position from the edit's text: a whole number (blanks around it allowed)
// gives that number, clamped to Min..Max; any other text (empty, letters, a fraction) gives the
// last position the control held. The result is always within Min..Max.

#include <string>
#include <string_view>

#include "plattform/TControl.h"

class QWidget;
class TEdit;

class TUpDown : public TWinControl {
 public:
  TUpDown(TWinControl* parent, std::string name);
  std::string_view ClassName() const override { return "TUpDown"; }

  void Associate(TEdit* edit);
  TEdit* Associated() const { return edit_; }

  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetRange(int min, int max);

  int Position() const;
  void SetPosition(int position);  // clamped, written into the edit

  // One step up (+1) or down (-1), as an arrow click does.
  void Step(int richtung);

  // Attached, the control stands at the edit's right edge, top and height, whatever is asked.
  void SetBounds(int left, int top, int width, int height) override;

  // The arrows are announced as "NAME erhöhen" and "NAME verringern".
  void SetAccessibleName(std::string_view name) override;

 private:
  QWidget* hoch_;
  QWidget* runter_;
  TEdit* edit_ = nullptr;
  int min_ = 0;
  int max_ = 100;
  mutable int position_ = 0;
};

// The position a text gives, or `bisher` when the text is no whole number (see TUpDown).
int UpDownPositionAusText(std::string_view text, int min, int max, int bisher);
