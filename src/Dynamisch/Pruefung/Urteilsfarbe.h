#pragma once
// The colours of a verdict in the windows: dark enough to read on white, as the printed protocol
// uses them; grey while there is none. The two conditional results of the rule in four steps have
// colours of their own, but the result's word always stands beside them, so that no one has to
// tell the colours apart.

#include "plattform/TColor.h"
#include "pruefung/Pruefergebnis.h"

inline constexpr TColor kGruen = FarbeAusRGB(0x1b, 0x6e, 0x20);
inline constexpr TColor kRot = FarbeAusRGB(0xb0, 0x10, 0x20);
inline constexpr TColor kOcker = FarbeAusRGB(0x80, 0x5a, 0x00);
inline constexpr TColor kOrange = FarbeAusRGB(0xa8, 0x40, 0x00);

inline TColor Farbe(Urteil urteil) {
  switch (urteil) {
    case Urteil::bestanden:
      return kGruen;
    case Urteil::nichtBestanden:
      return kRot;
    case Urteil::bedingtBestanden:
      return kOcker;
    case Urteil::bedingtNichtBestanden:
      return kOrange;
    case Urteil::offen:
      break;
  }
  return clGray;
}
