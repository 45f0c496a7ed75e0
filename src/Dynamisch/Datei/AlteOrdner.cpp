#include "Dynamisch/Datei/AlteOrdner.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <variant>

#include "dateien/AtomareDatei.h"
#include "dateien/Benutzerordner.h"
#include "dateien/DateiLesen.h"
#include "dateien/Systemursache.h"
#include "dateien/Zitat.h"
#include "messreihe/Reihenjournal.h"
#include "pruefung/Berichtsjournal.h"

namespace fs = std::filesystem;

namespace {

enum class Ergebnis { verschoben, besetzt, fehlgeschlagen };

struct Umzug {
  Ergebnis ergebnis;
  std::string grund = {};  // with fehlgeschlagen
  int fehler = 0;          // errno, with fehlgeschlagen
};

Umzug Fehlschlag(int fehler) { return {Ergebnis::fehlgeschlagen, Systemursache(fehler), fehler}; }

// `von` under the name `nach`, which must be free: link() never replaces a file.
Umzug Verlinken(const std::string& von, const std::string& nach) {
  if (::link(von.c_str(), nach.c_str()) != 0)
    return errno == EEXIST ? Umzug{Ergebnis::besetzt} : Fehlschlag(errno);
  OrdnerSynchronisieren(fs::path(nach).parent_path().string());
  return {Ergebnis::verschoben};
}

// Across file systems, or where there are no hard links: a synced copy beside the target first.
Umzug Kopieren(const std::string& von, const std::string& nach) {
  if (fs::exists(nach)) return {Ergebnis::besetzt};
  auto inhalt = DateiLesen(von);
  if (auto* f = std::get_if<Lesefehlschlag>(&inhalt)) return {Ergebnis::fehlgeschlagen, f->grund};
  const std::string kopie = nach + ".umzug";
  if (auto f = AtomarSpeichern(kopie, std::get<std::string>(inhalt)))
    return {Ergebnis::fehlgeschlagen, f->grund};
  const Umzug umzug = Verlinken(kopie, nach);
  ::unlink(kopie.c_str());
  return umzug;
}

Umzug Verschieben(const std::string& von, const std::string& nach) {
  Umzug umzug = Verlinken(von, nach);
  if (umzug.fehler == EXDEV || umzug.fehler == EPERM || umzug.fehler == ENOTSUP) umzug = Kopieren(von, nach);
  if (umzug.ergebnis != Ergebnis::verschoben) return umzug;
  if (::unlink(von.c_str()) != 0) {  // the file stays where it was, and only there
    const Umzug fehlschlag = Fehlschlag(errno);
    ::unlink(nach.c_str());
    return fehlschlag;
  }
  OrdnerSynchronisieren(fs::path(von).parent_path().string());
  return umzug;
}

// "reihe-7-0.journal", then "reihe-7-0-2.journal", "reihe-7-0-3.journal", …
std::string Name(const fs::path& name, int nummer) {
  if (nummer < 2) return name.string();
  return name.stem().string() + "-" + std::to_string(nummer) + name.extension().string();
}

// Moves the file into `ordner` under its own name or the next free one.
Umzug InOrdnerVerschieben(const fs::path& datei, const fs::path& ordner) {
  for (int nummer = 1; nummer < 1000; ++nummer) {
    const Umzug umzug = Verschieben(datei.string(), (ordner / Name(datei.filename(), nummer)).string());
    if (umzug.ergebnis != Ergebnis::besetzt) return umzug;
  }
  return {Ergebnis::fehlgeschlagen, "kein Name frei"};
}

std::string Angabe(const fs::path& pfad) { return "„" + Zitat(pfad.string(), 200) + "“"; }

// "1 Sicherung ist", "3 Sicherungen sind".
std::string Sicherungen(std::size_t anzahl, const char* einzahl, const char* mehrzahl) {
  return std::to_string(anzahl) +
         (anzahl == 1 ? " Sicherung " + std::string(einzahl) : " Sicherungen " + std::string(mehrzahl));
}

// The entries of a folder, read before any of them moves.
std::vector<fs::directory_entry> Eintraege(const fs::path& ordner) {
  std::error_code fehler;
  std::vector<fs::directory_entry> eintraege;
  for (const auto& eintrag : fs::directory_iterator(ordner, fehler)) eintraege.push_back(eintrag);
  return eintraege;
}

struct Journalart {
  std::string_view endung, sperrEndung;
};
constexpr Journalart kJournalarten[] = {{kJournalEndung, kJournalSperrEndung},
                                        {kBerichtsjournalEndung, kBerichtsjournalSperrEndung}};

struct Umzugsbericht {
  std::vector<std::string> zeilen;
  std::size_t verschoben = 0, belegt = 0;

