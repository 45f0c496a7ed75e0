#include "messreihe-auswerten/Messreihe.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/MesswertUebernehmen.h"

namespace {

constexpr std::size_t kMerkerplaetze = 1 << 16;
constexpr std::size_t kKeine = static_cast<std::size_t>(-1);

}  // namespace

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

Messreihe MessreiheUebernehmen(std::string_view inhalt, std::string_view dateiname, const Aufruf& aufruf) {
  // The take-over depends on nothing but the text once load, decimals and unit are fixed, and a
  // logger repeats its indications: a small table remembers the entry line of recent texts.
  struct Merker {
    std::string_view text;
    std::size_t zeile = kKeine;
  };
  std::vector<Merker> merker(kMerkerplaetze);

  Messreihe reihe;
  reihe.zeilen.reserve(static_cast<std::size_t>(std::count(inhalt.begin(), inhalt.end(), '\n')) + 1);
  Messwertzeilen zeilen(inhalt);
  for (Eingabezeile e{}; zeilen.Naechste(e);) {
    Merker& m = merker[std::hash<std::string_view>{}(e.text) % kMerkerplaetze];
    if (m.zeile != kKeine && m.text == e.text) {
      reihe.zeilen.push_back(reihe.zeilen[m.zeile]);
      continue;
    }
    std::string grund = Ablehnungsgrund(e.text);
    if (grund.empty()) {
      Uebernahme u = MesswertUebernehmen(e.text, aufruf.lastText, aufruf.nachkommastellen, aufruf.einheit);
      if (!u.fehler) {
        m = {e.text, reihe.zeilen.size()};
        reihe.zeilen.push_back(std::move(*u.zeile));
        continue;
      }
      grund = FehlerberichtText(Meldung(*u.fehler));
    }
    reihe.fehler.push_back(std::string(dateiname) + ", Zeile " +
                           NummerAlsText(static_cast<long long>(e.nummer)) + ": „" + std::string(e.text) +
                           "“: " + grund);
  }
  return reihe;
}
