#include "messreihe/Eintragszeile.h"

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

std::string_view WertText(std::string_view zeile) {
  // A value text is right-aligned and holds no blank after its first digit or sign, so it ends at
  // the first blank after the leading ones.
  const auto anfang = zeile.find_first_not_of(' ');
  if (anfang == std::string_view::npos) return zeile;
  const auto ende = zeile.find(' ', anfang);
  return zeile.substr(0, ende);
}

double WertAusZeile(std::string_view zeile) { return ZahlAusTextGetrimmt(WertText(zeile)).wert; }

std::string WertAusschnitt(std::string_view zeile) {
  std::string_view wert = WertText(zeile);
  if (!wert.empty() && wert.front() == ' ') wert.remove_prefix(1);
  std::string ausschnitt(wert);
  ausschnitt += ' ';
  return ausschnitt;
}
