// The window at scale, offscreen, with its journal written as a user has it (into a temporary data
// folder):
// - BM_Uebernahme/N: one click on "übernehmen" with N values opened from a file, from the click to
//   the result labels updated; against a plain QListWidget::addItem of the same line;
// - BM_ErsteUebernahme/N: the same click as the first after opening the file, when the list and the
//   values meet their first growth beyond what the file filled; of a file of plain values and of a
//   series file (.messreihe, the settings and the entry lines);
// - BM_Oeffnen/N: opening a file of N plain values, up to the evaluated labels; the same of a series
//   file;
// - BM_Speicher/N: the resident memory and its peak holding N values opened from either kind of
//   file, beside the lines' own bytes and beside a bare vector of N doubles;
// - BM_Eingabe/10000: 10,000 values typed in one after the other, each taken over by a click.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <charconv>
#include <malloc.h>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Dynamisch/Zusammenbau.h"
#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/MesswertUebernehmen.h"
#include "messreihe/Reihendatei.h"

namespace {

// Values around the load of 1000 g, so that every line differs a little.
std::string Wert(int i) { return GanzzahlAlsText(995 + i % 11) + "." + GanzzahlAlsText(i % 10); }

// The window with its additions, as the program puts it together.
struct Hauptfenster {
  std::unique_ptr<TForm_Haupt> fenster = std::make_unique<TForm_Haupt>();
  Zusaetze zusaetze = ZusaetzeAnhaengen(*fenster);
  TForm_Haupt* operator->() const { return fenster.get(); }
};

// A window as the operator leaves it after setting up: maximum capacity 2000 g, load 1000 g.
std::unique_ptr<Hauptfenster> Fenster() {
  auto fenster = std::make_unique<Hauptfenster>();
  (*fenster)->Show();
  (*fenster)->Edit_maxLast->SetText("2000");
  return fenster;
}

// A file of `anzahl` plain values in `ordner`.
std::string Wertedatei(const QTemporaryDir& ordner, int anzahl) {
  const std::string pfad = ordner.filePath("werte.txt").toStdString();
  std::ofstream datei(pfad);
  for (int i = 0; i < anzahl; ++i) datei << Wert(i) << '\n';
  return pfad;
}

// A series file of `anzahl` values in `ordner`, taken over with one decimal against the load 1000 g,
// as the window saves it.
std::string Reihendateipfad(const QTemporaryDir& ordner, int anzahl) {
  Reihendatei reihe;
  reihe.kopf = {{"Einheit", "g"}, {"Nachkommastellen", "1"}, {"Höhstlast", "2000"},
                {"Last", "1000"},  {"statische Anzeige", "1000"}};
  reihe.eintraege.reserve(static_cast<std::size_t>(anzahl));
  for (int i = 0; i < anzahl; ++i) reihe.eintraege.push_back(*MesswertUebernehmen(Wert(i), "1000", 1, "g").zeile);
  const std::string pfad = ordner.filePath("reihe.messreihe").toStdString();
  std::ofstream(pfad, std::ios::binary) << ReihendateiText(reihe);
  return pfad;
}

// Which kind of file a benchmark opens: its argument 1 for a series file, else plain values.
enum Dateiart { werte = 0, reihe = 1 };
std::string Datei(const QTemporaryDir& ordner, int anzahl, std::int64_t art) {
  return art == reihe ? Reihendateipfad(ordner, anzahl) : Wertedatei(ordner, anzahl);
}

// The series as a tester gets it: a file opened, the next value typed.
std::unique_ptr<Hauptfenster> FensterMitReihe(int anzahl, std::int64_t art = werte) {
  auto fenster = Fenster();
  QTemporaryDir ordner;
  if (!fenster->zusaetze.dokument.Oeffnen(Datei(ordner, anzahl, art))) return nullptr;
  (*fenster)->Edit_Messw->SetText("1000.5");
  QApplication::processEvents();
  return fenster;
}

void BM_Uebernahme(benchmark::State& state) {
  const int anzahl = static_cast<int>(state.range(0));
  auto fenster = FensterMitReihe(anzahl);
  if (!fenster) return state.SkipWithError("the file was not opened");
  QWidget* knopf = (*fenster)->Button_uebern->Widget();
  for (auto _ : state) {
    QTest::mouseClick(knopf, Qt::LeftButton);
    state.PauseTiming();
    (*fenster)->ListBox_Messr->Delete((*fenster)->ListBox_Messr->Count() - 1);
    state.ResumeTiming();
  }
  QTest::mouseClick(knopf, Qt::LeftButton);
  if ((*fenster)->Label_ZahlWaegZ->Caption() != GanzzahlAlsText(anzahl + 1))
    state.SkipWithError("the take-over did not evaluate");
}

void BM_ErsteUebernahme(benchmark::State& state) {
  const int anzahl = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto fenster = FensterMitReihe(anzahl, state.range(1));
    if (!fenster) return state.SkipWithError("the file was not opened");
    state.ResumeTiming();
    QTest::mouseClick((*fenster)->Button_uebern->Widget(), Qt::LeftButton);
    state.PauseTiming();
    if ((*fenster)->Label_ZahlWaegZ->Caption() != GanzzahlAlsText(anzahl + 1))
      state.SkipWithError("the take-over did not evaluate");
    fenster.reset();
    state.ResumeTiming();
  }
}

