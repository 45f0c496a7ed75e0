#pragma once
// Export of the series: CSV for spreadsheets (decimal comma or point), or a plain values file for the
// batch program. The results are those of the series evaluated with the window's settings, as the
// protocol evaluates them: the figures and the unit are never taken apart from a label's text.
//
// Owns: nothing; the folder of the last export is remembered in the settings.
// Touches of the window: reads the lines and the values beside them, the settings and the captions
// of the result labels.

#include <string>

#include "Dynamisch/Hauptfenster/TForm_Haupt.h"

class Reihenexport {
 public:
  explicit Reihenexport(const TForm_Haupt& fenster) : f_(fenster) {}

  enum class Art { csvKomma, csvPunkt, werte };
  // Writes the export all or nothing; a failure is reported to the operator.
  bool Exportieren(const std::string& pfad, Art art) const;
  // Asks where and how, then exports.
  void Dialog() const;

 private:
  const TForm_Haupt& f_;
};
