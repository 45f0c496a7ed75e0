// Export of the series: CSV for spreadsheets, or a plain values file for the batch program.

#include "Dynamisch/TForm_Haupt.h"

bool TForm_Haupt::Exportieren(const std::string&, Exportart) { return false; }

void TForm_Haupt::ExportDialog() {}
