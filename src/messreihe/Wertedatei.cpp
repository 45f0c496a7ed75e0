#include "messreihe/Wertedatei.h"

#include <algorithm>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "dateien/Textform.h"
#include "dateien/Zitat.h"
#include "messreihe/Ablehnungsgrund.h"
#include "messreihe/MesswertUebernehmen.h"

std::variant<Werteuebernahme, Reihendateifehler> WertedateiUebernehmen(std::string_view inhalt,
                                                                       std::string_view lastText,
                                                                       std::int32_t d,
                                                                       std::string_view einheit) {
  if (const auto fehler = TextformPruefen(inhalt))
    return Reihendateifehler{0, "Die Datei " + TextformGrund(*fehler)};
  if (inhalt.starts_with("\xEF\xBB\xBF")) inhalt.remove_prefix(3);
  Werteuebernahme uebernahme;
  // Room is made once for twice the file's lines: a long file would otherwise pass through twice its
  // lines' room while it grows, and the series goes on in the list the lines move into, so the first
  // value typed after a long file finds room instead of moving every line. Room not yet written (and
  // the share of blank and comment lines) takes no memory.
  uebernahme.zeilen.reserve(2 * (static_cast<std::size_t>(std::ranges::count(inhalt, '\n')) + 1));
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
        uebernahme.zeilen.push_back(*u.zeile);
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
