#pragma once
// The evaluation of a test report in the three output forms: the identification, the class, one
// block (or row) per series with its figures, limits and verdict, the overall verdict with its
// reasons and the report file's fingerprint.

#include <string>
#include <string_view>

#include "pruefung/Pruefbericht.h"

std::string BerichtTextAusgabe(const Pruefbericht& bericht, const Berichtsergebnis& ergebnis,
                               std::string_view pruefsumme);
std::string BerichtJsonAusgabe(const Pruefbericht& bericht, const Berichtsergebnis& ergebnis,
                               std::string_view pruefsumme);
// One row per series; the overall verdict and the fingerprint stand in no row and are left out.
std::string BerichtCsvAusgabe(const Pruefbericht& bericht, const Berichtsergebnis& ergebnis);
