#include "protokoll/ProtokollDaten.h"

void ErgebnisseEintragen(ProtokollDaten& daten, const Auswertung& auswertung) {
  daten.zahlWaeg = auswertung.textZahlWaeg.value_or("0");
  daten.minAnz = auswertung.textMinAnz.value_or("0");
  daten.maxAnz = auswertung.textMaxAnz.value_or("0");
  daten.mittelwert = auswertung.textMittelwert.value_or("0");
  daten.abwMittelw = auswertung.textAbwMittelw.value_or("0");
  daten.standardAbw = auswertung.textStandardAbw.value_or("0");
  daten.standardAbwProz = auswertung.textStandardAbwProz.value_or("0");
  daten.mathAbw = auswertung.textMathAbw.value_or("0");
}
