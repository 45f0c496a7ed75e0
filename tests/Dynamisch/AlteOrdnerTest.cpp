// The files of an older version in real folders of a home of the test's own: what lies where after the
// start's move, a second start that moves nothing more, and a journal whose running window holds its
// lock, which stays until that window is gone; and the real program doing it at its start.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "Dynamisch/Datei/AlteOrdner.h"
#include "messreihe/Reihenjournal.h"

namespace fs = std::filesystem;

namespace {

// Every file with its content, every empty folder as "name/", every symbolic link as "name@".
using Baum = std::map<std::string, std::string>;

Baum BaumLesen(const fs::path& wurzel) {
  Baum baum;
  for (const auto& e : fs::recursive_directory_iterator(wurzel)) {
    const std::string name = e.path().lexically_relative(wurzel).string();
    if (e.is_symlink()) {
      baum[name + "@"] = "";
    } else if (e.is_directory()) {
      if (fs::is_empty(e.path())) baum[name + "/"] = "";
    } else {
      std::ifstream datei(e.path(), std::ios::binary);
      std::ostringstream inhalt;
      inhalt << datei.rdbuf();
      baum[name] = inhalt.str();
    }
  }
  return baum;
}

void BaumAnlegen(const fs::path& wurzel, const Baum& baum) {
  for (const auto& [name, inhalt] : baum) {
    fs::create_directories((wurzel / name).parent_path());
    std::ofstream(wurzel / name, std::ios::binary) << inhalt;
  }
}

// A lock held by another process, as a running window of an older version holds its journal's.
class FremdeSperre {
 public:
  explicit FremdeSperre(const std::string& pfad) {
    int bereit[2];
    EXPECT_EQ(::pipe(bereit), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      const char zeichen = JournalSperren(pfad, O_RDWR | O_CREAT) >= 0 ? '1' : '0';
      if (::write(bereit[1], &zeichen, 1) != 1) ::_exit(1);
      ::pause();
      ::_exit(0);
    }
    char zeichen = 0;
    EXPECT_EQ(::read(bereit[0], &zeichen, 1), 1);
    EXPECT_EQ(zeichen, '1');
    ::close(bereit[0]);
    ::close(bereit[1]);
  }
  ~FremdeSperre() { Beenden(); }
  void Beenden() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
};

struct Fall {
  const char* name;
  bool xdgGesetzt;       // XDG_CONFIG_HOME and XDG_DATA_HOME set, else the folders under HOME
  Baum vorher;           // under the home
  const char* gesperrt;  // a lock held by a running window, or nullptr
  Baum nachher;
  std::vector<std::string> gesagt;  // HEIM stands for the home
  const char* woanders = nullptr;   // a folder that is a link to one on another file system
};

void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.name; }

// Where the start says it moved the settings and the journals, in the folders of XDG_*.
const std::string kEinstellungenGesagt =
    "Die Einstellungen sind jetzt in „HEIM/konfig/dynamisches-waegen/Dynamisch.conf“ (bisher "
    "„HEIM/konfig/Unknown "
    "Organization/Dynamisch.conf“).";
std::string SicherungenGesagt(const char* wieviele) {
  return std::string(wieviele) +
         " jetzt in „HEIM/daten/dynamisches-waegen/Sicherung“ (bisher „HEIM/daten/Dynamisch/Sicherung“).";
}

const std::string kAlteEinstellungen = "[Waage]\nBaud=19200\n";
const std::string kNeueEinstellungen = "[Waage]\nBaud=4800\n";
const std::string kReihe = "Dynamisches Wägen: Journal, Formatversion 1\n+      1000 g              0 g\n.\n";
const std::string kBericht = "Dynamisches Wägen: Berichtssicherung, Formatversion 1\n";

const std::string kBleibtGesagt =
    "1 Sicherung bleibt in „HEIM/daten/Dynamisch/Sicherung“, solange das Fenster läuft, das sie schreibt; "
    "sie "
    "folgen bei einem späteren Start.";

