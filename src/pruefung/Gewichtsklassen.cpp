#include "pruefung/Gewichtsklassen.h"

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

std::optional<Gewichtsklasse> GewichtsklasseAus(std::string_view text) {
  text = OhneRandblanks(text);
  for (std::size_t i = 0; i < kGewichtsklassenNamen.size(); ++i)
    if (text == kGewichtsklassenNamen[i]) return static_cast<Gewichtsklasse>(i);
  return std::nullopt;
}

namespace {

Dezimalzahl Zahl(std::string_view text) { return *Dezimalzahl::AusText(text); }

// "500 mg", "2 g", "50 kg".
std::string NennwertText(const Dezimalzahl& mg) {
  if (mg < Dezimalzahl(1000)) return mg.Text() + " mg";
  if (mg < Dezimalzahl(1'000'000)) return (mg * Dezimalzahl(1, -3)).Text() + " g";
  return (mg * Dezimalzahl(1, -6)).Text() + " kg";
}

}  // namespace

std::variant<Gewichtssatz, Gewichtssatzfehler> GewichtssatzFuer(Gewichtsklasse klasse,
                                                                const Dezimalzahl& lastMg) {
  const auto spalte = static_cast<std::size_t>(klasse);
  const std::string name(kGewichtsklassenNamen[spalte]);
  if (lastMg <= Dezimalzahl() || lastMg.Nachkommastellen() > 0)
    return Gewichtssatzfehler{"Die Last ist keine ganze Zahl von Milligramm; Gewichtsstücke der Klasse " +
                              name + " (OIML R 111-1) gibt es von 1 mg an."};
  Gewichtssatz satz;
  Dezimalzahl rest = lastMg;
  std::int64_t stuecke = 0;
  for (auto zeile = kGewichtsstueckFehlergrenzen.rbegin(); zeile != kGewichtsstueckFehlergrenzen.rend();
       ++zeile) {
    const Dezimalzahl nennwert = Zahl(zeile->nennwertMg);
    std::int64_t anzahl = 0;
    while (rest >= nennwert && stuecke < kGewichtsstueckeGrenze) {
      rest = rest - nennwert;
      ++anzahl;
      ++stuecke;
    }
    if (anzahl == 0) continue;
    if (zeile->fehlergrenzeMg[spalte].empty())
      return Gewichtssatzfehler{"Die Klasse " + name + " hat kein Gewichtsstück von " +
                                NennwertText(nennwert) + " (OIML R 111-1, Tabelle 1)."};
    satz.fehlergrenzeMg = satz.fehlergrenzeMg + Dezimalzahl(anzahl) * Zahl(zeile->fehlergrenzeMg[spalte]);
    if (!satz.stuecke.empty()) satz.stuecke += " + ";
    satz.stuecke += (anzahl > 1 ? std::to_string(anzahl) + " × " : "") + NennwertText(nennwert);
  }
  if (!rest.Null())
    return Gewichtssatzfehler{"Die Last braucht mehr als " + std::to_string(kGewichtsstueckeGrenze) +
                              " Gewichtsstücke."};
  return satz;
}