  void Fehler(const fs::path& datei, const std::string& grund) {
    zeilen.push_back(Angabe(datei) + " bleibt, wo es ist: " + grund);
  }
};

// The journals of `alt` (which no running window holds) and the discarded ones in its verworfen/.
void SicherungenUmziehen(const fs::path& alt, const fs::path& neu, Umzugsbericht& bericht) {
  std::error_code fehler;
  fs::create_directories(neu / "verworfen", fehler);
  if (fehler) return bericht.Fehler(alt, Systemursache(fehler.value()));
  for (const auto& eintrag : Eintraege(alt)) {
    const fs::path datei = eintrag.path();
    const std::string name = datei.filename().string();
    for (const Journalart& art : kJournalarten) {
      if (!name.ends_with(art.endung) || !eintrag.is_regular_file(fehler)) continue;
      const std::string sperre =
          (alt / name.substr(0, name.size() - art.endung.size())).string() + std::string(art.sperrEndung);
      const int fd = JournalSperren(sperre, O_RDWR | O_CREAT);
      if (fd < 0) {  // its window is running and writes it there
        ++bericht.belegt;
        continue;
      }
      const Umzug umzug = InOrdnerVerschieben(datei, neu);
      if (umzug.ergebnis == Ergebnis::verschoben) {
        ++bericht.verschoben;
        ::unlink(sperre.c_str());
      } else {
        bericht.Fehler(datei, umzug.grund);
      }
      ::close(fd);
    }
  }
  // Locks left without their journal by a window gone before it wrote one.
  for (const auto& eintrag : Eintraege(alt))
    for (const Journalart& art : kJournalarten)
      if (const std::string sperre = eintrag.path().string(); sperre.ends_with(art.sperrEndung))
        if (const int fd = JournalSperren(sperre, O_RDWR); fd >= 0) {
          ::unlink(sperre.c_str());
          ::close(fd);
        }
  for (const auto& eintrag : Eintraege(alt / "verworfen")) {
    if (!eintrag.is_regular_file(fehler)) continue;
    const Umzug umzug = InOrdnerVerschieben(eintrag.path(), neu / "verworfen");
    if (umzug.ergebnis == Ergebnis::verschoben)
      ++bericht.verschoben;
    else
      bericht.Fehler(eintrag.path(), umzug.grund);
  }
}

}  // namespace

std::vector<std::string> AlteOrdnerUmziehen() {
  Umzugsbericht bericht;
  std::error_code fehler;

  const std::string konfiguration = Basisordner("XDG_CONFIG_HOME", ".config");
  const fs::path alteEinstellungen = fs::path(konfiguration) / "Unknown Organization" / "Dynamisch.conf";
  if (!konfiguration.empty() && fs::is_regular_file(alteEinstellungen, fehler)) {
    const fs::path neu = Einstellungsdatei();
    fs::create_directories(neu.parent_path(), fehler);
    const Umzug umzug = Verschieben(alteEinstellungen.string(), neu.string());
    if (umzug.ergebnis == Ergebnis::verschoben)
      bericht.zeilen.push_back("Die Einstellungen sind jetzt in " + Angabe(neu) + " (bisher " +
                               Angabe(alteEinstellungen) + ").");
    else if (umzug.ergebnis == Ergebnis::fehlgeschlagen)
      bericht.Fehler(alteEinstellungen, umzug.grund);
    ::rmdir(alteEinstellungen.parent_path().c_str());  // only when empty
  }

  const std::string daten = Basisordner("XDG_DATA_HOME", ".local/share");
  const fs::path alteSicherung = fs::path(daten) / "Dynamisch" / "Sicherung";
  if (!daten.empty() && fs::is_directory(alteSicherung, fehler)) {
    const fs::path neu = Sicherungsordnerpfad();
    SicherungenUmziehen(alteSicherung, neu, bericht);
    if (bericht.verschoben > 0)
      bericht.zeilen.push_back(Sicherungen(bericht.verschoben, "ist", "sind") + " jetzt in " + Angabe(neu) +
                               " (bisher " + Angabe(alteSicherung) + ").");
    if (bericht.belegt > 0)
      bericht.zeilen.push_back(
          Sicherungen(bericht.belegt, "bleibt", "bleiben") + " in " + Angabe(alteSicherung) +
          ", solange das Fenster läuft, das sie schreibt; sie folgen bei einem späteren Start.");
    // The old folders go once they are empty; rmdir() leaves a symbolic link to a folder alone, which
    // fs::remove would take away with whatever still lies behind it.
    for (const fs::path& ordner : {alteSicherung / "verworfen", alteSicherung, alteSicherung.parent_path()})
      ::rmdir(ordner.c_str());
  }
  return bericht.zeilen;
}
