#include "messreihe-auswerten/Eingabe.h"

#include <sys/stat.h>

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
  struct stat info {};
  if (fstat(fileno(datei), &info) == 0 && S_ISREG(info.st_mode))
    inhalt.reserve(static_cast<std::size_t>(info.st_size));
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

Messwertzeilen::Messwertzeilen(std::string_view inhalt) : rest_(inhalt) {
  if (rest_.starts_with("\xEF\xBB\xBF")) rest_.remove_prefix(3);
}

bool Messwertzeilen::Naechste(Eingabezeile& zeile) {
  while (!rest_.empty()) {
    const std::size_t ende = rest_.find('\n');
    std::string_view text = rest_.substr(0, ende);
    rest_.remove_prefix(ende == std::string_view::npos ? rest_.size() : ende + 1);
    ++nummer_;
    if (text.ends_with('\r')) text.remove_suffix(1);
    const std::size_t erstes = text.find_first_not_of(' ');
    if (erstes == std::string_view::npos || text[erstes] == '#') continue;
    zeile = {nummer_, text};
    return true;
  }
  return false;
}
