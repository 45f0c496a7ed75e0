#include "protokoll/BerichtsdatenAus.h"

namespace {

namespace R = Reihenschluessel;

std::string Feld(const Reihendatei& reihe, std::string_view schluessel) {
  return std::string(reihe.Feld(schluessel).value_or(""));
}

}  // namespace

Berichtsdaten BerichtsdatenAus(const Pruefbericht& bericht, const std::string& pruefsumme, const QDateTime& zeitpunkt) {
  Berichtsdaten daten;
  daten.kennung = bericht.kennung;
  daten.pruefung = bericht.pruefung;
  for (const Pruefpunkt& punkt : bericht.punkte) {
    ProtokollDaten p;
    p.einheit = Feld(punkt.reihe, R::einheit);
    p.nachkommastellen = NachkommastellenDer(punkt.reihe);
    p.hoechstlast = Feld(punkt.reihe, R::hoechstlast);
    p.last = Feld(punkt.reihe, R::last);
    p.statAnzeige = Feld(punkt.reihe, R::statAnzeige);
    p.eintraege = punkt.reihe.eintraege;
    p.kennung = bericht.kennung;
    p.pruefung = bericht.pruefung;
    p.zeitpunkt = zeitpunkt;
    ErgebnisseAuswerten(p);
    daten.punkte.push_back({punkt.bezeichnung, std::move(p)});
  }
  const Berichtsergebnis ergebnis = BerichtAuswerten(bericht);
  daten.gesamturteil = ergebnis.gesamt;
  daten.gesamt = std::string(GesamturteilText(ergebnis.gesamt));
  daten.gruende = ergebnis.gruende;
  daten.zeitpunkt = zeitpunkt;
  daten.pruefsumme = pruefsumme;
  return daten;
}
