// The archive at the size of a lab's years: 100,000 records of 10,000 instruments in one SQLite file.
// A search by Seriennummer and the first page of the newest records against the goals (50 ms and
// 100 ms); the check of every record at 50,000 and 100,000 records against hashing the same bytes in
// memory, which is the least it can cost, so that its growth shows as linear. The file lies on tmpfs
// where there is one: filling it record by record would otherwise wait for the disk 100,000 times.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>

#include "Archivbeispiele.h"
#include "archiv/Archiv.h"
#include "dateien/Pruefsumme.h"

namespace {

std::string Ordner() {
  return std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
}

std::string Seriennummer(int i) { return "SN-" + std::to_string(100'000 + i % 10'000); }

struct Archivdatei {
  std::string pfad;
  std::unique_ptr<Archiv> archiv;
  std::size_t bytes = 0;
  ~Archivdatei() {
    archiv.reset();
    for (const char* endung : {"", "-wal", "-shm"}) std::filesystem::remove(pfad + endung);
  }
};

// One archive per size, filled at first use, removed at the end of the run.
Archiv& ArchivMit(int anzahl, std::size_t* bytes = nullptr) {
  static std::map<int, std::unique_ptr<Archivdatei>> archive;
  auto& datei = archive[anzahl];
  if (!datei) {
    datei = std::make_unique<Archivdatei>();
    datei->pfad = Ordner() + "/bench-archiv-" + std::to_string(getpid()) + "-" + std::to_string(anzahl) + ".sqlite";
    datei->archiv = std::move(std::get<std::unique_ptr<Archiv>>(ArchivOeffnen({Archivort::Art::sqlite, datei->pfad})));
    for (int i = 0; i < anzahl; ++i) {
      Beispielreihe r;
      r.seriennummer = Seriennummer(i);
      r.pruefling = "Kontrollwaage KW-" + std::to_string(i % 37);
      r.bemerkung = "Lauf " + std::to_string(i);
      r.geaendert = "20" + std::to_string(20 + i % 7) + "-0" + std::to_string(1 + i % 9) + "-1" +
                    std::to_string(i % 10) + "T08:00:00+0100";
      auto satz = std::get<Archivsatz>(ArchivsatzAus(Reihentext(r), "reihe.messreihe", 0));
      datei->bytes += satz.inhalt.size();
      datei->archiv->Ablegen(satz);
    }
  }
  if (bytes) *bytes = datei->bytes;
  return *datei->archiv;
}

void BM_SucheNachSeriennummer(benchmark::State& state) {
  Archiv& archiv = ArchivMit(100'000);
  int i = 0;
  for (auto _ : state) {
    auto treffer = archiv.Suchen({.seriennummer = Seriennummer(i++ * 7919)}, 100);
    benchmark::DoNotOptimize(treffer);
  }
}
BENCHMARK(BM_SucheNachSeriennummer)->Unit(benchmark::kMillisecond);

void BM_ErsteSeite(benchmark::State& state) {
  Archiv& archiv = ArchivMit(100'000);
  for (auto _ : state) {
    auto treffer = archiv.Suchen({}, 100);
    benchmark::DoNotOptimize(treffer);
  }
}
BENCHMARK(BM_ErsteSeite)->Unit(benchmark::kMillisecond);

// A part of the Prüfling can stand anywhere: every record is looked at.
void BM_ErsteSeiteNachPruefling(benchmark::State& state) {
  Archiv& archiv = ArchivMit(100'000);
  for (auto _ : state) {
    auto treffer = archiv.Suchen({.pruefling = "KW-36"}, 100);
    benchmark::DoNotOptimize(treffer);
  }
}
BENCHMARK(BM_ErsteSeiteNachPruefling)->Unit(benchmark::kMillisecond);

// Opening checks the file's structure before anything is written to it.
void BM_Oeffnen(benchmark::State& state) {
  ArchivMit(100'000);
  const std::string pfad = Ordner() + "/bench-archiv-" + std::to_string(getpid()) + "-100000.sqlite";
  for (auto _ : state) {
    auto archiv = ArchivOeffnen({Archivort::Art::sqlite, pfad});
    benchmark::DoNotOptimize(archiv);
  }
}
BENCHMARK(BM_Oeffnen)->Unit(benchmark::kMillisecond);

void BM_Pruefen(benchmark::State& state) {
  Archiv& archiv = ArchivMit(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto befund = archiv.Pruefen();
    benchmark::DoNotOptimize(befund);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Pruefen)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The baseline: the SHA-256 of as many bytes, in memory.
void BM_Pruefen_NurSha256(benchmark::State& state) {
  std::size_t bytes = 0;
  ArchivMit(static_cast<int>(state.range(0)), &bytes);
  const std::string satz = Reihentext({});
  const std::size_t anzahl = bytes / satz.size();
  for (auto _ : state)
    for (std::size_t i = 0; i < anzahl; ++i) benchmark::DoNotOptimize(Sha256(satz));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Pruefen_NurSha256)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
