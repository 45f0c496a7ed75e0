/*
 * Merges the header of a series file into the settings of the call: a value from the call wins,
 * otherwise the file's text is taken, and each differing replacement leaves a note. The header
 * must hold load, maximum capacity, unit, decimal places and static display, since these are
 * dereferenced unchecked.
 */
#include "messreihe-auswerten/AusReihendatei.h"

#include "dateien/Zitat.h"
#include "messreihe-auswerten/PruefAufruf.h"
#include "messreihe/Pruefkennung.h"

namespace {

namespace K = Reihenschluessel;

void Uebernehmen(bool gegeben, std::string& ziel, std::string_view ausDatei, const char* name,
                 std::vector<std::string>& hinweise) {
  // The comparison is by text, so "1000" against "1000.0" leaves a note although the numbers are
  // equal.
  if (!gegeben) {
    ziel = std::string(ausDatei);
  } else if (ziel != ausDatei) {
    hinweise.push_back(std::string(name) + " aus dem Aufruf: „" + Zitat(ziel) + "“ statt „" +
                       Zitat(ausDatei) + "“ aus der Datei");
  }
}

}  // namespace

std::vector<std::string> EinstellungenAusReihendatei(Aufruf& aufruf, const Reihendatei& datei) {
  std::vector<std::string> hinweise;
  Uebernehmen(aufruf.lastGegeben, aufruf.lastText, *datei.Feld(K::last), "Last", hinweise);
  Uebernehmen(aufruf.hoechstlastGegeben, aufruf.hoechstlastText, *datei.Feld(K::hoechstlast), "Höhstlast",
              hinweise);
  Uebernehmen(aufruf.einheitGegeben, aufruf.einheit, *datei.Feld(K::einheit), "Einheit", hinweise);

  // Made into one character, 3 to "3", so that it can be compared as text; this needs a value from
  // 0 to 9.
  std::string nachkommastellen(1, static_cast<char>('0' + aufruf.nachkommastellen));
  Uebernehmen(aufruf.nachkommastellenGegeben, nachkommastellen, *datei.Feld(K::nachkommastellen),
              "Nachkomma-Stellen", hinweise);
  aufruf.nachkommastellen = nachkommastellen[0] - '0';

  std::string statAnzeige = aufruf.statischeAnzeigeText.value_or("");
  Uebernehmen(aufruf.statischeAnzeigeText.has_value(), statAnzeige, *datei.Feld(K::statAnzeige),
              "statische Anzeige", hinweise);
  aufruf.statischeAnzeigeText = statAnzeige;

  const auto felder = PruefkennungFelder();
  for (std::size_t i = 0; i < felder.size(); ++i) {
    const auto ausDatei = datei.Feld(felder[i].first);
    // A field missing from the header keeps what the call gave, or stays absent.
    if (!ausDatei) continue;
    std::string wert = aufruf.kennung[i].value_or("");
    Uebernehmen(aufruf.kennung[i].has_value(), wert, *ausDatei, std::string(felder[i].first).c_str(),
                hinweise);
    aufruf.kennung[i] = wert;
  }
  PruefungAusReihendatei(aufruf, datei, hinweise);
  return hinweise;
}
