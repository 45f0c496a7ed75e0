#pragma once
// The protocol of a finished evaluation as a PDF file, made by the window's protocol module.
// The only part of the program that starts Qt.

#include <optional>
#include <string>
#include <vector>

#include "messreihe-auswerten/Aufruf.h"
#include "messreihe/MessreiheAuswerten.h"

// Writes the protocol to aufruf.pdfDatei. Returns nothing on success, else the German message.
std::optional<std::string> PdfProtokollSchreiben(const Aufruf& aufruf, const std::vector<std::string>& zeilen,
                                                 const Auswertung& auswertung);
