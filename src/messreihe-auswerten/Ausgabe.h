#pragma once
// The three forms in which the batch evaluation writes its result to standard output.

#include <string>
#include <string_view>
#include <vector>

#include "dateien/Textfelder.h"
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

// Value and deviation of each entry line, trimmed, comma-separated, with a header line.
std::string CsvAusgabe(const std::vector<std::string>& zeilen, std::string_view einheit);
