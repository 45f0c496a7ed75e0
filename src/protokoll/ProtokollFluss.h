#pragma once
// How the parts of the protocol above the series table flow over the pages: each part is cut into
// pieces that are never split (a line of text, a row of results, the chart), and the pieces fill
// the pages in order. Worked out before anything is drawn, so that every page can carry
// "Seite N von M". Lengths are in device pixels.

#include <functional>
#include <vector>

class QPainter;

struct Stueck {
  double abstand = 0;  // space above the piece; none at the top of a page
  double hoehe = 0;
  // Stays on the page of the next piece, so that no caption ends a page; a chain of such pieces
  // starts a new page together when it fits on one.
  bool mitNaechstem = false;
  std::function<void(QPainter&, double oben)> zeichnen;
};

struct Stelle {
  int seite = 0;  // 0-based
  double y = 0;
};

struct Flussplan {
  std::vector<Stelle> stellen;  // where each piece is drawn
  Stelle ende;                  // below the last piece
};

// Places the pieces on pages whose content runs from `oben` to `unten`.
Flussplan FlussPlanen(const std::vector<Stueck>& stuecke, double oben, double unten);