const Fall kFaelle[] = {
    {"nur Einstellungen",
     true,
     {{"konfig/Unknown Organization/Dynamisch.conf", kAlteEinstellungen}},
     nullptr,
     {{"konfig/dynamisches-waegen/Dynamisch.conf", kAlteEinstellungen}},
     {kEinstellungenGesagt}},
    // A window that crashed left its journals beside their locks.
    {"nur Sicherungen",
     true,
     {{"daten/Dynamisch/Sicherung/reihe-5-0.journal", kReihe},
      {"daten/Dynamisch/Sicherung/reihe-5-0.sperre", ""},
      {"daten/Dynamisch/Sicherung/bericht-5-1.berichtsjournal", kBericht},
      {"daten/Dynamisch/Sicherung/bericht-5-1.berichtssperre", ""},
      {"daten/Dynamisch/Sicherung/reihe-6-0.sperre", ""},
      {"daten/Dynamisch/Sicherung/verworfen/1767000000-reihe-4-0.journal", kReihe + "0\n.\n"}},
     nullptr,
     {{"daten/dynamisches-waegen/Sicherung/reihe-5-0.journal", kReihe},
      {"daten/dynamisches-waegen/Sicherung/bericht-5-1.berichtsjournal", kBericht},
      {"daten/dynamisches-waegen/Sicherung/verworfen/1767000000-reihe-4-0.journal", kReihe + "0\n.\n"}},
     {SicherungenGesagt("3 Sicherungen sind")}},
    // The archive, its queue and its choice were in the package's folders already.
    {"alles",
     true,
     {{"konfig/Unknown Organization/Dynamisch.conf", kAlteEinstellungen},
      {"konfig/dynamisches-waegen/archiv", "/srv/pruefungen.sqlite\n"},
      {"daten/Dynamisch/Sicherung/reihe-5-0.journal", kReihe},
      {"daten/Dynamisch/Sicherung/verworfen/1767000000-reihe-4-0.journal", kReihe},
      {"daten/dynamisches-waegen/archiv.sqlite", "SQLite format 3"},
      {"daten/dynamisches-waegen/warteschlange/ab12.warten", "Dynamisches Wägen: Messreihe"}},
     nullptr,
     {{"konfig/dynamisches-waegen/Dynamisch.conf", kAlteEinstellungen},
      {"konfig/dynamisches-waegen/archiv", "/srv/pruefungen.sqlite\n"},
      {"daten/dynamisches-waegen/Sicherung/reihe-5-0.journal", kReihe},
      {"daten/dynamisches-waegen/Sicherung/verworfen/1767000000-reihe-4-0.journal", kReihe},
      {"daten/dynamisches-waegen/archiv.sqlite", "SQLite format 3"},
      {"daten/dynamisches-waegen/warteschlange/ab12.warten", "Dynamisches Wägen: Messreihe"}},
     {kEinstellungenGesagt, SicherungenGesagt("2 Sicherungen sind")}},
    // The new settings win and the old stay untouched; a journal takes the next free name.
    {"alt und neu",
     true,
     {{"konfig/Unknown Organization/Dynamisch.conf", kAlteEinstellungen},
      {"konfig/dynamisches-waegen/Dynamisch.conf", kNeueEinstellungen},
      {"daten/Dynamisch/Sicherung/reihe-5-0.journal", kReihe + "alt\n"},
      {"daten/Dynamisch/Sicherung/verworfen/1-reihe-4-0.journal", "alt verworfen"},
      {"daten/dynamisches-waegen/Sicherung/reihe-5-0.journal", kReihe},
      {"daten/dynamisches-waegen/Sicherung/reihe-5-0-2.journal", kReihe + "schon da\n"},
      {"daten/dynamisches-waegen/Sicherung/verworfen/1-reihe-4-0.journal", "neu verworfen"}},
     nullptr,
     {{"konfig/Unknown Organization/Dynamisch.conf", kAlteEinstellungen},
      {"konfig/dynamisches-waegen/Dynamisch.conf", kNeueEinstellungen},
      {"daten/dynamisches-waegen/Sicherung/reihe-5-0.journal", kReihe},
      {"daten/dynamisches-waegen/Sicherung/reihe-5-0-2.journal", kReihe + "schon da\n"},
      {"daten/dynamisches-waegen/Sicherung/reihe-5-0-3.journal", kReihe + "alt\n"},
      {"daten/dynamisches-waegen/Sicherung/verworfen/1-reihe-4-0.journal", "neu verworfen"},
      {"daten/dynamisches-waegen/Sicherung/verworfen/1-reihe-4-0-2.journal", "alt verworfen"}},
     {SicherungenGesagt("2 Sicherungen sind")}},
    // The running window keeps writing its journal where it is; the one of a window gone moves.
    {"Journal eines laufenden Fensters",
     true,
     {{"daten/Dynamisch/Sicherung/reihe-9-0.journal", kReihe + "laeuft\n"},
      {"daten/Dynamisch/Sicherung/reihe-9-0.sperre", ""},
      {"daten/Dynamisch/Sicherung/reihe-8-0.journal", kReihe}},
     "daten/Dynamisch/Sicherung/reihe-9-0.sperre",
     {{"daten/Dynamisch/Sicherung/reihe-9-0.journal", kReihe + "laeuft\n"},
      {"daten/Dynamisch/Sicherung/reihe-9-0.sperre", ""},
      {"daten/dynamisches-waegen/Sicherung/reihe-8-0.journal", kReihe},
      {"daten/dynamisches-waegen/Sicherung/verworfen/", ""}},
     {SicherungenGesagt("1 Sicherung ist"), kBleibtGesagt}},
    {"ohne XDG-Variablen",
     false,
     {{".config/Unknown Organization/Dynamisch.conf", kAlteEinstellungen},
      {".local/share/Dynamisch/Sicherung/reihe-5-0.journal", kReihe}},
     nullptr,
     {{".config/dynamisches-waegen/Dynamisch.conf", kAlteEinstellungen},
      {".local/share/dynamisches-waegen/Sicherung/reihe-5-0.journal", kReihe},
      {".local/share/dynamisches-waegen/Sicherung/verworfen/", ""}},
     {"Die Einstellungen sind jetzt in „HEIM/.config/dynamisches-waegen/Dynamisch.conf“ (bisher "
      "„HEIM/.config/Unknown "
      "Organization/Dynamisch.conf“).",
      "1 Sicherung ist jetzt in „HEIM/.local/share/dynamisches-waegen/Sicherung“ (bisher "
      "„HEIM/.local/share/Dynamisch/Sicherung“)."}},
    // Copied, synced and the old one removed when no hard link can reach the new folder (/dev/shm is
    // a file system of its own where this runs).
    {"ueber Dateisysteme",
     true,
     {{"daten/Dynamisch/Sicherung/reihe-5-0.journal", kReihe},
      {"daten/Dynamisch/Sicherung/verworfen/1-reihe-4-0.journal", kReihe}},
     nullptr,
     {{"daten/Dynamisch@", ""},
      {"daten/dynamisches-waegen/Sicherung/reihe-5-0.journal", kReihe},
      {"daten/dynamisches-waegen/Sicherung/verworfen/1-reihe-4-0.journal", kReihe}},
     {SicherungenGesagt("2 Sicherungen sind")},
     "daten/Dynamisch"},
};

