#pragma once
// The three forms in which the batch evaluation writes its result to standard output.

#include <string>
#include <string_view>
#include <vector>

#include "messreihe/MessreiheAuswerten.h"

// The result panel: each caption of the window followed by the texts its labels would show, one
// result per line; results the record does not carry are left out.
std::string TextAusgabe(const Auswertung& auswertung);

// Characters of a UTF-8 text, for padding it to a column.
std::size_t Zeichenzahl(std::string_view utf8);

// A JSON object with the fields of the record by name (absent texts as null, the error as its
// message), the members `pruefung` gives (the verdict, when there is one) and the entry lines under
// "zeilen".
std::string JsonAusgabe(const Auswertung& auswertung, const std::vector<std::string>& zeilen,
                        const std::string& pruefung = {});

// A JSON string: quotes, backslashes and control characters are escaped; every other byte, UTF-8
// included, passes.
void JsonText(std::string& aus, std::string_view text);

// A CSV field: quoted only when it holds a comma, a quote or a line break; quotes inside are doubled.
// Number texts never need it; a header with the unit or a caption may.
void CsvFeld(std::string& aus, std::string_view feld);

// Value and deviation of each entry line, trimmed, comma-separated, with a header line.
std::string CsvAusgabe(const std::vector<std::string>& zeilen, std::string_view einheit);
