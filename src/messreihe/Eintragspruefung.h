#pragma once
// Whether an entry line belongs to the settings a protocol prints beside it. A line keeps the form it
// was taken over in: a later change of the load, the unit or the decimals leaves it as it was, and
// its deviation then refers to another load.

#include <cstdint>
#include <string_view>

struct AndereEinstellungen {
  bool last = false;
  bool einheit = false;
  bool nachkommastellen = false;
  bool Irgendeine() const { return last || einheit || nachkommastellen; }
};

// Compares the line with what a take-over under these settings would have written. The deviation
// counts as taken against another load when it differs from value minus load by more than the two
// roundings to d decimals (of the value text and of the deviation) can explain.
AndereEinstellungen EintragPruefen(std::string_view zeile, std::string_view lastText, std::int32_t d,
                                   std::string_view einheit);
