#include "messreihe-auswerten/Ausgabe.h"
#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/Eintragszeile.h"

namespace {

std::string MitEinheit(std::string_view spalte, std::string_view einheit) {
  if (einheit.empty()) return std::string(spalte);
  return std::string(spalte) + " (" + std::string(einheit) + ")";
}

}  // namespace

void CsvAusgabe(Ausgabestrom& strom, std::size_t anzahl, const Zeilenquelle& zeile,
                std::string_view einheit) {
  std::string& aus = strom.Text();
  CsvFeld(aus, MitEinheit("Messwert", einheit));
  aus += ',';
  CsvFeld(aus, MitEinheit("Abweichung", einheit));
  aus += '\n';
  // An entry line is: value text, " ", unit, five blanks, deviation text, " ", unit.
  const std::size_t vorAbweichung = 1 + einheit.size() + 5;
  const std::size_t nachAbweichung = 1 + einheit.size();
  std::string puffer;
  for (std::size_t i = 0; i < anzahl; ++i) {
    const std::string_view z = zeile(i, puffer);
    const std::string_view wert = WertText(z);
    const std::size_t anfang = wert.size() + vorAbweichung;
    aus += OhneRandblanks(wert);
    aus += ',';
    aus += OhneRandblanks(z.substr(anfang, z.size() - anfang - nachAbweichung));
    aus += '\n';
    if (!strom.Weiter()) return;
  }
}
