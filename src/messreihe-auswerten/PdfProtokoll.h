#pragma once
// The protocol of a finished evaluation as the bytes of a PDF document, drawn by the window's
// protocol module. The only part of the program that starts Qt.

#include <optional>
#include <string>
#include <vector>

#include "messreihe-auswerten/Aufruf.h"
#include "pruefung/Pruefbericht.h"

struct PdfDokument {
  std::string bytes;
  // Names the characters of the user's texts the document cannot carry as typed; empty when none.
  std::string zeichenhinweis;
};

// The PDF document, or nothing when it could not be drawn (always in a build without Qt).
// `reihendatei` names the series file the series came from, or is empty; `pruefsumme` is its
// fingerprint then, for the foot of every page.
std::optional<PdfDokument> PdfProtokoll(const Aufruf& aufruf, const std::vector<std::string>& zeilen,
                                        const std::string& reihendatei, const std::string& pruefsumme);

// The document of a test report, with the fingerprint of its file; nothing as above.
std::optional<PdfDokument> PdfBericht(const Pruefbericht& bericht, const std::string& pruefsumme);
