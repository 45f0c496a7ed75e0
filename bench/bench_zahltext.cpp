// Number text against the C and C++ libraries on the same inputs, in the same run:
// - reading the 10-character value slice of an entry line ("   999.50 "): the trimmed parse
//   ZahlAusTextGetrimmt on the whole slice against std::strtod and std::from_chars on the same slice
//   (from_chars skips no blanks, so its baseline steps over the leading ones first);
// - writing a measured value in width 10 with 2 decimals: ZahlAlsText against snprintf("%10.2f") and
//   std::to_chars (fixed, 2 decimals), whose text is right-aligned in width 10 the same way.
// The process stays in the "C" locale, so snprintf and strtod use the point as well.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

namespace {

constexpr std::size_t kAnzahl = 1024;

// Measured values with two decimals, from 0.01 to 99999.99, as the doubles a parse gives.
std::vector<double> Messwerte() {
  std::mt19937_64 zufall(20240611);
  std::uniform_int_distribution<long> hundertstel(1, 9'999'999);
  std::vector<double> werte(kAnzahl);
  for (double& w : werte)
    w = ZahlAusText(std::to_string(hundertstel(zufall) / 100) + "." +
                    std::to_string(hundertstel(zufall) % 100 / 10) + std::to_string(hundertstel(zufall) % 10))
            .wert;
  return werte;
}

// The value slices of entry lines: the value right-aligned in width 10, then the blank before the unit.
std::vector<std::string> Wertausschnitte() {
  std::vector<std::string> texte;
  for (double w : Messwerte()) texte.push_back(ZahlAlsText(w, 9, 2) + " ");
  return texte;
}

void ZahlAusText_Getrimmt(benchmark::State& state) {
  const auto texte = Wertausschnitte();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ZahlAusTextGetrimmt(texte[i]));
    i = (i + 1) % kAnzahl;
  }
}
BENCHMARK(ZahlAusText_Getrimmt);

void Strtod(benchmark::State& state) {
  const auto texte = Wertausschnitte();
  std::size_t i = 0;
  for (auto _ : state) {
    char* ende;
    benchmark::DoNotOptimize(std::strtod(texte[i].c_str(), &ende));
    benchmark::DoNotOptimize(ende);
    i = (i + 1) % kAnzahl;
  }
}
BENCHMARK(Strtod);

void FromChars(benchmark::State& state) {
  const auto texte = Wertausschnitte();
  std::size_t i = 0;
  for (auto _ : state) {
    const char* anfang = texte[i].data();
    const char* ende = anfang + texte[i].size();
    while (anfang != ende && *anfang == ' ') ++anfang;
    double wert;
    const auto ergebnis = std::from_chars(anfang, ende, wert);
    benchmark::DoNotOptimize(wert);
    benchmark::DoNotOptimize(ergebnis.ptr);
    i = (i + 1) % kAnzahl;
  }
}
BENCHMARK(FromChars);

void ZahlAlsText_10_2(benchmark::State& state) {
  const auto werte = Messwerte();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ZahlAlsText(werte[i], 10, 2));
    i = (i + 1) % kAnzahl;
  }
}
BENCHMARK(ZahlAlsText_10_2);

void Snprintf_10_2f(benchmark::State& state) {
  const auto werte = Messwerte();
  std::size_t i = 0;
  std::array<char, 64> puffer;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::snprintf(puffer.data(), puffer.size(), "%10.2f", werte[i]));
    benchmark::DoNotOptimize(puffer);
    i = (i + 1) % kAnzahl;
  }
}
BENCHMARK(Snprintf_10_2f);

void ToChars_fixed_10_2(benchmark::State& state) {
  const auto werte = Messwerte();
  std::size_t i = 0;
  std::array<char, 64> ziffern;
  std::array<char, 64> puffer;
  constexpr std::size_t kBreite = 10;
  for (auto _ : state) {
    const auto ergebnis =
        std::to_chars(ziffern.data(), ziffern.data() + ziffern.size(), werte[i], std::chars_format::fixed, 2);
    const auto laenge = static_cast<std::size_t>(ergebnis.ptr - ziffern.data());
    const std::size_t blanks = laenge < kBreite ? kBreite - laenge : 0;
    std::memset(puffer.data(), ' ', blanks);
    std::memcpy(puffer.data() + blanks, ziffern.data(), laenge);
    benchmark::DoNotOptimize(puffer);
    i = (i + 1) % kAnzahl;
  }
}
BENCHMARK(ToChars_fixed_10_2);

}  // namespace

BENCHMARK_MAIN();
