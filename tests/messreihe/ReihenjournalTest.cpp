// The journal read back: each record applied in turn, a record or a change cut short by a power loss
// and whatever follows an unreadable line left out, the saved marker followed by later changes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>

#include "messreihe/Reihenjournal.h"

namespace {

const std::string kKennung = "Dynamisches Wägen: Journal, Formatversion 1\n";

TEST(Reihenjournal, SaetzeErgebenDenStand) {
  const struct {
    const char* name;
    std::string saetze;
    std::vector<std::string> eintraege;
    bool ungesichert;
    bool abgerissen = false;
  } faelle[] = {
      {"leer", "", {}, true},
      {"angehängt", "+ a\n+ b\n+ c\n", {"a", "b", "c"}, true},
      {"eingefügt und gelöscht", "+ a\n+ c\n> 1 b\n- 0\n", {"b", "c"}, true},
      {"geleert", "+ a\n0\n+ b\n", {"b"}, true},
      {"gespeichert", "+ a\nG /tmp/x.messreihe\n", {"a"}, false},
      {"nach dem Speichern geändert", "+ a\nG /tmp/x.messreihe\n= Einheit: kg\n", {"a"}, true},
      {"letzter Satz abgeschnitten", "+ a\n+ b", {"a"}, true, true},
      {"unlesbarer Satz beendet das Lesen", "+ a\n- 7\n+ b\n", {"a"}, true},
      {"Zeilenumbruch im Text", "+ a\\nb\n", {"a\nb"}, true},
      {"Änderungen mit Marke", "+ a\n.\n+ b\n= Einheit: kg\n.\n", {"a", "b"}, true},
      {"Änderung ohne ihre Marke fehlt", "+ a\n.\n+ b\n= Einheit: kg\n", {"a"}, true, true},
      {"Marke abgeschnitten", "+ a\n.\n+ b\n.", {"a"}, true, true},
      {"gespeichert mit Marke", "+ a\n.\nG /tmp/x.messreihe\n.\n", {"a"}, false},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const auto stand = JournalLesen(kKennung + fall.saetze);
    ASSERT_TRUE(stand);
    EXPECT_EQ(stand->reihe.eintraege, fall.eintraege);
    EXPECT_EQ(stand->ungesichert, fall.ungesichert);
    EXPECT_EQ(stand->abgerissen, fall.abgerissen);
  }
  EXPECT_FALSE(JournalLesen("Dynamisches Wägen: Messreihe, Formatversion 1\n"));
}

TEST(Reihenjournal, GeschriebenVerdichtetUndGelesen) {
  const std::string ordner =
      (std::filesystem::temp_directory_path() / ("journaltest-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(ordner);
  auto angelegt = Reihenjournal::Anlegen(ordner);
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Reihenjournal>>(angelegt));
  Reihenjournal& j = *std::get<std::unique_ptr<Reihenjournal>>(angelegt);
  const auto lesen = [&] {
    std::ifstream datei(j.Pfad());
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return *JournalLesen(inhalt.str());
  };
  Journalstand start;
  start.reihe.Setzen("Einheit", "g");
  start.ungesichert = true;
  ASSERT_FALSE(j.Verdichten(start));
  j.Anhaengen("x");
  j.Einfuegen(0, "w");
  j.Setzen("Einheit", " k\\g");
  ASSERT_FALSE(j.Schreiben());
  ASSERT_FALSE(j.Synchronisieren());
  Journalstand stand = lesen();
  EXPECT_EQ(stand.reihe.eintraege, (std::vector<std::string>{"w", "x"}));
  EXPECT_EQ(stand.reihe.Feld("Einheit"), " k\\g");
  EXPECT_TRUE(j.HatUngesicherteWerte());
  ASSERT_FALSE(j.Verdichten(stand));
  EXPECT_EQ(lesen().reihe.eintraege, stand.reihe.eintraege);
  j.Gespeichert("/tmp/r.messreihe");
  ASSERT_FALSE(j.Schreiben());
  EXPECT_FALSE(lesen().ungesichert);
  const std::string pfad = j.Pfad();
  j.Beenden();  // saved: nothing is left behind
  EXPECT_FALSE(std::filesystem::exists(pfad));
  std::filesystem::remove_all(ordner);
}

}  // namespace

#ifdef _WIN32
// Sets the time of the last write; Windows counts it in steps of 100 ns since 1601.
static bool ZeitSetzen(const std::string& pfad, long long sekunden, long nano) {
  const HANDLE datei = CreateFileA(pfad.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
  if (datei == INVALID_HANDLE_VALUE) return false;
  const unsigned long long schritte = 116444736000000000ULL + sekunden * 10'000'000ULL + nano / 100;
  FILETIME zeit{static_cast<DWORD>(schritte), static_cast<DWORD>(schritte >> 32)};
  const bool gesetzt = SetFileTime(datei, nullptr, nullptr, &zeit);
  CloseHandle(datei);
  return gesetzt;
}
#endif

// Two windows that died within one second: the journal changed last is offered first, told apart by
// the fractions of a second the file system keeps.
TEST(Reihenjournal, NeuestesZuerstAuchInDerselbenSekunde) {
  const struct {
    long nanoA, nanoB;
    std::size_t werteZuerst;  // the values of the journal that must come first
  } faelle[] = {{100'000'000, 900'000'000, 2}, {900'000'000, 100'000'000, 1}, {500'000'001, 500'000'000, 1}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(std::to_string(fall.nanoA) + " " + std::to_string(fall.nanoB));
#ifdef _WIN32
    // Windows keeps file times in steps of 100 ns: a difference of 1 ns cannot be made there.
    if (fall.nanoA / 100 == fall.nanoB / 100) continue;
#endif
    const std::string ordner =
        (std::filesystem::temp_directory_path() / ("journalzeit-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(ordner);
    const std::pair<std::string, long> journale[] = {{"reihe-1-0.journal", fall.nanoA},
                                                     {"reihe-2-0.journal", fall.nanoB}};
    std::string saetze = kKennung;
    for (const auto& [name, nano] : journale) {
      saetze += "+ " + name + "\n";  // the first holds one value, the second two
      const std::string pfad = ordner + "/" + name;
      std::ofstream(pfad, std::ios::binary) << saetze;
#ifdef _WIN32
      ASSERT_TRUE(ZeitSetzen(pfad, 1'800'000'000, nano));
#else
      const timespec zeiten[2] = {{1'800'000'000, nano}, {1'800'000'000, nano}};
      ASSERT_EQ(utimensat(AT_FDCWD, pfad.c_str(), zeiten, 0), 0);
#endif
    }
    {
      VerwaisteJournale verwaist(ordner);
      ASSERT_EQ(verwaist.Liste().size(), 2u);
      EXPECT_EQ(verwaist.Liste().front().stand.reihe.eintraege.size(), fall.werteZuerst);
    }
    std::filesystem::remove_all(ordner);
  }
}
