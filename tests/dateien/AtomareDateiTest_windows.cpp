// Saving all or nothing on Windows: the same promises as on POSIX (old file kept, nothing left
// behind), with Windows' own ways to fail: a full disk, a file held open by another program, the
// device names that exist in every folder.

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "dateien/AtomareDatei.h"

namespace {

namespace fs = std::filesystem;

// kAlt and kNeu differ in content and length, so a target holding a mixture or only part of the
// new text equals neither of them.
const std::string kAlt = "alter Inhalt";
const std::string kNeu = std::string(100'000, 'n');

// Paths are UTF-8 in the file layer; std::filesystem takes them as such only from char8_t.
fs::path Pfad(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }
// The way back from Pfad: the char8_t bytes are copied unchanged into a std::string, so that names
// read from the folder can be compared with plain literals.
std::string Utf8(const fs::path& pfad) {
  const std::u8string text = pfad.u8string();
  return std::string(text.begin(), text.end());
}

// A temporary folder of its own for each test. The constructor creates it and the destructor
// deletes it with its content, so every handle into it must be closed before the object goes out
// of scope.
class Ordner {
 public:
  Ordner() {
    // Windows reuses process numbers soon: a folder that exists already belongs to another test.
    static std::atomic<unsigned> zaehler{0};
    // create_directory returns false for a folder that exists already, and the loop then tries the
    // next number: if atomar-1234-0 is there, atomar-1234-1 follows. Other failures throw and so
    // end the loop.
    do {
      pfad_ = fs::temp_directory_path() /
              ("atomar-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(zaehler++));
    } while (!fs::create_directory(pfad_));
  }
  ~Ordner() {
    // Windows removes no write-protected file.
    std::error_code ignoriert;
    // The attributes go back to normal before remove_all, or the file of the case
    // Schreibgeschuetzt would keep the folder alive. Only files directly in the folder are
    // covered, so a test that write-protects something deeper has to undo that itself.
    for (const auto& e : fs::directory_iterator(pfad_, ignoriert))
      SetFileAttributesW(e.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    // The overload with an error_code reports a failed removal there instead of throwing out of
    // the destructor.
    fs::remove_all(pfad_, ignoriert);
  }
  std::string operator/(const std::string& name) const { return Utf8(pfad_) + "/" + name; }
  // Lists the names directly in the folder, without descending. A temporary file left beside the
  // target therefore shows up as one name too many.
  std::set<std::string> Namen() const {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(pfad_)) namen.insert(Utf8(e.path().filename()));
    return namen;
  }

 private:
  fs::path pfad_;
};

// Binary mode keeps LF from becoming CR LF. The stream is a temporary object and closes at the end
// of the statement, so no handle of the test is open when the code under test starts.
void Anlegen(const std::string& pfad, const std::string& inhalt) {
  std::ofstream(Pfad(pfad), std::ios::binary) << inhalt;
}

// Reads the bytes untranslated. A file that cannot be opened gives an empty string, which differs
// from kAlt and kNeu, so a lost target fails the comparison.
std::string Inhalt(const std::string& pfad) {
  std::ifstream datei(Pfad(pfad), std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

// Injected failures, one system call each.
bool SchreibenVoll(void*, const void*, unsigned long, unsigned long*) {
  SetLastError(ERROR_DISK_FULL);
  return false;
}
// Carries the state of ErstHalbDannVoll from call to call. The test sets it to 0 before each case,
// since otherwise a repeated run would already fail at its first write.
int geschriebeneAufrufe = 0;
bool ErstHalbDannVoll(void* datei, const void* daten, unsigned long n, unsigned long* geschrieben) {
  // The first call really writes, but only half, and reports success: of 100000 bytes offered,
  // 50000 reach the file. The caller has to notice the short count and go on with the rest, and
  // the next call then finds the disk full with part of the data already written.
  if (geschriebeneAufrufe++ == 0) return WriteFile(datei, daten, n / 2, geschrieben, nullptr);
  SetLastError(ERROR_HANDLE_DISK_FULL);
  return false;
}
// Success with 0 bytes written. A loop that looks only at the return value would offer the same
// bytes forever; the case expects this to be reported as a full disk.
bool SchreibenNimmtNichts(void*, const void*, unsigned long, unsigned long* geschrieben) {
  *geschrieben = 0;
  return true;
}
bool SyncEingabeAusgabefehler(void*) {
  SetLastError(ERROR_IO_DEVICE);
  return false;
}
// A network drive reports a lost write at the close, after the handle is gone.
bool SchliessenMeldetVerlust(void* datei) {
  // The handle is really closed, because an open one could block deleting the temporary file. The
  // error code is set afterwards, so that CloseHandle cannot overwrite it.
  CloseHandle(datei);
  SetLastError(ERROR_NETNAME_DELETED);
  return false;
}
// Fails at the last step, when the new content is already complete under its temporary name and
// only the replacement of the target is outstanding.
bool UmbenennenVerweigert(const wchar_t*, const wchar_t*) {
  SetLastError(ERROR_ACCESS_DENIED);
  return false;
}

// One row of the failure table: stoeren swaps a single entry of the default Dateiaufrufe, and all
// other calls keep working as usual.
struct Stoerfall {
  const char* name;
  std::function<void(Dateiaufrufe&)> stoeren;
  // The complete message; it is compared as a whole, so a change of wording has to be repeated
  // here.
  const char* grund;
};

// GoogleTest finds this overload by the argument type and shows the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const Stoerfall& f, std::ostream* os) { *os << f.name; }

class FehlschlagendeSchritte : public testing::TestWithParam<Stoerfall> {};

TEST_P(FehlschlagendeSchritte, AlteDateiBleibtUndNichtsBleibtLiegen) {
  const Ordner ordner;
  const std::string ziel = ordner / "reihe.txt";
  Anlegen(ziel, kAlt);
  geschriebeneAufrufe = 0;

  Dateiaufrufe aufrufe;
  GetParam().stoeren(aufrufe);
  AtomareDatei datei(ziel, aufrufe);
  // Opening must succeed in every case, since the injected failures concern later steps only.
  ASSERT_EQ(datei.Oeffnen(), std::nullopt);
  // The steps run in their required order and stop at the first error. Which of the three reports
  // it is left open; only the reason and the state of the folder count.
  std::optional<Speicherfehler> fehler = datei.Schreiben(kNeu);
  if (!fehler) fehler = datei.Fertigstellen();
  if (!fehler) fehler = datei.Uebernehmen();

  ASSERT_TRUE(fehler.has_value());
  EXPECT_EQ(fehler->grund, GetParam().grund);
  EXPECT_EQ(Inhalt(ziel), kAlt);
  // datei is still alive here, so the temporary file must have gone with the failure itself and
  // not only with the destructor.
  EXPECT_EQ(ordner.Namen(), std::set<std::string>{"reihe.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Schritte, FehlschlagendeSchritte,
    testing::Values(
        Stoerfall{"ErsterSchreibaufruf", [](Dateiaufrufe& a) { a.schreiben = SchreibenVoll; },
                  "Auf dem Datenträger ist kein Platz mehr."},
        Stoerfall{"ZweiterSchreibaufruf", [](Dateiaufrufe& a) { a.schreiben = ErstHalbDannVoll; },
                  "Auf dem Datenträger ist kein Platz mehr."},
        Stoerfall{"SchreibenOhneFortschritt", [](Dateiaufrufe& a) { a.schreiben = SchreibenNimmtNichts; },
                  "Auf dem Datenträger ist kein Platz mehr."},
        Stoerfall{"Flush", [](Dateiaufrufe& a) { a.synchronisieren = SyncEingabeAusgabefehler; },
                  "Ein-/Ausgabefehler des Datenträgers."},
        Stoerfall{"Schliessen", [](Dateiaufrufe& a) { a.schliessen = SchliessenMeldetVerlust; },
                  "Die Verbindung zum Netzwerklaufwerk ist abgebrochen."},
        Stoerfall{"Ersetzen", [](Dateiaufrufe& a) { a.umbenennen = UmbenennenVerweigert; },
                  "Die fertige Datei konnte nicht an ihren Platz gebracht werden. Keine Berechtigung."}),
    [](const testing::TestParamInfo<Stoerfall>& info) { return std::string(info.param.name); });

// One row of the target table. vorbereiten runs inside the test, because the folder and hence the
// path do not exist when the table is built.
struct Zielfall {
  const char* name;
  // Prepares the folder and returns the path to save to.
  std::function<std::string(const Ordner&)> vorbereiten;
  // Only a part of the message, searched for within the reason.
  const char* grund;  // nullptr: the save succeeds
};

void PrintTo(const Zielfall& f, std::ostream* os) { *os << f.name; }

class Ziele : public testing::TestWithParam<Zielfall> {};

// Whatever the target, the folder afterwards holds what it held before (plus the new file on success),
// and a refused target keeps its content.
TEST_P(Ziele, WirdErsetztOderAbgelehntOhneSpuren) {
  const Ordner ordner;
  const std::string ziel = GetParam().vorbereiten(ordner);
  // Taken after the preparation, so that files and folders made by the case itself count as
  // present before the save.
  const auto vorher = ordner.Namen();
  // Only a regular file has content to compare later; for a folder, a device or a missing target
  // alt stays empty and unused.
  const bool datei = fs::is_regular_file(Pfad(ziel));
  const std::string alt = datei ? Inhalt(ziel) : "";

  const auto fehler = AtomarSpeichern(ziel, kNeu);

  if (GetParam().grund == nullptr) {
    // The streamed reason is evaluated only if the assertion fails, that is, when fehler holds a
    // value.
    ASSERT_EQ(fehler, std::nullopt) << fehler->grund;
    EXPECT_EQ(Inhalt(ziel), kNeu);
  } else {
    ASSERT_TRUE(fehler.has_value());
    EXPECT_NE(fehler->grund.find(GetParam().grund), std::string::npos) << fehler->grund;
    if (datei) {
      EXPECT_EQ(Inhalt(ziel), alt);
    }
    EXPECT_EQ(ordner.Namen(), vorher);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Ziele,
    testing::Values(
        Zielfall{"NeueDatei", [](const Ordner& o) { return o / "neu.txt"; }, nullptr},
        Zielfall{"NameMitUmlauten", [](const Ordner& o) { return o / "Wägung für Prüfung.txt"; }, nullptr},
        Zielfall{"VorhandeneDatei",
                 [](const Ordner& o) {
                   Anlegen(o / "alt.txt", kAlt);
                   return o / "alt.txt";
                 },
                 nullptr},
        Zielfall{"MitRueckstrichen",
                 [](const Ordner& o) {
                   Anlegen(o / "alt.txt", kAlt);
                   std::string pfad = o / "alt.txt";
                   // The path from Ordner joins the name with a slash; here every separator
                   // becomes a backslash, the form Windows programs usually pass on.
                   for (char& c : pfad)
                     if (c == '/') c = '\\';
                   return pfad;
                 },
                 nullptr},
        Zielfall{"Ordner",
                 [](const Ordner& o) {
                   fs::create_directory(Pfad(o / "unter"));
                   return o / "unter";
                 },
                 "bereits ein Ordner"},
        Zielfall{"GeraetNul", [](const Ordner& o) { return o / "NUL"; }, "keine gewöhnliche Datei"},
        Zielfall{"GeraetMitEndung", [](const Ordner& o) { return o / "con.txt"; }, "keine gewöhnliche Datei"},
        Zielfall{"SchnittstelleCom1", [](const Ordner& o) { return o / "com1"; }, "keine gewöhnliche Datei"},
        Zielfall{"Geraetenamensraum", [](const Ordner&) { return std::string("\\\\.\\PhysicalDrive0"); },
                 "keine gewöhnliche Datei"},
        Zielfall{"Schreibgeschuetzt",
                 [](const Ordner& o) {
                   Anlegen(o / "fest.txt", kAlt);
                   // The attribute is set after the content is written, as the file could not be
                   // opened for writing afterwards.
                   SetFileAttributesW(Pfad(o / "fest.txt").c_str(), FILE_ATTRIBUTE_READONLY);
                   return o / "fest.txt";
                 },
                 "Die vorhandene Datei ist schreibgeschützt."},
        Zielfall{"OrdnerFehlt", [](const Ordner& o) { return o / "fehlt/neu.txt"; }, "existiert nicht"},
        Zielfall{"DateiStattOrdner",
                 [](const Ordner& o) {
                   // A file takes the place of the parent folder, so that datei/neu.txt can never
                   // be created.
                   Anlegen(o / "datei", kAlt);
                   return o / "datei/neu.txt";
                 },
                 "ist eine Datei, kein Ordner"},
        Zielfall{"KeinName", [](const Ordner&) { return std::string(); }, "Kein Dateiname angegeben."}),
    [](const testing::TestParamInfo<Zielfall>& info) { return std::string(info.param.name); });

// A program that holds the file open without sharing it (as spreadsheets do) makes Windows refuse the
// replacement; the reason says so before anything is written.
TEST(AtomareDatei, VonAnderemProgrammGeoeffnetWirdGenannt) {
  const Ordner ordner;
  const std::string ziel = ordner / "offen.csv";
  Anlegen(ziel, kAlt);
  // FILE_SHARE_READ lets others read the file but denies them write and delete access as long as
  // this handle is open.
  const HANDLE anderes = CreateFileW(Pfad(ziel).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(anderes, INVALID_HANDLE_VALUE);
  const auto fehler = AtomarSpeichern(ziel, kNeu);
  // Closed before the first assertion that could leave the test, since an open handle would keep
  // the folder from being deleted.
  CloseHandle(anderes);

  ASSERT_TRUE(fehler.has_value());
  EXPECT_EQ(fehler->grund, "Die Datei ist von einem anderen Programm geöffnet.");
  EXPECT_EQ(Inhalt(ziel), kAlt);
  EXPECT_EQ(ordner.Namen(), std::set<std::string>{"offen.csv"});
}

TEST(AtomareDatei, RaeumtResteToterProzesseAuf) {
  const Ordner ordner;
  // No process has an odd number: Windows counts them in steps of four.
  Anlegen(ordner / ".reihe.txt-4001-0.tmp", "Rest");
  // Same pattern as the leftover above, but with the number of the running process: such a file
  // may belong to a save still in progress and has to stay.
  const std::string eigener = ".reihe.txt-" + std::to_string(GetCurrentProcessId()) + "-999.tmp";
  Anlegen(ordner / eigener, "laufend");
  Anlegen(ordner / ".andere.txt-4001-0.tmp", "fremd");

  ASSERT_EQ(AtomarSpeichern(ordner / "reihe.txt", kNeu), std::nullopt);
  // Only the leftover of this target with a dead process number is gone. The file of the living
  // process and the one belonging to andere.txt remain.
  EXPECT_EQ(ordner.Namen(), (std::set<std::string>{"reihe.txt", eigener, ".andere.txt-4001-0.tmp"}));
}

TEST(AtomareDatei, VerworfenOhneUebernehmen) {
  const Ordner ordner;
  const std::string ziel = ordner / "reihe.txt";
  Anlegen(ziel, kAlt);
  {
    // The inner block ends the life of datei before the checks. All steps except Uebernehmen have
    // succeeded, so its destructor is what has to remove the finished temporary file.
    AtomareDatei datei(ziel);
    ASSERT_EQ(datei.Oeffnen(), std::nullopt);
    ASSERT_EQ(datei.Schreiben(kNeu), std::nullopt);
    ASSERT_EQ(datei.Fertigstellen(), std::nullopt);
  }
  EXPECT_EQ(Inhalt(ziel), kAlt);
  EXPECT_EQ(ordner.Namen(), std::set<std::string>{"reihe.txt"});
}

}  // namespace
