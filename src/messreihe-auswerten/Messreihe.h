#pragma once
// The take-over of every value of the input into the series, as the window's "übernehmen" would do
// it one value after the other.

#include <string>
#include <string_view>
#include <vector>

#include "messreihe-auswerten/Aufruf.h"
#include "messreihe-auswerten/Eingabe.h"

struct Messreihe {
  std::vector<std::string> zeilen;  // the entry lines, in input order
  std::vector<std::string> fehler;  // one German message per rejected line; any makes the series void
};

// Why the window would not take this text over as a measured value (German, e.g. "nicht größer als
// 0"), or empty when it would.
std::string Ablehnungsgrund(std::string_view messwertText);

// Takes over every line of the file's content that carries a value.
Messreihe MessreiheUebernehmen(std::string_view inhalt, std::string_view dateiname, const Aufruf& aufruf);
