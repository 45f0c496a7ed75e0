#pragma once
// A one-line label drawn on its parent. It always takes the size of its text (AutoSize): the width
// and height of the text in one line, tabs expanded, an empty text measured as one blank. A
// right-justified label keeps its right edge, a left-justified one its left edge. "&x" shows x
// underlined, "&&" shows "&". The background is the parent's colour.

#include <string>
#include <string_view>
#include <vector>

#include "plattform/TControl.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public TGraphicControl {
 public:
  TLabel(TWinControl* parent, std::string name);
  ~TLabel() override;
  std::string_view ClassName() const override { return "TLabel"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);  // equal text: nothing happens

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // The size asked for is replaced by the size of the text.
  void SetBounds(int left, int top, int width, int height) override;

  // The label that says what this one shows, as a caption says what its figure is. Assistive
  // technology relates the two (labelled by / label for) and reads this label's text as its text,
  // value and description, so that the figure is heard after the name; a change of the text is
  // announced.
  void SetAccessibleCaption(TLabel* caption);
  TLabel* AccessibleCaption() const { return accessibleCaption_; }
  const std::vector<TLabel*>& CaptionOf() const { return captionOf_; }

 protected:
  void ApplyFont() override;
  void ApplyPendingSize() const override;

 private:
  // Measuring a text loads its font, which costs more than anything else at start: a label nobody
  // sees takes the size of its text when it is shown or its geometry is read, as if each step had
  // been made at once. Steps of one alignment in a row end where the last one does (each keeps the
  // same edge), so only the last of them is kept.
  struct OpenSize {
    std::string caption;
    TFont font;
    TAlignment edge;
  };
  void AdjustSize();
  void Measure(const std::string& caption, const TFont& font, TAlignment edge);
  std::vector<OpenSize> openSizes_;  // oldest first

  std::string caption_;
  TAlignment alignment_ = taLeftJustify;
  TLabel* accessibleCaption_ = nullptr;
  std::vector<TLabel*> captionOf_;
};
