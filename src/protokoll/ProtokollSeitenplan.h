#pragma once
// How the table of the series is spread over the pages, worked out before anything is drawn so that
// every page can carry "Seite N von M". Lengths are in device pixels.

#include <optional>
#include <vector>

struct Tabellenmass {
  double ersteOben = 0;    // where the table may begin on its first page (below the chart)
  double folgeOben = 0;    // where it begins on a continuation page (below the head)
  double seitenHoehe = 0;  // bottom of the usable page
  double kopfHoehe = 0;    // table title and column head, repeated on every page
  double zeilenHoehe = 0;
  int spalten = 1;               // 1, or 2 when two columns of rows fit side by side
  double unterschriftHoehe = 0;  // the closing line for date and signature
};

struct Tabellenblock {
  int erste;  // 0-based index of its first row
  int anzahl;
  int spalte;  // 0 left, 1 right
};

struct Seitenplan {
  bool ersteSeite = false;
  double tabelleOben = 0;
  std::vector<Tabellenblock> bloecke;      // empty: no table on this page
  std::optional<double> unterschriftOben;  // set on the last page
};

// Fewer rows than this are not started below the chart on the first page.
inline constexpr int kMindestZeilenErsteSeite = 3;
// Rows carried over so that the signature never stands alone on the last page.
inline constexpr int kZeilenZurUnterschrift = 5;

std::vector<Seitenplan> SeitenPlanen(int zeilen, const Tabellenmass& mass);
