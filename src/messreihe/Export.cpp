/*
 * Turns the entry lines of a series and its evaluation into the text of a CSV table or of a plain
 * values file. Since a line is only text, it is first cut back into value, deviation and unit by
 * its shape. CsvExport writes these parts, and after them the result rows the caller passes in,
 * cell by cell through one Csv object that keeps track of row starts and quoting. Both exports
 * return a string and touch no file.
 */
#include "messreihe/Export.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Unit_fuer_ALLE/Fehler.h"
#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/Eintragszeile.h"

namespace {

// Views into the entry line, valid only as long as that line lives.
struct Teile {
  std::string_view wert, abweichung, einheit;
};

// An entry line is: value text, " ", unit, five blanks, deviation text, " ", unit. A line taken over
// under another unit carries its own, found as the text that both ends of the line share.
Teile Zerlegen(std::string_view zeile) {
  const std::string_view wert = WertText(zeile);
  // A line that ends with its value text would put the start one past the end, where substr
  // throws; the minimum gives an empty rest instead.
  const std::string_view rest = zeile.substr(std::min(zeile.size(), wert.size() + 1));
  // Tries unit lengths from 0 up; the first fit wins. The 7 is five blanks, at least one character
  // of deviation and one blank. With unit "g" and a deviation of width 10 the rest has 18
  // characters: n = 1 fits and leaves 18 - 2 - 6 = 10 for the deviation.
  for (std::size_t n = 0; 2 * n + 7 <= rest.size(); ++n) {
    const std::string_view einheit = rest.substr(0, n);
    if (rest.substr(n, 5) == "     " && rest.ends_with(einheit) && rest[rest.size() - n - 1] == ' ')
      return {OhneRandblanks(wert), OhneRandblanks(rest.substr(n + 5, rest.size() - 2 * n - 6)), einheit};
  }
  // No split fits: the value is still exported, beside an empty deviation and unit.
  return {OhneRandblanks(wert), {}, {}};
}

std::string Zahl(std::string_view text, Dezimalzeichen zeichen) {
  std::string zahl(text);
  if (zeichen == Dezimalzeichen::komma) std::replace(zahl.begin(), zahl.end(), '.', ',');
  return zahl;
}

class Csv {
 public:
  // A decimal comma needs another separator than the comma; with ';' a number such as 10,5 stays
  // one cell without quotes.
  explicit Csv(Dezimalzeichen zeichen) : trenner_(zeichen == Dezimalzeichen::komma ? ';' : ',') {}

  // A number text: written as it is, so that the spreadsheet reads it as a number (-0.5 too).
  void Zahl(std::string_view zahl) { Zelle(zahl, false); }
  // Any other text: a leading character that starts a formula is disarmed by an apostrophe.
  void Text(std::string_view text) {
    const bool formel = !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos;
    Zelle(formel ? "'" + std::string(text) : std::string(text), formel);
  }
  void Zeilenende() {
    text += "\r\n";
    erstes_ = true;
  }

  std::string text = "\xEF\xBB\xBF";

 private:
  void Zelle(std::string_view feld, bool quoten) {
    // An empty cell also ends the row's start, so the columns after it keep their place.
    if (!erstes_) text += trenner_;
    erstes_ = false;
    if (!quoten && feld.find_first_of(std::string{trenner_, '"', '\r', '\n'}) == std::string_view::npos) {
      text += feld;
      return;
    }
    text += '"';
    // A quote inside a quoted cell is doubled: a"b becomes "a""b".
    for (const char c : feld) text += c == '"' ? std::string("\"\"") : std::string(1, c);
    text += '"';
  }

  char trenner_;
  bool erstes_ = true;
};

}  // namespace

std::vector<Ergebniszeile> Ergebniszeilen(const Auswertung& a,
                                          const std::array<std::string, 8>& beschriftungen,
                                          std::string_view einheit) {
  // In the order of the captions, since index i picks both; a change of order here must be made
  // there too.
  const std::optional<std::string>* texte[] = {&a.textZahlWaeg,    &a.textMinAnz,         &a.textMaxAnz,
                                               &a.textMittelwert,  &a.textAbwMittelw,     &a.textMathAbw,
                                               &a.textStandardAbw, &a.textStandardAbwProz};
  std::vector<Ergebniszeile> zeilen;
  for (std::size_t i = 0; i < beschriftungen.size(); ++i) {
    if (!*texte[i]) continue;
    Ergebniszeile zeile{beschriftungen[i], std::string(OhneRandblanks(**texte[i])), std::string(einheit)};
    if (texte[i] == &a.textZahlWaeg) zeile.einheit.clear();
    // The per cent text is the number and " %", the one unit the evaluation writes itself.
    if (texte[i] == &a.textStandardAbwProz && zeile.zahl.ends_with(" %")) {
      // Cuts the two characters of " %", so that "0.012 %" leaves "0.012" as a plain number.
      zeile.zahl.resize(zeile.zahl.size() - 2);
      zeile.einheit = "%";
    }
    zeilen.push_back(std::move(zeile));
  }
  if (a.fehler) zeilen.push_back({FehlerberichtText(Meldung(*a.fehler)), "", ""});
  return zeilen;
}

std::string CsvExport(const std::vector<std::string>& zeilen, const std::vector<Ergebniszeile>& ergebnisse,
                      Dezimalzeichen zeichen) {
  Csv csv(zeichen);
  for (const char* spalte : {"Nr.", "Messwert", "Abweichung", "Einheit"}) csv.Text(spalte);
  csv.Zeilenende();
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const Teile t = Zerlegen(zeilen[i]);
    csv.Zahl(std::to_string(i + 1));
    csv.Zahl(Zahl(t.wert, zeichen));
    csv.Zahl(Zahl(t.abweichung, zeichen));
    csv.Text(t.einheit);
    csv.Zeilenende();
  }
  // A line end with no cell before it makes the empty row between values and results.
  csv.Zeilenende();
  for (const Ergebniszeile& e : ergebnisse) {
    csv.Text(e.beschriftung);
    csv.Zahl(Zahl(e.zahl, zeichen));
    csv.Text(e.einheit);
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
