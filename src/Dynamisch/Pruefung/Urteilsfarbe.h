#pragma once
// The colours of a verdict in the windows: dark enough to read on white, as the printed protocol
// uses them; grey while there is none.

#include "plattform/TColor.h"
#include "pruefung/Pruefergebnis.h"

inline constexpr TColor kGruen = FarbeAusRGB(0x1b, 0x6e, 0x20);
inline constexpr TColor kRot = FarbeAusRGB(0xb0, 0x10, 0x20);

inline TColor Farbe(Urteil urteil) {
  switch (urteil) {
    case Urteil::bestanden:
      return kGruen;
    case Urteil::nichtBestanden:
      return kRot;
    case Urteil::offen:
      break;
  }
  return clGray;
}
