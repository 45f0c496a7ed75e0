#pragma once
// Where a window of the program opens beside the main window (TForm::ShowBeside): at the place the
// user last put it while that place is still on a screen, else beside the main window where the
// screen has room, else where it covers the least of it. Places are outer corners, frame included,
// in the desktop's pixels.

#include <string>
#include <vector>

#include "plattform/TRect.h"

// The corner for a window of the given outer size beside `haupt` on `flaeche` (the free area of the
// screen): right of it, else left of it, else below, else above, the first that fits whole, level
// with its top or left edge as far as the area allows. Where none fits, the corner on the area, pushed
// to one of those sides, that covers the least of `haupt` (the earlier side on a tie); a window larger
// than the area starts at its top left.
TPoint PlatzNeben(const TRect& haupt, int breite, int hoehe, const TRect& flaeche);

// A remembered place is taken again only while the window lies whole on one of the screens.
bool GanzAufEinemBildschirm(const TRect& fenster, const std::vector<TRect>& bildschirme);

// Layer-internal, for TForm. The corner at the first showing of the form `name` beside `haupt`.
class QWidget;
TPoint ErsterPlatz(const std::string& name, int breite, int hoehe, const QWidget& haupt);
// Remembers the corner of `fenster` for the form `name` (in the user's settings).
void PlatzMerken(const std::string& name, const QWidget& fenster);
