#pragma once
// A panel: a coloured area with an optional bevel and a caption centred in one line. Hiding a panel
// hides every control on it; their own Visible stays and counts again when the panel is shown.

#include <string>
#include <string_view>

#include "plattform/TControl.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
 public:
  TPanel(TWinControl* parent, std::string name);
  std::string_view ClassName() const override { return "TPanel"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut bevel);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut bevel);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);

 private:
  std::string caption_;
  TBevelCut bevelOuter_ = bvRaised;
  TBevelCut bevelInner_ = bvNone;
  int bevelWidth_ = 1;
};
