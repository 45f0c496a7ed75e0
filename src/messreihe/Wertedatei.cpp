#include "messreihe/Wertedatei.h"

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "dateien/Textform.h"
#include "dateien/Zitat.h"
#include "messreihe/Ablehnungsgrund.h"
#include "messreihe/MesswertUebernehmen.h"

namespace {

// The lines that may hold a value (neither blank nor a comment): room for the entry lines is made
// once, since a long file would otherwise pass through twice its lines' room while it grows.
std::size_t Wertzeilen(std::string_view inhalt) {
  std::size_t anzahl = 0;
  while (!inhalt.empty()) {
    const std::size_t ende = inhalt.find('\n');
    const std::string_view zeile = inhalt.substr(0, ende);
    inhalt.remove_prefix(ende == std::string_view::npos ? inhalt.size() : ende + 1);
    const std::size_t erstes = zeile.find_first_not_of(" \t\r");
    if (erstes != std::string_view::npos && zeile[erstes] != '#') ++anzahl;
  }
  return anzahl;
}

}  // namespace

std::variant<Werteuebernahme, Reihendateifehler> WertedateiUebernehmen(std::string_view inhalt,
                                                                       std::string_view lastText,
                                                                       std::int32_t d,
                                                                       std::string_view einheit) {
  if (const auto fehler = TextformPruefen(inhalt))
    return Reihendateifehler{0, "Die Datei " + TextformGrund(*fehler)};
  if (inhalt.starts_with("\xEF\xBB\xBF")) inhalt.remove_prefix(3);
  Werteuebernahme uebernahme;
  // Room for as many lines again: the series goes on in the list the lines move into, and the first
  // value typed after a long file then finds room instead of moving every line. Room not yet written
  // takes no memory.
  uebernahme.zeilen.reserve(2 * Wertzeilen(inhalt));
  std::size_t nummer = 0;
  while (!inhalt.empty()) {
    const std::size_t ende = inhalt.find('\n');
    std::string_view zeile = inhalt.substr(0, ende);
    inhalt.remove_prefix(ende == std::string_view::npos ? inhalt.size() : ende + 1);
    ++nummer;
    if (zeile.ends_with('\r')) zeile.remove_suffix(1);
    if (zeile.size() > kWertzeilenGrenze)
      return Reihendateifehler{nummer, "Die Zeile ist länger als 1000 Bytes."};
    const std::size_t erstes = zeile.find_first_not_of(" \t");
    if (erstes == std::string_view::npos || zeile[erstes] == '#') continue;
    std::string grund = Ablehnungsgrund(zeile);
    if (grund.empty()) {
      Uebernahme u = MesswertUebernehmen(zeile, lastText, d, einheit);
      if (!u.fehler) {
        uebernahme.zeilen.push_back(std::move(*u.zeile));
        uebernahme.messwertText = std::move(*u.messwertText);
        continue;
      }
      grund = FehlerberichtText(Meldung(*u.fehler));
    }
    return Reihendateifehler{nummer, "„" + Zitat(zeile) + "“: " + grund};
  }
  if (uebernahme.zeilen.empty()) return Reihendateifehler{0, "Die Datei enthält keinen Messwert."};
  return uebernahme;
}
