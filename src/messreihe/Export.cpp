#include "messreihe/Export.h"

#include <algorithm>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/Eintragszeile.h"

namespace {

struct Teile {
  std::string_view wert, abweichung, einheit;
};

// An entry line is: value text, " ", unit, five blanks, deviation text, " ", unit. A line taken over
// under another unit carries its own, found as the text that both ends of the line share.
Teile Zerlegen(std::string_view zeile) {
  const std::string_view wert = WertText(zeile);
  const std::string_view rest = zeile.substr(std::min(zeile.size(), wert.size() + 1));
  for (std::size_t n = 0; 2 * n + 7 <= rest.size(); ++n) {
    const std::string_view einheit = rest.substr(0, n);
    if (rest.substr(n, 5) == "     " && rest.ends_with(einheit) && rest[rest.size() - n - 1] == ' ')
      return {OhneRandblanks(wert), OhneRandblanks(rest.substr(n + 5, rest.size() - 2 * n - 6)), einheit};
  }
  return {OhneRandblanks(wert), {}, {}};
}

std::string Zahl(std::string_view text, Dezimalzeichen zeichen) {
  std::string zahl(text);
  if (zeichen == Dezimalzeichen::komma) std::replace(zahl.begin(), zahl.end(), '.', ',');
  return zahl;
}

class Csv {
 public:
  explicit Csv(Dezimalzeichen zeichen) : trenner_(zeichen == Dezimalzeichen::komma ? ';' : ',') {}

  void Feld(std::string_view feld) {
    if (!erstes_) text += trenner_;
    erstes_ = false;
    if (feld.find_first_of(std::string{trenner_, '"', '\r', '\n'}) == std::string_view::npos) {
      text += feld;
      return;
    }
    text += '"';
    for (const char c : feld) text += c == '"' ? std::string("\"\"") : std::string(1, c);
    text += '"';
  }
  void Zeilenende() {
    text += "\r\n";
    erstes_ = true;
  }

  std::string text = "\xEF\xBB\xBF";

 private:
  char trenner_;
  bool erstes_ = true;
};

}  // namespace

std::string CsvExport(const std::vector<std::string>& zeilen, const std::vector<Ergebniszeile>& ergebnisse,
                      Dezimalzeichen zeichen) {
  Csv csv(zeichen);
  for (const char* spalte : {"Nr.", "Messwert", "Abweichung", "Einheit"}) csv.Feld(spalte);
  csv.Zeilenende();
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const Teile t = Zerlegen(zeilen[i]);
    csv.Feld(std::to_string(i + 1));
    csv.Feld(Zahl(t.wert, zeichen));
    csv.Feld(Zahl(t.abweichung, zeichen));
    csv.Feld(t.einheit);
    csv.Zeilenende();
  }
  csv.Zeilenende();
  for (const auto& [beschriftung, text] : ergebnisse) {
    // The number comes first; what follows it is its unit (or "%").
    const std::string_view ergebnis = OhneRandblanks(text);
    const std::size_t ende = std::min(ergebnis.find_first_not_of("0123456789.+-EInf"), ergebnis.size());
    csv.Feld(beschriftung);
    csv.Feld(Zahl(ergebnis.substr(0, ende), zeichen));
    csv.Feld(OhneRandblanks(ergebnis.substr(ende)));
    csv.Zeilenende();
  }
  return csv.text;
}

std::string WerteExport(const std::vector<std::string>& zeilen, std::string_view kommentar) {
  std::string text = "# " + std::string(kommentar) + "\n";
  for (const std::string& zeile : zeilen) {
    text += OhneRandblanks(WertText(zeile));
    text += '\n';
  }
  return text;
}
