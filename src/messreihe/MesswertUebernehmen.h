#pragma once
// The take-over of one typed measured value into the series.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Unit_fuer_ALLE/Fehler.h"

struct Uebernahme {
  std::optional<std::string> messwertText;  // the reformatted value for the input field, once made
  std::optional<std::string> zeile;         // the entry line to append, once made
  // Set when an arithmetic error stopped the take-over; what was made before it stays set above.
  std::optional<Gleitkommafehler> fehler;
};

// Reformats the measured value in width 10 with d decimals and builds its entry line (value, unit,
// deviation from the load, unit). Bad text is read as its partial value; only a number beyond the
// double range stops it (EOverflow in `fehler`).
Uebernahme MesswertUebernehmen(std::string_view messwertText, std::string_view lastText, std::int32_t d,
                               std::string_view einheit);

// The entry line of the value `v` as read from its typed text, `wertText` its reformatted text, against
// the load as read from its text: the take-over's last step. Throws EOverflow as it would.
std::string Eintragszeile(double v, std::string_view wertText, double last, std::int32_t d,
                          std::string_view einheit);
// The same line appended to `zeile`, for lines made one after the other in one buffer.
void EintragszeileAnhaengen(std::string& zeile, double v, std::string_view wertText, double last,
                            std::int32_t d, std::string_view einheit);
// The deviation text of such a line: the rounding of the unrounded difference of the typed value.
std::string Abweichungstext(double v, double last, std::int32_t d);
// The line of its two texts, appended to `zeile`.
void EintragszeileZusammensetzen(std::string& zeile, std::string_view wertText, std::string_view abweichung,
                                 std::string_view einheit);
