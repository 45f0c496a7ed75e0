#include "messreihe/Eintragspruefung.h"

#include <cmath>
#include <string>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/Eintragszeile.h"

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
    rest = rest.substr(mitte.size(), rest.size() - mitte.size() - ende.size());
    const ZahlAusTextErgebnis abweichung = ZahlAusTextGetrimmt(rest);
    const double last = ZahlAusTextGetrimmt(lastText).wert;
    // Two roundings to d decimals; the margin covers the binary representation of the texts.
    const long double spielraum = std::pow(10.0L, -static_cast<long double>(d)) * (1 + 1e-9L);
    andere.last = abweichung.fehlerstelle != 0 ||
                  std::fabs(static_cast<long double>(abweichung.wert) -
                            (static_cast<long double>(wert) - static_cast<long double>(last))) > spielraum;
  } catch (const EMathError&) {
    // A value beyond the double range: nothing can be said about the settings it was taken under.
    return {};
  }
  return andere;
}
