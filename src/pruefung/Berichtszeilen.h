#pragma once
// The summary of a test report as rows of texts, one per series, as the report window and the
// report's documents show it: caption, load, number of weighings, deviation of the mean and s each
// with its limit, and the verdict; each judged figure with its own verdict for its colour.

#include <optional>
#include <string>
#include <vector>

#include "pruefung/Pruefbericht.h"

struct Berichtszeile {
  std::string pruefpunkt;
  std::string last;        // with its unit
  std::string anzahl;
  std::string abwMittelw;  // "0.20 g", "–" without a figure
  std::string abwGrenze;   // "±0.50 g", "–" without a verdict
  std::string s;
  std::string sGrenze;
  std::string ergebnis;    // the series' verdict, "keine Prüfung" without one
  std::optional<Urteil> abwUrteil;
  std::optional<Urteil> sUrteil;
  std::optional<Urteil> urteil;
};

std::vector<Berichtszeile> Berichtszeilen(const Pruefbericht& bericht, const Berichtsergebnis& ergebnis);
