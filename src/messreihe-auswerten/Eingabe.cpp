#include "messreihe-auswerten/Eingabe.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

// The system's error texts come from the C library in the process locale, which the program never
// sets; the usual causes are worded here in German instead.
std::string Ursache(int fehlernummer) {
  switch (fehlernummer) {
    case ENOENT:
      return "Datei nicht gefunden";
    case EACCES:
    case EPERM:
      return "keine Leseberechtigung";
    case EISDIR:
      return "ist ein Verzeichnis";
    default:
      return "Lesefehler (errno " + NummerAlsText(fehlernummer) + ")";
  }
}

bool AllesLesen(std::FILE* datei, std::string& inhalt) {
  char puffer[1 << 16];
  for (;;) {
    const std::size_t gelesen = std::fread(puffer, 1, sizeof puffer, datei);
    inhalt.append(puffer, gelesen);
    if (gelesen < sizeof puffer) return std::ferror(datei) == 0;
  }
}

}  // namespace

std::variant<Eingabedatei, Lesefehler> EingabeLesen(const std::string& pfad) {
  Eingabedatei eingabe;
  if (pfad == "-") {
    eingabe.name = "Standardeingabe";
    if (!AllesLesen(stdin, eingabe.inhalt))
      return Lesefehler{"Die Standardeingabe kann nicht gelesen werden: " + Ursache(errno)};
    return eingabe;
  }
  eingabe.name = pfad;
  errno = 0;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> datei(std::fopen(pfad.c_str(), "rb"), &std::fclose);
  if (!datei) return Lesefehler{"Die Datei „" + pfad + "“ kann nicht gelesen werden: " + Ursache(errno)};
  // A directory opens on Linux and fails only at the first read.
  if (!AllesLesen(datei.get(), eingabe.inhalt))
    return Lesefehler{"Die Datei „" + pfad + "“ kann nicht gelesen werden: " + Ursache(errno)};
  return eingabe;
}

std::vector<Eingabezeile> Messwertzeilen(std::string_view inhalt) {
  std::vector<Eingabezeile> zeilen;
  if (inhalt.starts_with("\xEF\xBB\xBF")) inhalt.remove_prefix(3);
  std::size_t nummer = 0;
  while (!inhalt.empty()) {
    const std::size_t ende = inhalt.find('\n');
    std::string_view zeile = inhalt.substr(0, ende);
    inhalt.remove_prefix(ende == std::string_view::npos ? inhalt.size() : ende + 1);
    ++nummer;
    if (zeile.ends_with('\r')) zeile.remove_suffix(1);
    const std::size_t erstes = zeile.find_first_not_of(' ');
    if (erstes == std::string_view::npos || zeile[erstes] == '#') continue;
    zeilen.push_back({nummer, zeile});
  }
  return zeilen;
}
