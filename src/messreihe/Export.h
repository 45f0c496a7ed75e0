#pragma once
// The series for other programs: CSV for spreadsheets, and a plain values file that the batch
// program reads back into the same entry lines.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class Dezimalzeichen { komma, punkt };

// A result as the window shows it: the caption of its label ("Mittelwert") and the text beside it.
using Ergebniszeile = std::pair<std::string, std::string>;

// UTF-8 with a byte-order mark, CRLF line ends. With a decimal comma the separator is ";", with a
// decimal point ",". Columns Nr., Messwert, Abweichung, Einheit, one row per entry line; after an
// empty row the results, each as caption, number and unit.
std::string CsvExport(const std::vector<std::string>& zeilen, const std::vector<Ergebniszeile>& ergebnisse,
                      Dezimalzeichen zeichen);

// One value per line, as typed, after a comment line that names the settings.
std::string WerteExport(const std::vector<std::string>& zeilen, std::string_view kommentar);
