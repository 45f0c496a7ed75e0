#pragma once
// A control's font. Height is negative: its absolute value is the character height in pixels
// without the font's internal leading (the em size), at 96 pixels per inch.

#include <string>

#include "plattform/TColor.h"

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;
  TFontStyles Style = 0;
  TColor Color = clWindowText;

  bool operator==(const TFont&) const = default;
};
