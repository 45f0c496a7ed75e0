#pragma once
// The protocol of a finished evaluation as the bytes of a PDF document, drawn by the window's
// protocol module. The only part of the program that starts Qt.

#include <optional>
#include <string>
#include <vector>

#include "messreihe-auswerten/Aufruf.h"

// The PDF document, or nothing when it could not be drawn (always in a build without Qt).
// `reihendatei` names the series file the series came from, or is empty.
std::optional<std::string> PdfProtokoll(const Aufruf& aufruf, const std::vector<std::string>& zeilen,
                                        const std::string& reihendatei);
