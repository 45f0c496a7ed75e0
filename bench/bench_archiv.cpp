// The archive at the size of a lab's years: 100,000 records of 10,000 instruments in one SQLite file.
// The first page of each kind of search against the goal of 50 ms, and against a plain SELECT of one
// indexed row in the same run; the whole list of 100,000 page by page at 50,000 and 100,000 records
// (linear: the same time per record); one more record put in; the check of every record at 50,000 and
// 100,000 records against hashing the same bytes in memory, which is the least it can cost, so that
// its growth shows as linear. The file lies on tmpfs
// where there is one: filling it record by record would otherwise wait for the disk 100,000 times.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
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

std::string Pfad(int anzahl) {
  return Ordner() + "/bench-archiv-" + std::to_string(getpid()) + "-" + std::to_string(anzahl) + ".sqlite";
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
    datei->pfad = Pfad(anzahl);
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

// A part that few records hold: the whole table is looked at before the page is full.
void BM_ErsteSeiteNachSeltenemPruefling(benchmark::State& state) {
  Archiv& archiv = ArchivMit(100'000);
  for (auto _ : state) {
    auto treffer = archiv.Suchen({.pruefling = "KW-99"}, 100);
    benchmark::DoNotOptimize(treffer);
  }
}
BENCHMARK(BM_ErsteSeiteNachSeltenemPruefling)->Unit(benchmark::kMillisecond);

// A week's changes.
void BM_ErsteSeiteEinerWoche(benchmark::State& state) {
  Archiv& archiv = ArchivMit(100'000);
  for (auto _ : state) {
    auto treffer = archiv.Suchen({.von = "2023-04-10", .bis = "2023-04-16"}, 100);
    benchmark::DoNotOptimize(treffer);
  }
}
BENCHMARK(BM_ErsteSeiteEinerWoche)->Unit(benchmark::kMillisecond);

// The baseline of the searches: one row by its key, in SQLite's own terms.
void BM_EinIndizierterSelect(benchmark::State& state) {
  ArchivMit(100'000);
  sqlite3* db = nullptr;
  sqlite3_open_v2(Pfad(100'000).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT nr, pruefling FROM satz WHERE nr = ?1", -1, &s, nullptr);
  std::int64_t nr = 0;
  for (auto _ : state) {
    sqlite3_bind_int64(s, 1, 1 + nr++ % 100'000);
    while (sqlite3_step(s) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(s, 1));
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
}
BENCHMARK(BM_EinIndizierterSelect)->Unit(benchmark::kMicrosecond);

// Every record, a page of 1,000 after the other, as liste does.
void BM_GanzeListe(benchmark::State& state) {
  Archiv& archiv = ArchivMit(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Suche suche;
    std::size_t anzahl = 0;
    for (;;) {
      auto seite = std::get<std::vector<Archiveintrag>>(archiv.Suchen(suche, 1000));
      anzahl += seite.size();
      if (seite.size() < 1000) break;
      suche.nach = seite.back().Schluessel();
    }
    benchmark::DoNotOptimize(anzahl);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GanzeListe)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// One more record into the archive of 100,000 (its chain hash made under the writers' lock).
void BM_EinWeitererDatensatz(benchmark::State& state) {
  Archiv& archiv = ArchivMit(100'000);
  int i = 0;
  for (auto _ : state) {
    Beispielreihe r;
    r.bemerkung = "weiterer " + std::to_string(i++);
    auto satz = std::get<Archivsatz>(ArchivsatzAus(Reihentext(r), "reihe.messreihe", 0));
    benchmark::DoNotOptimize(archiv.Ablegen(satz));
  }
}
BENCHMARK(BM_EinWeitererDatensatz)->Unit(benchmark::kMillisecond);

// Opening to write checks the file's structure before anything is written to it.
void BM_Oeffnen(benchmark::State& state) {
  ArchivMit(100'000);
  const std::string pfad = Pfad(100'000);
  for (auto _ : state) {
    auto archiv = ArchivOeffnen({Archivort::Art::sqlite, pfad});
    benchmark::DoNotOptimize(archiv);
  }
}
BENCHMARK(BM_Oeffnen)->Unit(benchmark::kMillisecond);

// Reading checks only what is cheap: the header, the size, the schema's version.
void BM_OeffnenZumLesen(benchmark::State& state) {
  ArchivMit(100'000);
  for (auto _ : state) {
    auto archiv = ArchivOeffnen({Archivort::Art::sqlite, Pfad(100'000)}, Zugriff::lesen);
    benchmark::DoNotOptimize(archiv);
  }
}
BENCHMARK(BM_OeffnenZumLesen)->Unit(benchmark::kMillisecond);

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
