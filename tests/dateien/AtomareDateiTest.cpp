// Saving all or nothing. Each row is one way a save can fail: a step that fails (injected, as a full
// disk or a failing device would make it fail), or a target that must not be replaced. After each the
// old file is intact and nothing is left beside it. The tests run as root too, where missing write
// permission blocks nothing; every failure used here fails for root as well.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "dateien/AtomareDatei.h"

namespace {

namespace fs = std::filesystem;

const std::string kAlt = "alter Inhalt";
const std::string kNeu = std::string(100'000, 'n');

class Ordner {
 public:
  Ordner() {
    std::string muster = (fs::temp_directory_path() / "atomar-XXXXXX").string();
    pfad_ = mkdtemp(muster.data());
  }
  ~Ordner() {
    std::error_code ignoriert;
    fs::remove_all(pfad_, ignoriert);
  }
  std::string operator/(const std::string& name) const { return pfad_ + "/" + name; }
  std::set<std::string> Namen() const {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(pfad_)) namen.insert(e.path().filename().string());
    return namen;
  }

 private:
  std::string pfad_;
};

void Anlegen(const std::string& pfad, const std::string& inhalt) {
  std::ofstream(pfad, std::ios::binary) << inhalt;
}

std::string Inhalt(const std::string& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

// Injected failures, one system call each.
ssize_t SchreibenVoll(int, const void*, size_t) {
  errno = ENOSPC;
  return -1;
}
int geschriebeneAufrufe = 0;
ssize_t ErstHalbDannVoll(int fd, const void* daten, size_t n) {
  if (geschriebeneAufrufe++ == 0) return ::write(fd, daten, n / 2);
  errno = ENOSPC;
  return -1;
}
ssize_t SchreibenNimmtNichts(int, const void*, size_t) { return 0; }
ssize_t SchreibenKontingent(int, const void*, size_t) {
  errno = EDQUOT;
  return -1;
}
int SyncEingabeAusgabefehler(int) {
  errno = EIO;
  return -1;
}
// Network file systems report a lost write at the close, after the descriptor is gone.
int SchliessenMeldetVerlust(int fd) {
  ::close(fd);
  errno = EIO;
  return -1;
}
int UmbenennenVerweigert(const char*, const char*) {
  errno = EACCES;
  return -1;
}

struct Stoerfall {
  const char* name;
  Dateiaufrufe aufrufe;
  const char* grund;
};

void PrintTo(const Stoerfall& f, std::ostream* os) { *os << f.name; }

class FehlschlagendeSchritte : public testing::TestWithParam<Stoerfall> {};

TEST_P(FehlschlagendeSchritte, AlteDateiBleibtUndNichtsBleibtLiegen) {
  const Ordner ordner;
  const std::string ziel = ordner / "reihe.txt";
  Anlegen(ziel, kAlt);
  geschriebeneAufrufe = 0;

  AtomareDatei datei(ziel, GetParam().aufrufe);
  ASSERT_EQ(datei.Oeffnen(), std::nullopt);
  std::optional<Speicherfehler> fehler = datei.Schreiben(kNeu);
  if (!fehler) fehler = datei.Fertigstellen();
  if (!fehler) fehler = datei.Uebernehmen();

  ASSERT_TRUE(fehler.has_value());
  EXPECT_NE(fehler->grund.find(GetParam().grund), std::string::npos) << fehler->grund;
  EXPECT_EQ(Inhalt(ziel), kAlt);
  EXPECT_EQ(ordner.Namen(), std::set<std::string>{"reihe.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Schritte, FehlschlagendeSchritte,
    testing::Values(
        Stoerfall{
            "ErsterSchreibaufruf", {.schreiben = SchreibenVoll}, "Auf dem Datenträger ist kein Platz mehr."},
        Stoerfall{"ZweiterSchreibaufruf",
                  {.schreiben = ErstHalbDannVoll},
                  "Auf dem Datenträger ist kein Platz mehr."},
        Stoerfall{"SchreibenOhneFortschritt", {.schreiben = SchreibenNimmtNichts}, "kein Platz mehr"},
        Stoerfall{"Kontingent", {.schreiben = SchreibenKontingent}, "Kontingent"},
        Stoerfall{
            "Sync", {.synchronisieren = SyncEingabeAusgabefehler}, "Ein-/Ausgabefehler des Datenträgers."},
        Stoerfall{
            "Schliessen", {.schliessen = SchliessenMeldetVerlust}, "Ein-/Ausgabefehler des Datenträgers."},
        Stoerfall{"Umbenennen",
                  {.umbenennen = UmbenennenVerweigert},
                  "Die fertige Datei konnte nicht an ihren Platz gebracht werden. Keine Berechtigung."}),
    [](const testing::TestParamInfo<Stoerfall>& info) { return std::string(info.param.name); });

// The file size limit makes every write beyond it fail, for root too: a full disk made real.
TEST(AtomareDatei, DateigroessengrenzeLaesstAlteDateiUnveraendert) {
  const Ordner ordner;
  const std::string ziel = ordner / "reihe.txt";
  Anlegen(ziel, kAlt);
  rlimit alt{};
  getrlimit(RLIMIT_FSIZE, &alt);
  const auto alterHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit neu = alt;
  neu.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &neu);
  const auto fehler = AtomarSpeichern(ziel, kNeu);
  setrlimit(RLIMIT_FSIZE, &alt);
  signal(SIGXFSZ, alterHandler);

  ASSERT_TRUE(fehler.has_value());
  EXPECT_EQ(fehler->grund, "Die Datei würde größer, als das System erlaubt.");
  EXPECT_EQ(Inhalt(ziel), kAlt);
  EXPECT_EQ(ordner.Namen(), std::set<std::string>{"reihe.txt"});
}

struct Zielfall {
  const char* name;
  // Prepares the folder and returns the path to save to.
  std::function<std::string(const Ordner&)> vorbereiten;
  const char* grund;  // nullptr: the save succeeds
};

void PrintTo(const Zielfall& f, std::ostream* os) { *os << f.name; }

class Ziele : public testing::TestWithParam<Zielfall> {};

// Whatever the target, the folder afterwards holds what it held before (plus the new file on success),
// and a refused target is what it was.
TEST_P(Ziele, WirdErsetztOderAbgelehntOhneSpuren) {
  const Ordner ordner;
  const std::string ziel = GetParam().vorbereiten(ordner);
  const auto vorher = ordner.Namen();
  struct stat vorherInfo {};
  const bool bestand = lstat(ziel.c_str(), &vorherInfo) == 0;

  const auto fehler = AtomarSpeichern(ziel, kNeu);

  if (GetParam().grund == nullptr) {
    ASSERT_EQ(fehler, std::nullopt) << fehler->grund;
    EXPECT_EQ(Inhalt(ziel), kNeu);
  } else {
    ASSERT_TRUE(fehler.has_value());
    EXPECT_NE(fehler->grund.find(GetParam().grund), std::string::npos) << fehler->grund;
    struct stat nachherInfo {};
    EXPECT_EQ(lstat(ziel.c_str(), &nachherInfo) == 0, bestand);
    if (bestand) {
      EXPECT_EQ(nachherInfo.st_ino, vorherInfo.st_ino);
      EXPECT_EQ(nachherInfo.st_mode, vorherInfo.st_mode);
    }
    EXPECT_EQ(ordner.Namen(), vorher);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Ziele,
    testing::Values(
        Zielfall{"NeueDatei", [](const Ordner& o) { return o / "neu.txt"; }, nullptr},
        Zielfall{"VorhandeneDatei",
                 [](const Ordner& o) {
                   Anlegen(o / "alt.txt", kAlt);
                   return o / "alt.txt";
                 },
                 nullptr},
        Zielfall{"Fifo",
                 [](const Ordner& o) {
                   mkfifo((o / "fifo").c_str(), 0644);
                   return o / "fifo";
                 },
                 "keine gewöhnliche Datei"},
        Zielfall{"Geraet", [](const Ordner&) { return std::string("/dev/null"); }, "keine gewöhnliche Datei"},
        Zielfall{"VerknuepfungAufGeraet",
                 [](const Ordner& o) {
                   fs::create_symlink("/dev/null", o / "null");
                   return o / "null";
                 },
                 "keine gewöhnliche Datei"},
        Zielfall{"Ordner",
                 [](const Ordner& o) {
                   fs::create_directory(o / "ordner");
                   return o / "ordner";
                 },
                 "besteht bereits ein Ordner"},
        Zielfall{"Schreibgeschuetzt",
                 [](const Ordner& o) {
                   Anlegen(o / "fest.txt", kAlt);
                   chmod((o / "fest.txt").c_str(), 0444);
                   return o / "fest.txt";
                 },
                 "Die vorhandene Datei ist schreibgeschützt."},
        Zielfall{"VerknuepfungInsLeere",
                 [](const Ordner& o) {
                   fs::create_symlink(o / "fehlt", o / "link");
                   return o / "link";
                 },
                 "zeigt auf keine vorhandene Datei"},
        Zielfall{"OrdnerFehlt", [](const Ordner& o) { return o / "fehlt/x.txt"; }, "existiert nicht"},
        Zielfall{"DateiAlsOrdner",
                 [](const Ordner& o) {
                   Anlegen(o / "daten.txt", kAlt);
                   return o / "daten.txt/x.txt";
                 },
                 "daten.txt“ ist eine Datei, kein Ordner."},
        Zielfall{"DateiAlsOrdnerTiefer",
                 [](const Ordner& o) {
                   Anlegen(o / "daten.txt", kAlt);
                   return o / "daten.txt/a/b/x.txt";
                 },
                 "daten.txt“ ist eine Datei, kein Ordner."},
        // /proc takes no new files, not even from root.
        Zielfall{"OrdnerNimmtKeineDateien", [](const Ordner&) { return std::string("/proc/x.txt"); },
                 "In diesem Ordner kann keine Datei angelegt werden."}),
    [](const testing::TestParamInfo<Zielfall>& info) { return std::string(info.param.name); });

TEST(AtomareDatei, VerknuepfungBleibtUndIhrZielWirdErsetzt) {
  const Ordner ordner;
  Anlegen(ordner / "echt.txt", kAlt);
  fs::create_symlink("echt.txt", ordner / "link.txt");
  ASSERT_EQ(AtomarSpeichern(ordner / "link.txt", kNeu), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(ordner / "link.txt"));
  EXPECT_EQ(Inhalt(ordner / "echt.txt"), kNeu);
  EXPECT_EQ(ordner.Namen(), (std::set<std::string>{"echt.txt", "link.txt"}));
}

TEST(AtomareDatei, BehaeltDieRechteDerAltenDatei) {
  const Ordner ordner;
  Anlegen(ordner / "reihe.txt", kAlt);
  chmod((ordner / "reihe.txt").c_str(), 0640);
  ASSERT_EQ(AtomarSpeichern(ordner / "reihe.txt", kNeu), std::nullopt);
  struct stat info {};
  ASSERT_EQ(stat((ordner / "reihe.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A process killed between writing its temporary file and renaming it leaves that file behind; the
// next save beside it removes it, but never the file of a save still running.
TEST(AtomareDatei, RaeumtResteToterProzesseAuf) {
  const Ordner ordner;
  const pid_t kind = fork();
  if (kind == 0) _exit(0);
  waitpid(kind, nullptr, 0);
  const std::string tot = ".reihe.txt-" + std::to_string(kind) + "-abc123.tmp";
  const std::string lebendig = ".reihe.txt-1-abc123.tmp";  // init runs as long as the system
  Anlegen(ordner / tot, kNeu);
  Anlegen(ordner / lebendig, kNeu);
  Anlegen(ordner / ".andere.txt-99999999-abc123.tmp", kNeu);

  ASSERT_EQ(AtomarSpeichern(ordner / "reihe.txt", kAlt), std::nullopt);
  EXPECT_EQ(ordner.Namen(),
            (std::set<std::string>{"reihe.txt", lebendig, ".andere.txt-99999999-abc123.tmp"}));
}

TEST(AtomareDatei, VerworfenOhneUebernehmen) {
  const Ordner ordner;
  Anlegen(ordner / "reihe.txt", kAlt);
  {
    AtomareDatei datei(ordner / "reihe.txt");
    ASSERT_EQ(datei.Oeffnen(), std::nullopt);
    ASSERT_EQ(datei.Schreiben(kNeu), std::nullopt);
    ASSERT_EQ(datei.Fertigstellen(), std::nullopt);
  }
  EXPECT_EQ(Inhalt(ordner / "reihe.txt"), kAlt);
  EXPECT_EQ(ordner.Namen(), std::set<std::string>{"reihe.txt"});
}

// A file system mounted read-only (a write-protected stick, a system mounted ro after errors): both a
// new and an existing file are refused with that reason, not with the file's own mode (rw-r--r--).
// Made as a small tmpfs mounted in the test's folder and remounted read-only; that needs root.
TEST(AtomareDatei, SchreibgeschuetzterDatentraegerWirdGenannt) {
  const Ordner ordner;
  const std::string punkt = ordner / "ro";
  fs::create_directory(punkt);
  if (mount("tmpfs", punkt.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "kein tmpfs einzuhängen (kein root?)";
  Anlegen(punkt + "/alt.txt", kAlt);
  chmod((punkt + "/alt.txt").c_str(), 0644);
  const bool nurLesen = mount(nullptr, punkt.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  const struct {
    const char* name;
    std::string meldung;
  } faelle[] = {
      {"alt.txt", "Der Datenträger ist schreibgeschützt."},
      {"neu.txt", "In diesem Ordner kann keine Datei angelegt werden. Der Datenträger ist schreibgeschützt."},
  };
  if (nurLesen) {
    for (const auto& fall : faelle) {
      SCOPED_TRACE(fall.name);
      const auto fehler = AtomarSpeichern(punkt + "/" + fall.name, kNeu);
      ASSERT_TRUE(fehler);
      EXPECT_EQ(fehler->grund, fall.meldung);
    }
    EXPECT_EQ(Inhalt(punkt + "/alt.txt"), kAlt);
  }
  umount2(punkt.c_str(), MNT_DETACH);
  ASSERT_TRUE(nurLesen);
}

}  // namespace
