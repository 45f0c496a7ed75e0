#pragma once
// The number a new report is offered: the year and a counter of the reports numbered in it,
// "2027-0042". The lab remembers the last number it gave; the operator may type any other.

#include <string>
#include <string_view>

// The number after `letzte` (the last one given, "2027-0041") in the year `jahr`: the counter goes on
// within the year and starts at 1 in a new one, or after a number of another form.
std::string NaechsteBerichtsnummer(std::string_view letzte, int jahr);
