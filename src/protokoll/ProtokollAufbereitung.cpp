#include "protokoll/ProtokollAufbereitung.h"

#include <cmath>

#include "Unit_fuer_ALLE/Fehler.h"
#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/Eintragspruefung.h"
#include "messreihe/Messwerte.h"

DiagrammDaten DiagrammDatenAus(const Messwerte& werte, std::string_view lastText) {
  DiagrammDaten ergebnis;
  for (std::size_t i = 0; i < werte.Anzahl(); ++i) {
    try {
      const double wert = werte.Wert(i);
      if (std::isfinite(wert)) ergebnis.punkte.push_back({static_cast<int>(i + 1), wert});
    } catch (const EMathError&) {
      // A line of absurd size stays in the table but cannot be drawn.
    }
  }
  try {
    const double last = ZahlAusTextGetrimmt(lastText).wert;
    if (std::isfinite(last)) ergebnis.last = last;
  } catch (const EMathError&) {
  }

  const auto n = static_cast<long double>(ergebnis.punkte.size());
  if (n >= 1) {
    long double summe = 0;
    for (const auto& p : ergebnis.punkte) summe += p.wert;
    const long double mittel = summe / n;
    ergebnis.mittelwert = mittel;
    if (n >= 2) {
      long double quadrate = 0;
      for (const auto& p : ergebnis.punkte) quadrate += (p.wert - mittel) * (p.wert - mittel);
      ergebnis.s = std::sqrt(quadrate / (n - 1));
    }
  }
  return ergebnis;
}

namespace {

std::string Fussnote(const AndereEinstellungen& welche) {
  std::vector<std::string> namen;
  if (welche.last) namen.emplace_back("Last");
  if (welche.einheit) namen.emplace_back("Einheit");
  if (welche.nachkommastellen) namen.emplace_back("Nachkomma-Stellen");
  if (namen.empty()) return {};
  std::string liste = namen.front();
  for (std::size_t i = 1; i < namen.size(); ++i) liste += (i + 1 < namen.size() ? ", " : " oder ") + namen[i];
  return "* mit anderer " + liste + " übernommen als oben angegeben";
}

}  // namespace

Markierungen MarkierungenAus(const std::vector<std::string>& zeilen, std::string_view lastText,
                             std::int32_t d, std::string_view einheit) {
  Markierungen m;
  m.zeile.reserve(zeilen.size());
  AndereEinstellungen welche;
  for (const std::string& zeile : zeilen) {
    const AndereEinstellungen andere = EintragPruefen(zeile, lastText, d, einheit);
    m.zeile.push_back(andere.Irgendeine());
    welche.last |= andere.last;
    welche.einheit |= andere.einheit;
    welche.nachkommastellen |= andere.nachkommastellen;
  }
  m.fussnote = Fussnote(welche);
  return m;
}

Pruefblock PruefblockAus(const Pruefergebnis& e) {
  Pruefblock b;
  b.klasse = e.klasse;
  b.faktor = e.faktor.empty() ? "–" : e.faktor;
  b.eichwert = e.eichwert.empty() ? "–" : e.eichwert + " " + e.einheit;
  b.pruefart = PruefartText(e.pruefart);
  // With an uncertainty the figure carries its U, and the rule applied and the test equipment are
  // named, as in the batch program's text; without one the block is as it always was.
  for (const Kriterium& k : e.kriterien) {
    std::string messwert = MesswertText(k);
    if (e.messunsicherheit && !k.unsicherheit.empty()) messwert += " (U = " + UnsicherheitText(k) + ")";
    b.kriterien.push_back({k.name, GrenzeText(k), messwert, std::string(UrteilText(k.urteil)), k.urteil});
  }
  b.gesamt = GesamtText(e);
  b.gesamtUrteil = e.gesamt;
  if (e.messunsicherheit) {
    b.anmerkungen.push_back(RegelZeile(e.regel));
    b.anmerkungen.push_back("Prüfmittel: " + e.messunsicherheit->pruefmittel);
  }
  if (e.gesamt) b.anmerkungen.emplace_back(RegelSatz(e.regel));
  b.anmerkungen.insert(b.anmerkungen.end(), e.hinweise.begin(), e.hinweise.end());
  return b;
}
