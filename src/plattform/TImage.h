#pragma once
// A picture drawn unscaled at the control's top-left corner; the part of the control it leaves
// uncovered shows the parent's colour.

#include <string>
#include <string_view>

#include "plattform/TControl.h"

class TImage : public TGraphicControl {
 public:
  TImage(TWinControl* parent, std::string name);
  ~TImage() override;
  std::string_view ClassName() const override { return "TImage"; }

  // Loads the picture from a file or an embedded resource (":/name"); false when it cannot be read.
  bool LoadFromFile(std::string_view path);
  int PictureWidth() const;
  int PictureHeight() const;
};
