#include "messreihe/Ablehnungsgrund.h"

#include <charconv>
#include <cmath>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

std::string Ablehnungsgrund(std::string_view messwertText) {
  try {
    return Ablehnungsgrund(messwertText, ZahlAusTextGetrimmt(messwertText));
  } catch (const EMathError& e) {
    return FehlerberichtText(e.what());
  }
}

std::string Ablehnungsgrund(std::string_view messwertText, const ZahlAusTextErgebnis& zahl) {
  if (zahl.fehlerstelle != 0) {
    const auto stelle = static_cast<std::size_t>(zahl.fehlerstelle);
    if (stelle > TrimRechts(messwertText).size()) return "keine Zahl (unvollständig)";
    // Only ASCII is accepted before the error, so the byte position is the character position.
    char puffer[24];
    const std::string position(puffer, std::to_chars(puffer, puffer + sizeof puffer, zahl.fehlerstelle).ptr);
    return "keine Zahl (Zeichen " + position + " passt nicht)";
  }
  if (!(zahl.wert > 0)) return "nicht größer als 0";
  // The window would take it over as "+Inf", which reads back as 0: the value would be lost.
  if (std::isinf(zahl.wert)) return "unendlich groß";
  return {};
}
