// One take-over in the real window with 10,000 values already in the series, from the click to the
// result labels updated, offscreen; against a plain QListWidget::addItem of the same line.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "Dynamisch/TForm_Haupt.h"
#include "messreihe/MesswertUebernehmen.h"

namespace {

constexpr int kVorhanden = 10'000;

std::unique_ptr<TForm_Haupt> FensterMitReihe() {
  auto fenster = std::make_unique<TForm_Haupt>();
  fenster->Show();
  fenster->Edit_maxLast->SetText("2000");
  for (int i = 0; i < kVorhanden; ++i) fenster->ListBox_Messr->Add(*MesswertUebernehmen("999.5", "1000", 0, "g").zeile);
  fenster->Edit_Messw->SetText("1000.5");
  QApplication::processEvents();
  return fenster;
}

void BM_Uebernahme(benchmark::State& state) {
  auto fenster = FensterMitReihe();
  QWidget* knopf = fenster->Button_uebern->Widget();
  for (auto _ : state) {
    QTest::mouseClick(knopf, Qt::LeftButton);
    state.PauseTiming();
    fenster->ListBox_Messr->Delete(fenster->ListBox_Messr->Count() - 1);
    state.ResumeTiming();
  }
  if (fenster->Label_ZahlWaegZ->Caption() != "10001") state.SkipWithError("the take-over did not evaluate");
}

void BM_Baseline_QListWidget_addItem(benchmark::State& state) {
  QListWidget liste;
  liste.show();
  const QString zeile = QString::fromUtf8(*MesswertUebernehmen("1000.5", "1000", 0, "g").zeile);
  for (int i = 0; i < kVorhanden; ++i) liste.addItem(zeile);
  for (auto _ : state) {
    liste.addItem(zeile);
    state.PauseTiming();
    delete liste.takeItem(liste.count() - 1);
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_Uebernahme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_QListWidget_addItem)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
