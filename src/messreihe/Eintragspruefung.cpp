#include "messreihe/Eintragspruefung.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/Eintragszeile.h"
#include "messreihe/MesswertUebernehmen.h"

namespace {

// The decimals of a fixed-point text as the take-over writes it: blanks, an optional minus, digits,
// and a point with the decimals after it. Absent for any other text (the exponent form of huge values).
std::optional<std::int32_t> FestkommaStellen(std::string_view text) {
  text = OhneRandblanks(text);
  if (text.starts_with('-')) text.remove_prefix(1);
  const auto punkt = text.find('.');
  const std::string_view ganz = text.substr(0, punkt);
  const std::string_view bruch =
      punkt == std::string_view::npos ? std::string_view{} : text.substr(punkt + 1);
  const auto ziffern = [](std::string_view s) {
    return std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
  };
  if (ganz.empty() || !ziffern(ganz) || !ziffern(bruch) || (punkt != std::string_view::npos && bruch.empty()))
    return std::nullopt;
  return static_cast<std::int32_t>(bruch.size());
}

// Numeric order of two fixed-point texts with the same decimals: < 0, 0, > 0. A negative zero (a
// small negative difference rounded to zero) sorts before zero, as the difference it comes from.
int Festkommavergleich(std::string_view a, std::string_view b) {
  a = OhneRandblanks(a);
  b = OhneRandblanks(b);
  const bool aNegativ = a.starts_with('-');
  const bool bNegativ = b.starts_with('-');
  if (aNegativ != bNegativ) return aNegativ ? -1 : 1;
  if (aNegativ) {
    a.remove_prefix(1);
    b.remove_prefix(1);
  }
  int betrag = a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : a.compare(b);
  betrag = betrag < 0 ? -1 : (betrag > 0 ? 1 : 0);
  return aNegativ ? -betrag : betrag;
}

// The doubles in their numeric order as unsigned numbers, so that a search can halve a range of them.
std::uint64_t Rang(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}
double AusRang(std::uint64_t rang) {
  return std::bit_cast<double>((rang >> 63) != 0 ? rang & ~(std::uint64_t{1} << 63) : ~rang);
}

// The least double in [von, bis] for which `erreicht` holds, where `erreicht` is false up to some
// double and true from there on; absent when it holds nowhere in the range.
template <class Bedingung>
std::optional<double> Kleinstes(double von, double bis, Bedingung erreicht) {
  std::uint64_t unten = Rang(von);
  std::uint64_t oben = Rang(bis);
  while (unten < oben) {
    const std::uint64_t mitte = unten + (oben - unten) / 2;
    if (erreicht(AusRang(mitte)))
      oben = mitte;
    else
      unten = mitte + 1;
  }
  const double kandidat = AusRang(unten);
  if (!erreicht(kandidat)) return std::nullopt;
  return kandidat;
}

// Whether some typed value gives exactly these two texts at d decimals against the load: the
// take-over's own texts of the doubles near the value, both of which grow with the typed value.
bool VonDieserLast(std::string_view wertText, std::string_view abweichungText, double last, std::int32_t d) {
  // Compared without the blanks that align them: a line written by hand may be aligned otherwise.
  wertText = OhneRandblanks(wertText);
  abweichungText = OhneRandblanks(abweichungText);
  const auto wertTextVon = [&](double v) { return ZahlAlsText(v, 0, d); };
  const auto abweichungVon = [&](double v) {
    return std::string(OhneRandblanks(Abweichungstext(v, last, d)));
  };
  const double wert = ZahlAusTextGetrimmt(wertText).wert;
  if (wertTextVon(wert) == wertText && abweichungVon(wert) == abweichungText) return true;  // typed as shown
  if (FestkommaStellen(abweichungText) != d) return false;

  // A typed value shown as wertText lies within half a unit of its last decimal.
  constexpr double kGroesste = std::numeric_limits<double>::max();
  const Extended einheit = ZehnerPotenz(1, -d);
  const double von = std::nextafter(
      std::max(Rechenmodus::AlsDouble(Rechenmodus::Differenz(wert, einheit)), -kGroesste), -kGroesste);
  const double bis = std::nextafter(
      std::min(Rechenmodus::AlsDouble(Rechenmodus::Summe(wert, einheit)), kGroesste), kGroesste);
  const auto erster =
      Kleinstes(von, bis, [&](double v) { return Festkommavergleich(wertTextVon(v), wertText) >= 0; });
  if (!erster || wertTextVon(*erster) != wertText) return false;
  const auto dahinter =
      Kleinstes(*erster, bis, [&](double v) { return Festkommavergleich(wertTextVon(v), wertText) > 0; });
  const double letzter = dahinter ? std::nextafter(*dahinter, -kGroesste) : bis;
  const auto passend = Kleinstes(
      *erster, letzter, [&](double v) { return Festkommavergleich(abweichungVon(v), abweichungText) >= 0; });
  return passend && abweichungVon(*passend) == abweichungText;
}

}  // namespace

AndereEinstellungen EintragPruefen(std::string_view zeile, std::string_view lastText, std::int32_t d,
                                   std::string_view einheit) {
  AndereEinstellungen andere;
  try {
    const std::string_view wertText = WertText(zeile);
    const double wert = ZahlAusTextGetrimmt(wertText).wert;
    andere.nachkommastellen = ZahlAlsText(wert, 10, d) != wertText;

    // value " " unit "     " deviation " " unit
    std::string_view rest = zeile.substr(wertText.size());
    const std::string mitte = " " + std::string(einheit) + "     ";
    const std::string ende = " " + std::string(einheit);
    if (!rest.starts_with(mitte) || !rest.ends_with(ende) || rest.size() < mitte.size() + ende.size()) {
      andere.einheit = true;
      return andere;
    }
    const std::string_view abweichung = rest.substr(mitte.size(), rest.size() - mitte.size() - ende.size());
    const double last = ZahlAusTextGetrimmt(lastText).wert;
    // Judged at the decimals the line was written with, so that a line of other decimals is named for
    // those alone.
    const std::optional<std::int32_t> zeilenStellen = FestkommaStellen(wertText);
    andere.last = !VonDieserLast(wertText, abweichung, last, zeilenStellen.value_or(d));
  } catch (const EMathError&) {
    // A value beyond the double range: nothing can be said about the settings it was taken under.
    return {};
  }
  return andere;
}
