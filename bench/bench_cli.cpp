// messreihe-auswerten on a file of 1,000,000 values, as whole processes, wall time and peak memory,
// against an awk one-liner that computes count, mean and standard deviation of the same file (the
// least a user would otherwise run) and against a plain program that reads each line once with strtod
// and makes two passes over the doubles (the least a program does).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kAnzahl = 1'000'000;

// Indications around a load of 1000 g with two decimals, as a logger writes them one per line; the
// file lives in a temporary directory that is removed when the benchmark ends.
class Messwertdatei {
 public:
  Messwertdatei() {
    std::string muster = (std::filesystem::temp_directory_path() / "bench_cli-XXXXXX").string();
    if (mkdtemp(muster.data()) == nullptr) throw std::runtime_error("mkdtemp");
    verzeichnis_ = muster;
    pfad_ = verzeichnis_ + "/messwerte.txt";
    std::mt19937 zufall(42);
    std::uniform_int_distribution<int> hundertstel(99'000, 101'000);
    // Written line by line: this process's own memory stays small, see Prozess.
    std::ofstream datei(pfad_, std::ios::binary);
    char puffer[16];
    for (int i = 0; i < kAnzahl; ++i) {
      const int h = hundertstel(zufall);
      datei.write(puffer, std::to_chars(puffer, puffer + sizeof puffer, h / 100).ptr - puffer);
      const char rest[] = {'.', static_cast<char>('0' + h % 100 / 10), static_cast<char>('0' + h % 10), '\n'};
      datei.write(rest, sizeof rest);
    }
  }
  ~Messwertdatei() {
    std::error_code ignoriert;
    std::filesystem::remove_all(verzeichnis_, ignoriert);
  }
  const std::string& pfad() const { return pfad_; }

 private:
  std::string verzeichnis_;
  std::string pfad_;
};

const std::string& MesswertdateiPfad() {
  static const Messwertdatei datei;
  return datei.pfad();
}

struct Prozessende {
  int status;
  double spitzeMiB;  // the largest resident set the process had
};

// The peak that the kernel reports for a child includes this process's own peak at the spawn (the
// child starts in its memory): reset to what this process holds now, which is small.
void EigeneSpitzeZuruecksetzen() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Runs the program with its standard output thrown away.
Prozessende Prozess(const std::vector<std::string>& argumente) {
  EigeneSpitzeZuruecksetzen();
  std::vector<char*> argv;
  for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &aktionen, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("posix_spawn " + argumente[0]);
  posix_spawn_file_actions_destroy(&aktionen);
  int status = 0;
  rusage verbrauch{};
  wait4(pid, &status, 0, &verbrauch);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, static_cast<double>(verbrauch.ru_maxrss) / 1024.0};
}

double awkSekunden = 0;

void Lauf(benchmark::State& state, const std::vector<std::string>& argumente, double* sekunden) {
  const std::string datei = MesswertdateiPfad();
  std::vector<std::string> aufruf = argumente;
  aufruf.push_back(datei);
  double summe = 0;
  double spitze = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const Prozessende ende = Prozess(aufruf);
    if (ende.status != 0) state.SkipWithError("exit status not 0");
    summe += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    spitze = std::max(spitze, ende.spitzeMiB);
  }
  state.counters["MiB"] = spitze;
  const double mittel = summe / static_cast<double>(state.iterations());
  if (sekunden != nullptr) *sekunden = mittel;
  if (awkSekunden > 0) state.counters["zu_awk"] = mittel / awkSekunden;
  state.SetItemsProcessed(state.iterations() * kAnzahl);
}

void BM_awk_Anzahl_Mittel_Standardabweichung(benchmark::State& state) {
  Lauf(state,
       {"awk",
        "{ n++; s += $1; q += $1 * $1 } END { m = s / n; print n, m, sqrt((q - n * m * m) / (n - 1)) }"},
       &awkSekunden);
}

void BM_zwei_Durchgaenge_strtod(benchmark::State& state) {
  Lauf(state, {ZWEI_DURCHGAENGE_STRTOD}, nullptr);
}

void BM_messreihe_auswerten(benchmark::State& state) {
  Lauf(state, {MESSREIHE_AUSWERTEN, "--last", "1000", "--hoechstlast", "2000", "--nachkommastellen", "2"},
       nullptr);
}

// The machine-readable outputs carry every entry line: written as they are made, they should cost
// little more time or memory than the result panel.
void BM_messreihe_auswerten_json(benchmark::State& state) {
  Lauf(state,
       {MESSREIHE_AUSWERTEN, "--last", "1000", "--hoechstlast", "2000", "--nachkommastellen", "2", "--format",
        "json"},
       nullptr);
}

void BM_messreihe_auswerten_csv(benchmark::State& state) {
  Lauf(state,
       {MESSREIHE_AUSWERTEN, "--last", "1000", "--hoechstlast", "2000", "--nachkommastellen", "2", "--format",
        "csv"},
       nullptr);
}

}  // namespace

// awk first: the others report their time as a multiple of its time ("zu_awk").
BENCHMARK(BM_awk_Anzahl_Mittel_Standardabweichung)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_zwei_Durchgaenge_strtod)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_messreihe_auswerten)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_messreihe_auswerten_json)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_messreihe_auswerten_csv)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_MAIN();
