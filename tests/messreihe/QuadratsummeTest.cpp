// The sum of squares about the mean against the plain chain of checked extended steps, bit for bit,
// on series that take every path: sums that cross binades, stay zero, start subnormal, meet ties of
// the roundings, carry a huge first value, and overflow.

#include "messreihe/Quadratsumme.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Unit_fuer_ALLE/Fehler.h"
#include "Unit_fuer_ALLE/Rechenmodus.h"

namespace {

using namespace Rechenmodus;

double KetteDerSchritte(const std::vector<double>& werte, double mittel) {
  double summe = 0.0;
  for (const double wert : werte) {
    const Extended differenz = Differenz(Extended(wert), Extended(mittel));
    summe = AlsDouble(Summe(Produkt(differenz, differenz), summe));
  }
  return summe;
}

double MittelDer(const std::vector<double>& werte) {
  double summe = 0.0;
  for (const double wert : werte) summe = AlsDouble(Summe(summe, wert));
  return AlsDouble(Quotient(summe, static_cast<Extended>(werte.size())));
}

struct Reihe {
  std::string name;
  std::function<std::vector<double>(std::mt19937_64&)> werte;
};

std::vector<double> Je(std::size_t n, std::mt19937_64& zufall, const std::function<double(std::mt19937_64&)>& wert) {
  std::vector<double> werte(n);
  for (double& w : werte) w = wert(zufall);
  return werte;
}

double Bits(std::uint64_t feld, std::uint64_t bruch) { return std::bit_cast<double>(feld << 52 | (bruch >> 12)); }

const std::vector<Reihe> kReihen = {
    {"WaegungenMitZweiNachkommastellen",
     [](auto& z) { return Je(100'000, z, [](auto& z) { return static_cast<double>(99'000 + z() % 2'001) / 100; }); }},
    {"GleicheWerte", [](auto& z) { return Je(1'000, z, [](auto&) { return 1234.5; }); }},
    // Short significands: the squares end in few bits, so the roundings meet their ties.
    {"KurzeSignifikanden",
     [](auto& z) { return Je(20'000, z, [](auto& z) { return 1000.0 + static_cast<double>(z() % 4096) / 1024; }); }},
    {"ErsterWertRiesig",
     [](auto& z) {
       auto werte = Je(5'000, z, [](auto& z) { return 1.0 + static_cast<double>(z() % 1000) * 0x1p-30; });
       werte[0] = 1e150;
       return werte;
     }},
    // Squares around the smallest normal double: the sum starts among the subnormals.
    {"SummeBeginntSubnormal",
     [](auto& z) { return Je(3'000, z, [](auto& z) { return Bits(1 + z() % 3, z()); }); }},
    {"ZufaelligeBitmuster",
     [](auto& z) { return Je(20'000, z, [](auto& z) { return Bits(1023 + z() % 40 - 20, z()); }); }},
    {"WachsendeStreuung",
     [](auto& z) {
       std::vector<double> werte;
       for (int i = 0; i < 20'000; ++i) werte.push_back(static_cast<double>(z() % 1000) * (1 + i * i));
       return werte;
     }},
};

class Quadratsumme : public testing::TestWithParam<Reihe> {};

TEST_P(Quadratsumme, GleichDerKetteDerSchritte) {
  std::mt19937_64 zufall(20261218);
  for (int durchgang = 0; durchgang < 5; ++durchgang) {
    const std::vector<double> werte = GetParam().werte(zufall);
    const double mittel = MittelDer(werte);
    const double erwartet = KetteDerSchritte(werte, mittel);
    const double summe = QuadratsummeUm(werte, mittel);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(summe), std::bit_cast<std::uint64_t>(erwartet))
        << GetParam().name << ", Durchgang " << durchgang << ": " << summe << " statt " << erwartet;
    // Against any other centre too, as a mean rounded elsewhere would be.
    const double anderes = werte[zufall() % werte.size()];
    EXPECT_EQ(std::bit_cast<std::uint64_t>(QuadratsummeUm(werte, anderes)),
              std::bit_cast<std::uint64_t>(KetteDerSchritte(werte, anderes)));
  }
}

INSTANTIATE_TEST_SUITE_P(Reihen, Quadratsumme, testing::ValuesIn(kReihen),
                         [](const auto& info) { return info.param.name; });

// At the top of a binade, about the mean 0: the first square leaves the sum two units of the double
// below 2^2; the next squares take it one unit up, then to 2^2 by rounding, then past it.
TEST(QuadratsummeAnDerBinadengrenze, GleichDerKetteDerSchritte) {
  const std::vector<std::vector<double>> reihen = {
      {0x1.fffffffffffffp+0, 0x1.7p-26, 0x1.6p-26, 0x1.2cp-25, 1.0},
      {0x1.fffffffffffffp+0, 0x1.2cp-25, 0x1.2cp-25},  // past 2^2 with more than half a unit over
      {0x1.fffffffffffffp+0, 0x1.7p-26, 0x1.7p-26},    // from 2^53 − 1 units straight to 2^2
  };
  for (const auto& werte : reihen) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(QuadratsummeUm(werte, 0.0)),
              std::bit_cast<std::uint64_t>(KetteDerSchritte(werte, 0.0)))
        << werte.size() << " Werte, der letzte " << werte.back();
  }
}

TEST(QuadratsummeUeberlauf, WirdGemeldet) {
  const std::vector<double> werte = {1e200, -1e200, 1.0};
  EXPECT_THROW(QuadratsummeUm(werte, 0.0), EOverflow);
  // In the last binade: the largest square but one, then squares a little over half its unit, each
  // rounding the sum up by one unit until it reaches 2^1024.
  const std::vector<double> randnah = {0x1.fffffffffffffp+511, 0x1.004p+485, 0x1.004p+485, 0x1.004p+485};
  EXPECT_THROW(KetteDerSchritte(randnah, 0.0), EOverflow);
  EXPECT_THROW(QuadratsummeUm(randnah, 0.0), EOverflow);
}

}  // namespace
