#include "pruefung/Pruefbericht.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "dateien/Zitat.h"

namespace {

namespace R = Reihenschluessel;

std::string Angabe(std::string_view text) { return "„" + Zitat(text) + "“"; }

// A series evaluated as the batch program evaluates a series file: with the settings of its header.
// A file read always holds them; a series built in memory without them evaluates as empty fields.
Punktergebnis PunktAuswerten(const Reihendatei& reihe, const Pruefeinstellungen& pruefung) {
  const std::string_view last = reihe.Feld(R::last).value_or("");
  const std::string_view hoechstlast = reihe.Feld(R::hoechstlast).value_or("");
  const std::string_view einheit = reihe.Feld(R::einheit).value_or("");
  const std::int32_t d = NachkommastellenDer(reihe);

  Punktergebnis ergebnis{MessreiheAuswerten(reihe.eintraege, last, hoechstlast, d, einheit), std::nullopt};
  if (pruefung.Gesetzt())
    ergebnis.pruefergebnis =
        Pruefen(pruefung, reihe.eintraege, last, hoechstlast, d, einheit, ergebnis.auswertung);
  return ergebnis;
}

std::string Verbunden(const std::vector<std::string>& teile, std::string_view trenner) {
  std::string text;
  for (const std::string& teil : teile) {
    if (!text.empty()) text += trenner;
    text += teil;
  }
  return text;
}

std::vector<std::string> KriterienMit(const Pruefergebnis& p, Urteil urteil) {
  std::vector<std::string> namen;
  for (const Kriterium& k : p.kriterien)
    if (k.urteil == urteil) namen.push_back(k.name);
  return namen;
}

}  // namespace

std::int32_t NachkommastellenDer(const Reihendatei& reihe) {
  const std::string_view stellen = reihe.Feld(Reihenschluessel::nachkommastellen).value_or("0");
  return stellen.size() == 1 && stellen[0] >= '0' && stellen[0] <= '9' ? stellen[0] - '0' : 0;
}

Berichtsergebnis BerichtAuswerten(const Pruefbericht& bericht) {
  Berichtsergebnis ergebnis;
  for (const Pruefpunkt& punkt : bericht.punkte)
    ergebnis.punkte.push_back(PunktAuswerten(punkt.reihe, bericht.pruefung));
  if (bericht.punkte.empty()) {
    ergebnis.gruende.push_back("Der Prüfbericht enthält keine Prüfpunkte.");
    return ergebnis;
  }
  if (!bericht.pruefung.Gesetzt()) {
    ergebnis.gruende.push_back("Ohne Genauigkeitsklasse gibt es kein Urteil.");
    return ergebnis;
  }

  bool ohneUrteil = false;
  bool nichtBestanden = false;
  // The worst of the conditional results of the rule in four steps, when no series failed outright.
  std::optional<Gesamturteil> bedingt;
  for (std::size_t i = 0; i < bericht.punkte.size(); ++i) {
    const std::string name = "Prüfpunkt " + Angabe(bericht.punkte[i].bezeichnung);
    const Pruefergebnis& p = *ergebnis.punkte[i].pruefergebnis;
    if (!p.gesamt) {
      ohneUrteil = true;
      ergebnis.gruende.push_back(name + " hat kein Urteil: " + Verbunden(p.hinweise, " "));
    } else if (*p.gesamt == Urteil::offen) {
      ohneUrteil = true;
      ergebnis.gruende.push_back(name + " ist noch nicht bestimmbar.");
    } else if (*p.gesamt == Urteil::nichtBestanden) {
      nichtBestanden = true;
      ergebnis.gruende.push_back(
          name + " ist nicht bestanden: " + Verbunden(KriterienMit(p, Urteil::nichtBestanden), ", ") + ".");
    } else if (*p.gesamt == Urteil::bedingtNichtBestanden) {
      bedingt = Gesamturteil::bedingtNichtBestanden;
      ergebnis.gruende.push_back(name + " ist bedingt nicht bestanden: " +
                                 Verbunden(KriterienMit(p, Urteil::bedingtNichtBestanden), ", ") + ".");
    } else if (*p.gesamt == Urteil::bedingtBestanden) {
      if (!bedingt) bedingt = Gesamturteil::bedingtBestanden;
      ergebnis.gruende.push_back(name + " ist bedingt bestanden: " +
                                 Verbunden(KriterienMit(p, Urteil::bedingtBestanden), ", ") + ".");
    }
  }
  // A definite failure decides the whole, even beside a series that could not be judged.
  ergebnis.gesamt = nichtBestanden ? Gesamturteil::nichtBestanden
                    : ohneUrteil   ? Gesamturteil::keinePruefung
                                   : bedingt.value_or(Gesamturteil::bestanden);
  return ergebnis;
}

std::string_view GesamturteilText(Gesamturteil urteil) {
  switch (urteil) {
    case Gesamturteil::bestanden:
      return "bestanden";
    case Gesamturteil::nichtBestanden:
      return "nicht bestanden";
    case Gesamturteil::bedingtBestanden:
      return "bedingt bestanden";
    case Gesamturteil::bedingtNichtBestanden:
      return "bedingt nicht bestanden";
    case Gesamturteil::keinePruefung:
      break;
  }
  return "keine Prüfung";
}

std::optional<std::string> PasstZumBericht(const Pruefbericht& bericht, const Reihendatei& reihe) {
  const Pruefkennung kennung = PruefkennungAusKopf(reihe);
  for (const auto& [name, feld] : {std::pair{std::string_view("Seriennummer"), &Pruefkennung::seriennummer},
                                   std::pair{std::string_view("Prüfling"), &Pruefkennung::pruefling}}) {
    const std::string_view imBericht = OhneRandblanks(bericht.kennung.*feld);
    const std::string_view inReihe = OhneRandblanks(kennung.*feld);
    if (!imBericht.empty() && !inReihe.empty() && imBericht != inReihe)
      return "Die Messreihe gehört zu " + std::string(name) + " " + Angabe(inReihe) +
             ", der Prüfbericht zu " + Angabe(imBericht) + ".";
  }
  return std::nullopt;
}
