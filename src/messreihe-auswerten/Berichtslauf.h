#pragma once
// The test report in the batch program: made from series files with --bericht, and its evaluation
// in the call's output form.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "messreihe-auswerten/Aufruf.h"
#include "pruefung/Pruefbericht.h"

// The report of the call's series files in order: captions from --pruefpunkt, else the file names
// without their extension; identification and class from the first series' header, the class
// replaced by the call's class options (a note for each). Or the German message why not: a file
// that cannot be read or is no series file, a series of another instrument.
std::variant<Pruefbericht, std::string> BerichtAusReihen(const Aufruf& aufruf, std::vector<std::string>& hinweise);

// The evaluation in the call's form; the notes lead the text output.
std::string BerichtErgebnisText(const Aufruf& aufruf, const Pruefbericht& bericht,
                                const Berichtsergebnis& ergebnis, std::string_view pruefsumme,
                                const std::vector<std::string>& hinweise);
