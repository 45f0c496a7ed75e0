/*
 * Builds the entry line of a measured value from its text, the load, the decimals and the unit.
 * The functions are layered, each handing its work to the next, so a single take-over and lines
 * made in bulk get the same form.
 */
#include "messreihe/MesswertUebernehmen.h"

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/Fehlerfang.h"

Uebernahme MesswertUebernehmen(std::string_view messwertText, std::string_view lastText, std::int32_t d,
                               std::string_view einheit) {
  Uebernahme ergebnis;
  ergebnis.fehler = FehlerAbfangen([&] {
    const double v = ZahlAusTextGetrimmt(messwertText).wert;
    ergebnis.messwertText = ZahlAlsText(v, 10, d);
    // Read after the value text is stored: a load beyond the double range still leaves the
    // reformatted value, but no line.
    const double last = ZahlAusTextGetrimmt(lastText).wert;
    ergebnis.zeile = Eintragszeile(v, *ergebnis.messwertText, last, d, einheit);
  });
  return ergebnis;
}

std::string Eintragszeile(double v, std::string_view wertText, double last, std::int32_t d,
                          std::string_view einheit) {
  std::string zeile;
  EintragszeileAnhaengen(zeile, v, wertText, last, d, einheit);
  return zeile;
}

void EintragszeileAnhaengen(std::string& zeile, double v, std::string_view wertText, double last,
                            std::int32_t d, std::string_view einheit) {
  // The deviation is made before the buffer is touched, so an overflow there leaves `zeile` as it
  // was.
  EintragszeileZusammensetzen(zeile, wertText, Abweichungstext(v, last, d), einheit);
}

// With v = 10.26, load 10.14 and d = 1 this gives 0.1 from 0.12; the rounded 10.3 would give 0.2.
std::string Abweichungstext(double v, double last, std::int32_t d) {
  // Formatted straight from the extended difference of the typed value, not from the rounded value
  // text: it is the rounding of the unrounded difference.
  return ZahlAlsText(Rechenmodus::Differenz(v, last), 10, d);
}

void EintragszeileZusammensetzen(std::string& zeile, std::string_view wertText, std::string_view abweichung,
                                 std::string_view einheit) {
  // The 7 counts the blanks: one, five and one.
  zeile.reserve(zeile.size() + wertText.size() + abweichung.size() + 2 * einheit.size() + 7);
  zeile += wertText;
  zeile += ' ';
  zeile += einheit;
  zeile += "     ";
  zeile += abweichung;
  zeile += ' ';
  zeile += einheit;
}
