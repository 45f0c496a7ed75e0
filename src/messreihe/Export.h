#pragma once
// The series for other programs: CSV for spreadsheets, and a plain values file that the batch
// program reads back into the same entry lines.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "messreihe/MessreiheAuswerten.h"

enum class Dezimalzeichen { komma, punkt };

// A result as a row of its own: caption, number text and unit, kept apart from the start, since a
// unit may begin with what looks like part of a number ("2", "E", "nm").
struct Ergebniszeile {
  std::string beschriftung;
  std::string zahl;
  std::string einheit;
};

// The rows of an evaluation made with an empty unit, so that each of its texts is the number alone:
// captions in the order of the record's texts (count, min., max., mean, deviation of the mean, RMS
// deviation, s, s in per cent of the maximum capacity), `einheit` beside each quantity. A text the
// record lacks gives no row; an arithmetic error that stopped it gives a last row with its message.
std::vector<Ergebniszeile> Ergebniszeilen(const Auswertung& ohneEinheit,
                                          const std::array<std::string, 8>& beschriftungen,
                                          std::string_view einheit);

// UTF-8 with a byte-order mark, CRLF line ends. With a decimal comma the separator is ";", with a
// decimal point ",". Columns Nr., Messwert, Abweichung, Einheit, one row per entry line; after an
// empty row the results, each as caption, number and unit. A text cell that a spreadsheet would take
// for a formula (beginning with =, +, -, @, a tab or a CR) is written quoted with a leading
// apostrophe, so that it shows as the text it is; numbers stay numbers.
std::string CsvExport(const std::vector<std::string>& zeilen, const std::vector<Ergebniszeile>& ergebnisse,
                      Dezimalzeichen zeichen);

// One value per line, as typed, after a comment line that names the settings.
std::string WerteExport(const std::vector<std::string>& zeilen, std::string_view kommentar);
