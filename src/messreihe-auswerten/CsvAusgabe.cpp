#include "messreihe-auswerten/Ausgabe.h"
#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/Eintragszeile.h"

namespace {

std::string MitEinheit(std::string_view spalte, std::string_view einheit) {
  if (einheit.empty()) return std::string(spalte);
  return std::string(spalte) + " (" + std::string(einheit) + ")";
}

}  // namespace

std::string CsvAusgabe(const std::vector<std::string>& zeilen, std::string_view einheit) {
  std::string aus;
  aus.reserve(zeilen.size() * 20 + 64);
  CsvFeld(aus, MitEinheit("Messwert", einheit));
  aus += ',';
  CsvFeld(aus, MitEinheit("Abweichung", einheit));
  aus += '\n';
  // An entry line is: value text, " ", unit, five blanks, deviation text, " ", unit.
  const std::size_t vorAbweichung = 1 + einheit.size() + 5;
  const std::size_t nachAbweichung = 1 + einheit.size();
  for (const std::string& zeile : zeilen) {
    const std::string_view wert = WertText(zeile);
    const std::size_t anfang = wert.size() + vorAbweichung;
    aus += OhneRandblanks(wert);
    aus += ',';
    aus += OhneRandblanks(std::string_view(zeile).substr(anfang, zeile.size() - anfang - nachAbweichung));
    aus += '\n';
  }
  return aus;
}
