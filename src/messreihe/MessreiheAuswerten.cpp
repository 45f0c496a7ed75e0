#include "messreihe/MessreiheAuswerten.h"

#include <cmath>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/Eintragszeile.h"
#include "messreihe/Fehlerfang.h"
#include "messreihe/Quadratsumme.h"

namespace {

using namespace Rechenmodus;

// Every quantity is stored as a double; each step is computed in extended precision and the squared
// difference stays extended until it has been added.
[[gnu::always_inline]] inline double QuadratAddiert(double a, double b, double summe) {
  const Extended differenz = Differenz(a, b);
  return AlsDouble(Summe(Produkt(differenz, differenz), summe));
}

double QuadrateUm(const Messwerte& werte, double mittel) {
  double summe = 0.0;
  for (std::size_t i = 0; i < werte.Anzahl(); ++i) summe = QuadratAddiert(werte.Wert(i), mittel, summe);
  return summe;
}

std::string MitEinheit(double wert, std::int32_t nachkommastellen, std::string_view einheit) {
  std::string text = ZahlAlsText(wert, 8, nachkommastellen);
  text += einheit;
  return text;
}

// The same steps as the per cent of the maximum capacity, with the load in its place.
void StandardAbwProzentDerLast(double s, double last, Auswertung& a) {
  const auto fehler = FehlerAbfangen([&] {
    a.textStandardAbwProzLast = ZahlAlsText(AlsDouble(Quotient(Produkt(100, s), last)), 8, 3) + " %";
  });
  if (fehler) a.textStandardAbwProzLast = FehlerberichtText(Meldung(*fehler));
}

void Auswerten(const Messwerte& werte, const std::function<std::string(std::size_t)>& zeile,
               std::string_view lastText, std::string_view hoechstlastText, std::int32_t d,
               std::string_view einheit, Auswertung& a) {
  const std::size_t n = werte.Anzahl();
  a.textZahlWaeg = GanzzahlAlsText(static_cast<std::int32_t>(n));

  const double last = ZahlAusTextGetrimmt(lastText).wert;

  // Minimum and maximum by value; an equal value keeps the earlier line. The pass goes on from the
  // furthest state kept for these values and this load, which it left at the same point before.
  Vorlauf v = werte.Fortsetzung(last);
  for (std::size_t i = v.anzahl; i < n; ++i) {
    const double wert = werte.Wert(i);
    if (i == 0) {
      v.summe = v.minWert = v.maxWert = wert;
      v.quadrate = QuadratAddiert(last, wert, 0.0);
    } else {
      if (wert < v.minWert) v.minWert = wert, v.minZeile = i;
      if (wert > v.maxWert) v.maxWert = wert, v.maxZeile = i;
      v.summe = AlsDouble(Summe(v.summe, wert));
      v.quadrate = QuadratAddiert(last, wert, v.quadrate);
    }
    v.anzahl = i + 1;
    if (v.anzahl % Messwerte::kStuetzabstand == 0) werte.Merken(v);
  }
  werte.Merken(v);
  const double sum = v.summe, sqLoad = v.quadrate;
  const std::size_t minZeile = v.minZeile, maxZeile = v.maxZeile;
  a.textMinAnz = WertAusschnitt(zeile(minZeile)) + std::string(einheit);
  a.textMaxAnz = WertAusschnitt(zeile(maxZeile)) + std::string(einheit);

  const auto anzahl = static_cast<Extended>(n);
  const double mean = AlsDouble(Quotient(sum, anzahl));
  a.textMittelwert = MitEinheit(mean, d + 1, einheit);
  a.textAbwMittelw = MitEinheit(AlsDouble(Differenz(mean, last)), d + 1, einheit);
  a.textMathAbw = MitEinheit(AlsDouble(Wurzel(Quotient(sqLoad, anzahl))), d + 1, einheit);

  if (n == 1) {
    a.zeigeStandardAbw = Sichtbarkeit::verbergen;
  } else {
    // A second pass over every value, against the stored mean, from a fresh accumulator.
    const bool endlich = std::isfinite(v.minWert) && std::isfinite(v.maxWert);
    const double sqMean = endlich ? QuadratsummeUm(werte.Alle(), mean) : QuadrateUm(werte, mean);
    const double s = AlsDouble(Wurzel(Quotient(sqMean, anzahl - 1)));
    a.textStandardAbw = MitEinheit(s, d + 1, einheit);

    const double maxCap = ZahlAusTextGetrimmt(hoechstlastText).wert;
    // The product is formed first and kept extended for the division.
    const double pct = AlsDouble(Quotient(Produkt(100, s), maxCap));
    a.textStandardAbwProz = ZahlAlsText(pct, 8, 3) + " %";
    StandardAbwProzentDerLast(s, last, a);
    a.zeigeStandardAbw = Sichtbarkeit::zeigen;
  }
  a.zeigeErgebnisse = Sichtbarkeit::zeigen;
  a.zeigeWertLoe = Sichtbarkeit::unveraendert;
}

}  // namespace

Auswertung MessreiheAuswerten(const std::vector<std::string>& zeilen, std::string_view lastText,
                              std::string_view hoechstlastText, std::int32_t d, std::string_view einheit) {
  return MessreiheAuswerten(
      Messwerte(zeilen), [&zeilen](std::size_t i) { return zeilen[i]; }, lastText, hoechstlastText, d, einheit);
}

Auswertung MessreiheAuswerten(const Messwerte& werte, const std::function<std::string(std::size_t)>& zeile,
                              std::string_view lastText, std::string_view hoechstlastText, std::int32_t d,
                              std::string_view einheit) {
  Auswertung a;
  if (werte.Leer()) {
    a.zeigeErgebnisse = a.zeigeWertLoe = a.zeigeStandardAbw = Sichtbarkeit::verbergen;
    return a;
  }
  a.fehler = FehlerAbfangen([&] { Auswerten(werte, zeile, lastText, hoechstlastText, d, einheit, a); });
  if (a.fehler) a.zeigeErgebnisse = a.zeigeWertLoe = a.zeigeStandardAbw = Sichtbarkeit::unveraendert;
  return a;
}
