#pragma once
// The take-over of every value of the input into the series, as the window's "übernehmen" would do
// it one value after the other.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "messreihe-auswerten/Aufruf.h"
#include "messreihe-auswerten/Eingabe.h"

// Rejected lines reported one by one; beyond them only their count is kept.
inline constexpr std::size_t kGemeldeteFehler = 100;

struct Messreihe {
  std::vector<std::string> zeilen;  // the entry lines, in input order
  std::vector<std::string> fehler;  // German messages for the first kGemeldeteFehler rejected lines
  std::size_t fehlerAnzahl = 0;     // every rejected line; any makes the series void
};

// Takes over every line of the input that carries a value.
Messreihe MessreiheUebernehmen(Messwertzeilen& eingabe, std::string_view dateiname, const Aufruf& aufruf);
