#pragma once
// The three forms in which the batch evaluation writes its result to standard output.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dateien/Textfelder.h"
#include "messreihe-auswerten/Ausgabestrom.h"
#include "messreihe/MessreiheAuswerten.h"

// The result panel: each caption of the window followed by the texts its labels would show, one
// result per line; results the record does not carry are left out.
std::string TextAusgabe(const Auswertung& auswertung);

// Characters of a UTF-8 text, for padding it to a column.
std::size_t Zeichenzahl(std::string_view utf8);

// Entry line `index` of a series; a line that is made is made in `puffer`, which the caller keeps
// from line to line.
using Zeilenquelle = std::function<std::string_view(std::size_t index, std::string& puffer)>;

// A JSON object with the fields of the record by name (absent texts as null, the error as its
// message), the members `pruefung` gives (the verdict, when there is one) and the `anzahl` entry
// lines under "zeilen", each written as it is made.
void JsonAusgabe(Ausgabestrom& aus, const Auswertung& auswertung, std::size_t anzahl,
                 const Zeilenquelle& zeile, const std::string& pruefung = {});
// The same object as one text.
std::string JsonAusgabe(const Auswertung& auswertung, const std::vector<std::string>& zeilen,
                        const std::string& pruefung = {});

// Value and deviation of each of the `anzahl` entry lines, trimmed, comma-separated, with a header
// line; each line written as it is made.
void CsvAusgabe(Ausgabestrom& aus, std::size_t anzahl, const Zeilenquelle& zeile, std::string_view einheit);
