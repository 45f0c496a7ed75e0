#pragma once
// The evaluation of the whole series into the texts of the result labels and what to show or hide.
// Pure: reads only its arguments.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Unit_fuer_ALLE/Fehler.h"
#include "messreihe/Messwerte.h"

enum class Sichtbarkeit { zeigen, verbergen, unveraendert };

struct Auswertung {
  std::optional<std::string> textZahlWaeg;
  std::optional<std::string> textMinAnz;
  std::optional<std::string> textMaxAnz;
  std::optional<std::string> textMittelwert;
  std::optional<std::string> textAbwMittelw;
  std::optional<std::string> textMathAbw;
  std::optional<std::string> textStandardAbw;
  std::optional<std::string> textStandardAbwProz;
  // s in per cent of the load, the figure the regulations set limits for. Not shown by the window;
  // an arithmetic error of its own step (a load of 0) gives the error report text here and leaves
  // the rest of the record untouched.
  std::optional<std::string> textStandardAbwProzLast;
  Sichtbarkeit zeigeErgebnisse = Sichtbarkeit::unveraendert;
  Sichtbarkeit zeigeWertLoe = Sichtbarkeit::unveraendert;
  Sichtbarkeit zeigeStandardAbw = Sichtbarkeit::unveraendert;
  std::optional<Gleitkommafehler> fehler;  // set: texts made before it, all visibility unveraendert
};

Auswertung MessreiheAuswerten(const std::vector<std::string>& zeilen, std::string_view lastText,
                              std::string_view hoechstlastText, std::int32_t d, std::string_view einheit);

// The same from the values of the lines, read once each; `zeile(i)` gives line i and is asked only for
// the lines of the minimum and the maximum.
Auswertung MessreiheAuswerten(const Messwerte& werte, const std::function<std::string(std::size_t)>& zeile,
                              std::string_view lastText, std::string_view hoechstlastText, std::int32_t d,
                              std::string_view einheit);
