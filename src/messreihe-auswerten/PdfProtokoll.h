#pragma once
// The protocol of a finished evaluation as the bytes of a PDF document, drawn by the window's
// protocol module. The only part of the program that starts Qt.

#include <optional>
#include <string>
#include <vector>

#include "messreihe-auswerten/Aufruf.h"
#include "pruefung/Pruefbericht.h"

// The PDF document, or nothing when it could not be drawn (always in a build without Qt).
// `reihendatei` names the series file the series came from, or is empty; `pruefsumme` is its
// fingerprint then, for the foot of every page.
std::optional<std::string> PdfProtokoll(const Aufruf& aufruf, const std::vector<std::string>& zeilen,
                                        const std::string& reihendatei, const std::string& pruefsumme);

// The document of a test report, with the fingerprint of its file; nothing as above.
std::optional<std::string> PdfBericht(const Pruefbericht& bericht, const std::string& pruefsumme);
