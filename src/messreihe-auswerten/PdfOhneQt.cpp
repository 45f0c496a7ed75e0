#include "messreihe-auswerten/PdfProtokoll.h"

// A build without Qt (a board beside the instrument, a cross build) evaluates as usual but cannot
// draw the protocol.
std::optional<PdfDokument> PdfProtokoll(const Aufruf&, const std::vector<std::string>&, const std::string&,
                                        const std::string&) {
  return std::nullopt;
}

std::optional<PdfDokument> PdfBericht(const Pruefbericht&, const std::string&) { return std::nullopt; }
