/*
 * Turns a report and its evaluation into display texts, one row per series. Figures and limits
 * come from the criteria of the verdict where these exist; otherwise the figures fall back to the
 * plain evaluation and the limits to a dash.
 */
#include "pruefung/Berichtszeilen.h"

#include <string_view>

namespace {

// Criteria are found by their exact name. If a name changes where the criteria are made, the row
// silently loses that limit and verdict.
const Kriterium* KriteriumNamens(const std::optional<Pruefergebnis>& p, std::string_view name) {
  if (!p) return nullptr;
  for (const Kriterium& k : p->kriterien)
    if (k.name == name) return &k;
  return nullptr;
}

// Cuts the leading blanks of padded numbers: "  0.20" with "g" becomes "0.20 g". A missing text
// gives a dash, without the unit.
std::string MitEinheit(const std::optional<std::string>& text, std::string_view einheit) {
  if (!text) return "–";
  std::string t = *text;
  const std::size_t anfang = t.find_first_not_of(' ');
  t = anfang == std::string::npos ? std::string() : t.substr(anfang);
  return einheit.empty() ? t : t + " " + std::string(einheit);
}

}  // namespace

std::vector<Berichtszeile> Berichtszeilen(const Pruefbericht& bericht, const Berichtsergebnis& ergebnis) {
  std::vector<Berichtszeile> zeilen;
  // Series and results belong together by index; if one list is shorter, the surplus of the other
  // is left out.
  for (std::size_t i = 0; i < bericht.punkte.size() && i < ergebnis.punkte.size(); ++i) {
    const Reihendatei& reihe = bericht.punkte[i].reihe;
    const Punktergebnis& punkt = ergebnis.punkte[i];
    const std::string einheit(reihe.Feld(Reihenschluessel::einheit).value_or(""));
    Berichtszeile z;
    z.pruefpunkt = bericht.punkte[i].bezeichnung;
    z.last = MitEinheit(std::string(reihe.Feld(Reihenschluessel::last).value_or("")), einheit);
    z.anzahl = std::to_string(reihe.eintraege.size());
    const Kriterium* abw = KriteriumNamens(punkt.pruefergebnis, "Abweichung des Mittelwerts");
    const Kriterium* s = KriteriumNamens(punkt.pruefergebnis, "Standardabweichung (s)");
    // A criterion without a measured value also falls back to the evaluation's text, to which no
    // unit is added here.
    z.abwMittelw = abw && !abw->messwert.empty() ? MesswertText(*abw) : MitEinheit(punkt.auswertung.textAbwMittelw, "");
    z.s = s && !s->messwert.empty() ? MesswertText(*s) : MitEinheit(punkt.auswertung.textStandardAbw, "");
    z.abwGrenze = abw ? GrenzeText(*abw) : "–";
    z.sGrenze = s ? GrenzeText(*s) : "–";
    if (abw) z.abwUrteil = abw->urteil;
    if (s) z.sUrteil = s->urteil;
    // A result may exist without an overall verdict; it then counts as no test, and urteil stays
    // empty.
    if (punkt.pruefergebnis && punkt.pruefergebnis->gesamt) {
      z.urteil = *punkt.pruefergebnis->gesamt;
      z.ergebnis = std::string(UrteilText(*z.urteil));
    } else {
      z.ergebnis = "keine Prüfung";
    }
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}
