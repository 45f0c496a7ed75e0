#include "messreihe-auswerten/Messreihe.h"

#include <cmath>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "dateien/Zitat.h"
#include "messreihe/MesswertUebernehmen.h"

std::string Ablehnungsgrund(std::string_view messwertText) {
  try {
    const ZahlAusTextErgebnis zahl = ZahlAusTextGetrimmt(messwertText);
    if (zahl.fehlerstelle != 0) {
      const auto stelle = static_cast<std::size_t>(zahl.fehlerstelle);
      if (stelle > TrimRechts(messwertText).size()) return "keine Zahl (unvollständig)";
      // Only ASCII is accepted before the error, so the byte position is the character position.
      return "keine Zahl (Zeichen " + NummerAlsText(zahl.fehlerstelle) + " passt nicht)";
    }
    if (!(zahl.wert > 0)) return "nicht größer als 0";
    // The window would take it over as "+Inf", which reads back as 0: the value would be lost.
    if (std::isinf(zahl.wert)) return "unendlich groß";
    return {};
  } catch (const EMathError& e) {
    return FehlerberichtText(e.what());
  }
}

Messreihe MessreiheUebernehmen(Messwertzeilen& eingabe, std::string_view dateiname, const Aufruf& aufruf) {
  Messreihe reihe;
  for (Eingabezeile e; eingabe.Naechste(e);) {
    std::string grund =
        e.zuLang ? "länger als " + NummerAlsText(kZeilenGrenze) + " Bytes" : Ablehnungsgrund(e.text);
    if (grund.empty()) {
      Uebernahme u = MesswertUebernehmen(e.text, aufruf.lastText, aufruf.nachkommastellen, aufruf.einheit);
      if (!u.fehler) {
        reihe.zeilen.push_back(std::move(*u.zeile));
        continue;
      }
      grund = FehlerberichtText(Meldung(*u.fehler));
    }
    if (++reihe.fehlerAnzahl > kGemeldeteFehler) continue;
    reihe.fehler.push_back(std::string(dateiname) + ", Zeile " +
                           NummerAlsText(static_cast<long long>(e.nummer)) + ": „" + Zitat(e.text) +
                           "“: " + grund);
  }
  return reihe;
}
