// The window program's start against a bare Qt program of the same make-up (nacktes_fenster): each
// started as a process of its own on one private X server (Xvfb), by turns, kStarts times; measured
// from the start of the process to its first paint on the screen (ErstesBild.h), and the resident
// memory at that moment. Every start gets a new, empty home and XDG folders, so nothing saved by an
// earlier start counts. Reported: the medians and the window program's ratios to the bare one.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kStarts = 7;
constexpr int kWartezeitMs = 30'000;  // a start that shows nothing in this time has failed

std::string Temporaerverzeichnis(const char* name) {
  std::string muster = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
  if (mkdtemp(muster.data()) == nullptr) throw std::runtime_error("mkdtemp");
  return muster;
}

// A process whose start is watched: its process group is ended and waited for when it goes.
class Prozess {
 public:
  Prozess(const std::vector<std::string>& argumente, const std::vector<std::string>& umgebung,
          int fdAlsDrei) {
    std::vector<char*> argv;
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : umgebung) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    if (fdAlsDrei >= 0) posix_spawn_file_actions_adddup2(&aktionen, fdAlsDrei, 3);
    posix_spawnattr_t attribute;
    posix_spawnattr_init(&attribute);
    posix_spawnattr_setflags(&attribute, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attribute, 0);
    const int fehler = posix_spawnp(&pid_, argv[0], &aktionen, &attribute, argv.data(), envp.data());
    posix_spawnattr_destroy(&attribute);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) throw std::runtime_error("posix_spawn " + argumente[0] + ": " + std::strerror(fehler));
  }
  ~Prozess() {
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  Prozess(const Prozess&) = delete;
  Prozess& operator=(const Prozess&) = delete;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = 0;
};

// An X server of this benchmark's own, on a display nobody uses.
class XServer {
 public:
  XServer() {
    int rohr[2];
    if (pipe2(rohr, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> umgebung;
    for (char** e = environ; *e != nullptr; ++e) umgebung.emplace_back(*e);
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24",
                                             "-nolisten", "tcp"},
                    umgebung, rohr[1]);
    close(rohr[1]);
    std::string nummer;
    char zeichen = 0;
    pollfd warten{rohr[0], POLLIN, 0};
    while (poll(&warten, 1, kWartezeitMs) == 1 && read(rohr[0], &zeichen, 1) == 1 && zeichen != '\n')
      nummer += zeichen;
    close(rohr[0]);
    if (nummer.empty()) throw std::runtime_error("Xvfb did not start");
    display_ = ":" + nummer;
  }
  const std::string& display() const { return display_; }

 private:
  std::optional<Prozess> server_;
  std::string display_;
};

const std::string& Display() {
  static const XServer server;
  return server.display();
}

bool IstErsetzt(const std::string& eintrag) {
  for (const char* name :
       {"DISPLAY=", "QT_QPA_PLATFORM=", "HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME=",
        "XDG_STATE_HOME=", "XDG_RUNTIME_DIR=", "WAEGEN_ERSTES_BILD_FD="}) {
    if (eintrag.starts_with(name)) return true;
  }
  return false;
}

double VmRssMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string zeile;
  while (std::getline(status, zeile)) {
    if (zeile.starts_with("VmRSS:")) return static_cast<double>(std::stol(zeile.substr(6))) / 1024.0;  // kB
  }
  return 0;
}

struct Start {
  double sekunden;  // from the start of the process to its first paint
  double mib;       // resident then
};

Start Starten(const std::string& programm) {
  const std::string heim = Temporaerverzeichnis("bench_fensterstart-heim");
  const std::string laufzeit = heim + "/laufzeit";
  mkdir(laufzeit.c_str(), 0700);
  std::vector<std::string> umgebung;
  for (char** e = environ; *e != nullptr; ++e) {
    if (!IstErsetzt(*e)) umgebung.emplace_back(*e);
  }
  for (const std::string& e :
       {"DISPLAY=" + Display(), std::string("QT_QPA_PLATFORM=xcb"), "HOME=" + heim,
        "XDG_CONFIG_HOME=" + heim + "/.config", "XDG_DATA_HOME=" + heim + "/.local/share",
        "XDG_CACHE_HOME=" + heim + "/.cache", "XDG_STATE_HOME=" + heim + "/.local/state",
        "XDG_RUNTIME_DIR=" + laufzeit, std::string("WAEGEN_ERSTES_BILD_FD=3")})
    umgebung.push_back(e);

  int rohr[2];
  if (pipe2(rohr, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  Start start{};
  bool gemalt = false;
  {
    const auto anfang = std::chrono::steady_clock::now();
    const Prozess prozess({programm}, umgebung, rohr[1]);
    close(rohr[1]);
    pollfd warten{rohr[0], POLLIN, 0};
    char zeichen = 0;
    if (poll(&warten, 1, kWartezeitMs) == 1 && read(rohr[0], &zeichen, 1) == 1) {
      start.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
      start.mib = VmRssMiB(prozess.pid());
      gemalt = true;
    }
  }  // the process group ends here
  close(rohr[0]);
  std::error_code ignoriert;
  std::filesystem::remove_all(heim, ignoriert);
  if (!gemalt) throw std::runtime_error(programm + " painted nothing");
  return start;
}

double Median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  const std::size_t mitte = werte.size() / 2;
  return werte.size() % 2 == 1 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

struct Reihe {
  std::vector<double> sekunden, mib;
  double MedianMs() const { return Median(sekunden) * 1000; }
  double MedianMiB() const { return Median(mib); }
};

struct Messung {
  Reihe nackt, dynamisch;
};

// Both programs by turns, so that whatever else the machine does meets both alike; one start of each
// beforehand brings their files into the page cache.
const Messung& Gemessen() {
  static const Messung messung = [] {
    Messung m;
    Starten(NACKTES_FENSTER);
    Starten(DYNAMISCH);
    for (int i = 0; i < kStarts; ++i) {
      for (auto [programm, reihe] :
           {std::pair{NACKTES_FENSTER, &m.nackt}, std::pair{DYNAMISCH, &m.dynamisch}}) {
        const Start s = Starten(programm);
        reihe->sekunden.push_back(s.sekunden);
        reihe->mib.push_back(s.mib);
      }
    }
    return m;
  }();
  return messung;
}

void Berichten(benchmark::State& state, const Reihe& reihe) {
  std::size_t i = 0;
  for (auto _ : state) state.SetIterationTime(reihe.sekunden.at(i++ % reihe.sekunden.size()));
  state.counters["ms_Median"] = reihe.MedianMs();
  state.counters["MiB_Median"] = reihe.MedianMiB();
}

void BM_nacktes_Fenster(benchmark::State& state) {
  try {
    Berichten(state, Gemessen().nackt);
  } catch (const std::exception& fehler) {
    state.SkipWithError(fehler.what());
  }
}

// Goal: at most 1.1 times the bare program's time and 1.05 times its memory.
void BM_Dynamisch(benchmark::State& state) {
  try {
    const Messung& m = Gemessen();
    Berichten(state, m.dynamisch);
    state.counters["Zeit_zu_nackt"] = m.dynamisch.MedianMs() / m.nackt.MedianMs();
    state.counters["Speicher_zu_nackt"] = m.dynamisch.MedianMiB() / m.nackt.MedianMiB();
  } catch (const std::exception& fehler) {
    state.SkipWithError(fehler.what());
  }
}

}  // namespace

BENCHMARK(BM_nacktes_Fenster)->Iterations(kStarts)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dynamisch)->Iterations(kStarts)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
