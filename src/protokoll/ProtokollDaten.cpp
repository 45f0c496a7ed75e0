#include "protokoll/ProtokollDaten.h"

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/MessreiheAuswerten.h"
#include "messreihe/Messwerte.h"

namespace {

// `werte` read from the entry lines once, for the evaluation and the chart alike.
void Aufbereiten(ProtokollDaten& daten, const Messwerte& werte) {
  daten.diagramm = DiagrammDatenAus(werte, daten.last);
  daten.markierungen = MarkierungenAus(daten.eintraege, daten.last, daten.nachkommastellen, daten.einheit);
  daten.pruefblock.reset();
  if (daten.pruefergebnis) daten.pruefblock = PruefblockAus(*daten.pruefergebnis);
}

}  // namespace

void ErgebnisseAuswerten(ProtokollDaten& daten) {
  const Messwerte werte(daten.eintraege);
  const Auswertung a = MessreiheAuswerten(
      werte, [&daten](std::size_t i) { return daten.eintraege[i]; }, daten.last, daten.hoechstlast,
      daten.nachkommastellen, daten.einheit);
  const std::string fehlt = a.fehler ? FehlerberichtText(Meldung(*a.fehler)) : "–";
  daten.zahlWaeg = a.textZahlWaeg.value_or(fehlt);
  daten.minAnz = a.textMinAnz.value_or(fehlt);
  daten.maxAnz = a.textMaxAnz.value_or(fehlt);
  daten.mittelwert = a.textMittelwert.value_or(fehlt);
  daten.abwMittelw = a.textAbwMittelw.value_or(fehlt);
  daten.standardAbw = a.textStandardAbw.value_or(fehlt);
  daten.standardAbwProz = a.textStandardAbwProz.value_or(fehlt);
  daten.mathAbw = a.textMathAbw.value_or(fehlt);
  daten.standardAbwProzLast = a.textStandardAbwProzLast.value_or(fehlt);
  daten.pruefergebnis.reset();
  if (daten.pruefung.Gesetzt())
    daten.pruefergebnis = Pruefen(daten.pruefung, daten.eintraege, daten.last, daten.hoechstlast,
                                  daten.nachkommastellen, daten.einheit, a);
  Aufbereiten(daten, werte);
}

void DarstellungAufbereiten(ProtokollDaten& daten) { Aufbereiten(daten, Messwerte(daten.eintraege)); }
