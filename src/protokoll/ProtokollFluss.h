#pragma once
// How the parts of the protocol above the series table flow over the pages: each part is cut into
// pieces that are never split (a line of text, a row of results, the chart), and the pieces fill
// the pages in order. Worked out before anything is drawn, so that every page can carry
// "Seite N von M". Lengths are in device pixels.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

struct Stueck {
  double abstand = 0;  // space above the piece; none at the top of a page
  double hoehe = 0;
  // Stays on the page of the next piece, so that no caption ends a page; a chain of such pieces
  // starts a new page together when it fits on one.
  bool mitNaechstem = false;
  std::function<void(QPainter&, double oben)> zeichnen;
  // The piece drawn again above this one when it begins a page: the column head of a table's row.
  std::optional<std::size_t> kopf = std::nullopt;
};

struct Stelle {
  int seite = 0;  // 0-based
  double y = 0;
};

struct Wiederholung {
  std::size_t kopf;  // the piece drawn again
  Stelle stelle;
};

struct Flussplan {
  std::vector<Stelle> stellen;               // where each piece is drawn
  std::vector<Wiederholung> wiederholungen;  // heads drawn again at the top of a page
  Stelle ende;                               // below the last piece
};

// Places the pieces on pages whose content runs from `oben` to `unten`.
Flussplan FlussPlanen(const std::vector<Stueck>& stuecke, double oben, double unten);

// Draws the pieces the plan puts on page `seite`, with the heads repeated there.
void SeiteZeichnen(QPainter& p, const std::vector<Stueck>& stuecke, const Flussplan& plan, int seite);
