// The evaluation of a whole series, from its lines and from the values read once beside them (as the
// window keeps them), against a baseline that only reads every line's value twice with strtod and
// sums: the least work any evaluation of these lines must do.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/MessreiheAuswerten.h"
#include "messreihe/MesswertUebernehmen.h"

namespace {

std::vector<std::string> Reihe(std::size_t n) {
  std::mt19937 zufall(42);
  std::uniform_real_distribution<double> wert(990.0, 1010.0);
  std::vector<std::string> zeilen;
  zeilen.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    zeilen.push_back(*MesswertUebernehmen(ZahlAlsText(wert(zufall), 0, 4), "1000", 2, "g").zeile);
  return zeilen;
}

void BM_MessreiheAuswerten(benchmark::State& state) {
  const auto zeilen = Reihe(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(MessreiheAuswerten(zeilen, "1000", "2000", 2, "g"));
  state.SetComplexityN(state.range(0));
}

void BM_MessreiheAuswerten_Werte(benchmark::State& state) {
  const auto zeilen = Reihe(static_cast<std::size_t>(state.range(0)));
  const Messwerte werte(zeilen);
  const auto zeile = [&zeilen](std::size_t i) { return zeilen[i]; };
  for (auto _ : state) benchmark::DoNotOptimize(MessreiheAuswerten(werte, zeile, "1000", "2000", 2, "g"));
  state.SetComplexityN(state.range(0));
}

void BM_Baseline_strtod_zweimal(benchmark::State& state) {
  const auto zeilen = Reihe(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    double summe = 0;
    for (int durchgang = 0; durchgang < 2; ++durchgang)
      for (const auto& zeile : zeilen) summe += std::strtod(zeile.c_str(), nullptr);
    benchmark::DoNotOptimize(summe);
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_MessreiheAuswerten)->Arg(100)->Arg(10'000)->Arg(100'000)->Complexity(benchmark::oN);
BENCHMARK(BM_MessreiheAuswerten_Werte)->Arg(100)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Complexity(benchmark::oN);
BENCHMARK(BM_Baseline_strtod_zweimal)->Arg(100)->Arg(10'000)->Arg(100'000)->Complexity(benchmark::oN);
BENCHMARK_MAIN();
