#pragma once
// The protocol of a series as a paged document: head with page numbers on every page, settings,
// results, chart, the whole series as a table continued over as many pages as it needs, and a line
// for date and signature. The same drawing serves printer, PDF file and preview.

#include <QPagedPaintDevice>

#include "protokoll/ProtokollDaten.h"

// Sets the page the protocol is laid out for: A4 portrait with its margins. Printer, PDF and preview
// call it before the protocol is drawn; a page size chosen afterwards in a print dialog is followed.
void ProtokollSeiteEinrichten(QPagedPaintDevice& geraet);

// Draws the whole protocol onto the device, starting a new page wherever needed. False when the
// device refused (it could not be opened, or a printer reported an error); what it produced is then
// incomplete.
[[nodiscard]] bool ProtokollZeichnen(QPagedPaintDevice& geraet, const ProtokollDaten& daten);