class AlteOrdner : public ::testing::TestWithParam<Fall> {
 protected:
  void SetUp() override {
    char muster[] = "/tmp/alte-ordner-XXXXXX";
    ASSERT_NE(::mkdtemp(muster), nullptr);
    heim_ = muster;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
      if (const char* wert = std::getenv(name)) gemerkt_[name] = wert;
    ::setenv("HOME", heim_.c_str(), 1);
    if (GetParam().xdgGesetzt) {
      ::setenv("XDG_CONFIG_HOME", (heim_ / "konfig").c_str(), 1);
      ::setenv("XDG_DATA_HOME", (heim_ / "daten").c_str(), 1);
    } else {
      ::unsetenv("XDG_CONFIG_HOME");
      ::unsetenv("XDG_DATA_HOME");
    }
  }
  void TearDown() override {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
      if (gemerkt_.count(name))
        ::setenv(name, gemerkt_[name].c_str(), 1);
      else
        ::unsetenv(name);
    fs::remove_all(heim_);
    if (!woanders_.empty()) fs::remove_all(woanders_);
  }

  // The lines said, with the home written HEIM.
  std::vector<std::string> Gesagt(std::vector<std::string> zeilen) const {
    for (std::string& zeile : zeilen)
      for (std::size_t stelle; (stelle = zeile.find(heim_.string())) != std::string::npos;)
        zeile.replace(stelle, heim_.string().size(), "HEIM");
    return zeilen;
  }

  fs::path heim_, woanders_;
  std::map<std::string, std::string> gemerkt_;
};

