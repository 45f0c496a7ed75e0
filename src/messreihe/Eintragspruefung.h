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
// counts as taken against another load unless some typed value gives exactly the line's value text
// and deviation text against this load, at the decimals the line was written with: a value typed
// with more decimals than shown has its deviation rounded from the unrounded difference, so on a
// rounding tie the two texts may round in opposite directions and still belong to this load.
AndereEinstellungen EintragPruefen(std::string_view zeile, std::string_view lastText, std::int32_t d,
                                   std::string_view einheit);
