#pragma once
// The protocol of a series as a paged document: head with page numbers on every page, the
// identification of the test, settings, results, verdict and chart, flowing over as many pages as
// their texts need, then the whole series as a table continued likewise, and a line for date and
// signature. Every text stays whole and inside the margins. The same drawing serves printer, PDF
// file and preview.

#include <QPagedPaintDevice>

#include "protokoll/ProtokollDaten.h"

// Sets the page the protocol is laid out for: A4 portrait with its margins. Printer, PDF and preview
// call it before the protocol is drawn; a page size chosen afterwards in a print dialog is followed.
void ProtokollSeiteEinrichten(QPagedPaintDevice& geraet);

// Draws the whole protocol onto the device, starting a new page wherever needed. False when the
// device refused (it could not be opened, or a printer reported an error); what it produced is then
// incomplete.
[[nodiscard]] bool ProtokollZeichnen(QPagedPaintDevice& geraet, const ProtokollDaten& daten);