TEST_P(AlteOrdner, EinmalUmgezogenOhneVerlust) {
  const Fall& fall = GetParam();
  if (fall.woanders) {
    char muster[] = "/dev/shm/alte-ordner-XXXXXX";
    ASSERT_NE(::mkdtemp(muster), nullptr);
    woanders_ = muster;
    fs::create_directories((heim_ / fall.woanders).parent_path());
    fs::create_directory_symlink(woanders_, heim_ / fall.woanders);
  }
  BaumAnlegen(heim_, fall.vorher);
  std::optional<FremdeSperre> sperre;
  if (fall.gesperrt) sperre.emplace((heim_ / fall.gesperrt).string());

  EXPECT_EQ(Gesagt(AlteOrdnerUmziehen()), fall.gesagt);
  EXPECT_EQ(BaumLesen(heim_), fall.nachher);

  // A second start moves nothing more; a journal that has to stay is named again.
  EXPECT_EQ(Gesagt(AlteOrdnerUmziehen()),
            fall.gesperrt ? std::vector{kBleibtGesagt} : std::vector<std::string>{});
  EXPECT_EQ(BaumLesen(heim_), fall.nachher);
  if (fall.gesperrt) {
    // Once the older window is gone its journal follows.
    sperre->Beenden();
    EXPECT_EQ(Gesagt(AlteOrdnerUmziehen()), std::vector{SicherungenGesagt("1 Sicherung ist")});
    EXPECT_EQ(BaumLesen(heim_),
              (Baum{{"daten/dynamisches-waegen/Sicherung/reihe-8-0.journal", kReihe},
                    {"daten/dynamisches-waegen/Sicherung/reihe-9-0.journal", kReihe + "laeuft\n"},
                    {"daten/dynamisches-waegen/Sicherung/verworfen/", ""}}));
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, AlteOrdner, ::testing::ValuesIn(kFaelle), [](const auto& info) {
  std::string name;
  for (const char c : std::string(info.param.name))
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

// The window program itself moves them before anything reads them, and says so on standard error.
TEST(AlteOrdnerBeimStart, DasFensterZiehtUmUndSagtEs) {
  char muster[] = "/tmp/alte-ordner-XXXXXX";
  ASSERT_NE(::mkdtemp(muster), nullptr);
  const std::string heim = muster;
  BaumAnlegen(heim, {{"konfig/Unknown Organization/Dynamisch.conf", "[Dateien]\nOrdner=/srv/reihen\n"}});
  std::vector<std::string> umgebung = {"HOME=" + heim, "XDG_CONFIG_HOME=" + heim + "/konfig",
                                       "XDG_DATA_HOME=" + heim + "/daten", "QT_QPA_PLATFORM=offscreen",
                                       "WAEGEN_ERSTES_BILD_FD=3"};
  for (char** e = environ; *e; ++e)
    if (!std::string_view(*e).starts_with("HOME=") && !std::string_view(*e).starts_with("XDG_"))
      umgebung.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : umgebung) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string programm = DYNAMISCH;
  char* argv[] = {programm.data(), nullptr};
  int fehler[2], bild[2];
  ASSERT_EQ(::pipe2(fehler, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(bild, O_CLOEXEC), 0);
  posix_spawn_file_actions_t umleitung;
  posix_spawn_file_actions_init(&umleitung);
  posix_spawn_file_actions_adddup2(&umleitung, fehler[1], 2);
  posix_spawn_file_actions_adddup2(&umleitung, bild[1], 3);
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, argv[0], &umleitung, nullptr, argv, envp.data()), 0);
  posix_spawn_file_actions_destroy(&umleitung);
  ::close(fehler[1]);
  ::close(bild[1]);
  pollfd warten{bild[0], POLLIN, 0};
  EXPECT_EQ(::poll(&warten, 1, 60'000), 1) << "kein erstes Bild";
  ::kill(pid, SIGTERM);
  std::string gesagt;
  char puffer[4096];
  for (ssize_t n; (n = ::read(fehler[0], puffer, sizeof puffer)) > 0;) gesagt.append(puffer, std::size_t(n));
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(fehler[0]);
  ::close(bild[0]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_NE(gesagt.find("Dynamisch: Die Einstellungen sind jetzt in „" + heim +
                        "/konfig/dynamisches-waegen/Dynamisch.conf“ (bisher „" + heim +
                        "/konfig/Unknown Organization/Dynamisch.conf“).\n"),
            std::string::npos)
      << gesagt;
  const Baum nachher = BaumLesen(heim);
  EXPECT_FALSE(nachher.count("konfig/Unknown Organization/Dynamisch.conf"));
  EXPECT_NE(nachher.at("konfig/dynamisches-waegen/Dynamisch.conf").find("Ordner=/srv/reihen"),
            std::string::npos);
  fs::remove_all(heim);
}

}  // namespace
