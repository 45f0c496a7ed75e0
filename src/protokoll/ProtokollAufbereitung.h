#pragma once
// What the protocol draws beside the result texts, prepared once from the entry lines, the printed
// settings and the verdict: the chart's values, the marks of the entry lines and the verdict's texts.
// Preview, printer and PDF then only lay them out, however often they draw. Free of Qt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pruefung/Pruefergebnis.h"

class Messwerte;

struct DiagrammPunkt {
  int nummer;   // 1-based position in the series
  double wert;  // the value read back from the entry line
};

struct DiagrammDaten {
  std::vector<DiagrammPunkt> punkte;  // lines whose value cannot be read as a finite number are left out
  std::optional<double> last;         // absent when the load text reads beyond the double range
  std::optional<long double> mittelwert;
  std::optional<long double> s;  // from two drawable values on
};

// Entry lines taken over under other settings than the printed ones.
struct Markierungen {
  std::vector<bool> zeile;  // one per entry line
  // The note that says which, e.g. "* mit anderer Last übernommen als oben angegeben"; empty when none.
  std::string fussnote;
};

// One criterion of the verdict as its row in the table.
struct Pruefzeile {
  std::string name;
  std::string grenze;
  std::string messwert;
  std::string ergebnis;
  Urteil urteil = Urteil::offen;  // colours the result
};

// The verdict as the protocol prints it.
struct Pruefblock {
  std::string klasse;
  std::string faktor;    // "–" without one
  std::string eichwert;  // with its unit; "–" without one
  std::string pruefart;
  std::vector<Pruefzeile> kriterien;
  std::string gesamt;
  std::optional<Urteil> gesamtUrteil;    // absent when no verdict could be given
  std::vector<std::string> anmerkungen;  // the rule of comparison (with a verdict), then the notes
};

// The values of the lines and the load, with mean and s of the drawable values in extended precision.
DiagrammDaten DiagrammDatenAus(const Messwerte& werte, std::string_view lastText);

// Each line compared with what a take-over under these settings would have written.
Markierungen MarkierungenAus(const std::vector<std::string>& zeilen, std::string_view lastText,
                             std::int32_t d, std::string_view einheit);

// The settings, rows, overall verdict and notes of the verdict as texts.
Pruefblock PruefblockAus(const Pruefergebnis& ergebnis);
