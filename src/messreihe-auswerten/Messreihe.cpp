#include "messreihe-auswerten/Messreihe.h"

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "dateien/Zitat.h"
#include "messreihe/Ablehnungsgrund.h"
#include "messreihe/MesswertUebernehmen.h"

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
