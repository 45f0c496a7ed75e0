#include "pruefung/Dateikennung.h"

#include <algorithm>

#include "dateien/Zitat.h"
#include "messreihe/Reihendatei.h"
#include "messreihe/Reihenjournal.h"
#include "pruefung/Pruefberichtsdatei.h"

namespace {

struct Dateiart {
  std::string_view kennung;  // the first line up to its version
  const char* was;
};

// A journal of another version is no journal this program knows: only its start counts.
constexpr std::string_view kJournalAnfang = kJournalKennung.substr(0, kJournalKennung.find_last_of(' ') + 1);

constexpr Dateiart kArten[] = {{kReihendateiKennung, "einer Messreihen-Datei"},
                               {kPruefberichtKennung, "eines Prüfberichts"},
                               {kJournalAnfang, "eines Journals"}};

std::size_t Abweichungen(std::string_view zeile, std::string_view kennung) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < kennung.size(); ++i) n += zeile[i] != kennung[i];
  return n;
}

}  // namespace

std::optional<std::string> BeschaedigteKennung(std::string_view anfang) {
  if (anfang.starts_with("\xEF\xBB\xBF")) anfang.remove_prefix(3);
  const std::string_view zeile = anfang.substr(0, anfang.find('\n'));
  for (const Dateiart& art : kArten) {
    if (zeile.size() < art.kennung.size() || Abweichungen(zeile, art.kennung) != 1) continue;
    return "Die erste Zeile ist beschädigt: „" + Zitat(zeile) + "“ gleicht bis auf ein Byte dem Anfang " +
           art.was + " („" + std::string(art.kennung) + "…“).";
  }
  return std::nullopt;
}