void BM_Baseline_QListWidget_addItem(benchmark::State& state) {
  QListWidget liste;
  liste.show();
  const QString zeile = QString::fromUtf8(*MesswertUebernehmen("1000.5", "1000", 0, "g").zeile);
  for (int i = 0; i < state.range(0); ++i) liste.addItem(zeile);
  for (auto _ : state) {
    liste.addItem(zeile);
    state.PauseTiming();
    delete liste.takeItem(liste.count() - 1);
    state.ResumeTiming();
  }
}

void BM_Oeffnen(benchmark::State& state) {
  const int anzahl = static_cast<int>(state.range(0));
  QTemporaryDir ordner;
  const std::string pfad = Datei(ordner, anzahl, state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    auto fenster = Fenster();
    state.ResumeTiming();
    const bool geoeffnet = fenster->zusaetze.dokument.Oeffnen(pfad);
    state.PauseTiming();
    if (!geoeffnet || (*fenster)->Label_ZahlWaegZ->Caption() != GanzzahlAlsText(anzahl))
      state.SkipWithError("the file was not opened and evaluated");
    fenster.reset();
    state.ResumeTiming();
  }
}

// A figure of the process in /proc/self/status ("VmRSS", "VmHWM"), in MiB.
double ProzessMiB(const std::string& feld) {
  std::ifstream status("/proc/self/status");
  for (std::string zeile; std::getline(status, zeile);)
    if (zeile.rfind(feld + ":", 0) == 0) {
      const auto anfang = zeile.find_first_not_of(" \t", feld.size() + 1);
      long kib = 0;
      std::from_chars(zeile.data() + anfang, zeile.data() + zeile.size(), kib);
      return static_cast<double>(kib) / 1024.0;
    }
  return 0;
}

// The resident memory of the window holding N values opened from a file, and its peak, beside the
// bytes of the lines themselves and beside a bare vector of N doubles. The file is written first,
// what that freed given back to the system, and the process's peak set back to what is resident
// (Linux's clear_refs), so that both figures are those of the opening alone. Each kind of file wants a process of its own
// (--benchmark_filter=BM_Speicher/1000000/1): what one window freed stays with the allocator and
// lowers the resident figure of the next.
void BM_Speicher(benchmark::State& state) {
  const int anzahl = static_cast<int>(state.range(0));
  QTemporaryDir ordner;
  const std::string pfad = Datei(ordner, anzahl, state.range(1));
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  const double vorher = ProzessMiB("VmRSS");
  std::unique_ptr<Hauptfenster> fenster;
  for (auto _ : state) {
    fenster = Fenster();
    if (!fenster->zusaetze.dokument.Oeffnen(pfad)) return state.SkipWithError("the file was not opened");
  }
  double zeilen = 0;
  for (std::string_view zeile : (*fenster)->ListBox_Messr->Items()) zeilen += static_cast<double>(zeile.size());
  state.counters["resident_MiB"] = ProzessMiB("VmRSS") - vorher;
  state.counters["peak_MiB"] = ProzessMiB("VmHWM") - vorher;
  state.counters["lines_MiB"] = zeilen / (1024.0 * 1024.0);
  state.counters["doubles_MiB"] = static_cast<double>(anzahl) * sizeof(double) / (1024.0 * 1024.0);
}

void BM_Eingabe(benchmark::State& state) {
  const int anzahl = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto fenster = Fenster();
    QWidget* knopf = (*fenster)->Button_uebern->Widget();
    state.ResumeTiming();
    for (int i = 0; i < anzahl; ++i) {
      (*fenster)->Edit_Messw->SetText(Wert(i));
      QTest::mouseClick(knopf, Qt::LeftButton);
    }
    state.PauseTiming();
    if ((*fenster)->Label_ZahlWaegZ->Caption() != GanzzahlAlsText(anzahl))
      state.SkipWithError("not every value was taken over");
    fenster.reset();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_Speicher)->Args({1'000'000, werte})->Args({1'000'000, reihe})->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Uebernahme)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ErsteUebernahme)->Args({1'000'000, werte})->Args({1'000'000, reihe})->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_QListWidget_addItem)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Oeffnen)->ArgsProduct({{10'000, 100'000, 1'000'000}, {werte, reihe}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Eingabe)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // The journal goes into a data folder of its own, removed at the end.
  QTemporaryDir daten;
  qputenv("XDG_DATA_HOME", daten.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", daten.path().toUtf8());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
