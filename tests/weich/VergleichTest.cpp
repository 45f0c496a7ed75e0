// The software extended type against the x87 and against MPFR on random operand pairs.
//   VERGLEICH_PAARE=n  pairs per operation (default 10,000,000)
//   ZUFALL_SEED=n      another sequence of pairs (the seed is printed)

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "Referenzen.h"
#include "Unit_fuer_ALLE/Rechenmodus.h"

// The operation's name in the names of the tests.
void PrintTo(Operation op, std::ostream* os) { *os << Name(op); }

namespace {

std::uint64_t Umgebung(const char* name, std::uint64_t vorgabe) {
  const char* wert = std::getenv(name);
  return wert != nullptr ? std::strtoull(wert, nullptr, 10) : vorgabe;
}

std::string Hex(WeichesExtended w) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016" PRIX64, w.Kopf(), w.Signifikand());
  return text;
}

class Vergleich : public testing::TestWithParam<Operation> {};

TEST_P(Vergleich, GleichWieX87UndMpfr) {
  ASSERT_EQ(Rechenmodus::RechenwerkPruefen(), std::nullopt);
  const Operation op = GetParam();
  const std::uint64_t paare = Umgebung("VERGLEICH_PAARE", 10'000'000);
  const std::uint64_t seed = Umgebung("ZUFALL_SEED", 20240611) + static_cast<std::uint64_t>(op);
  Zufallsoperanden zufall(seed);
  Mpfr mpfr;
  std::uint64_t gegenX87 = 0, gegenMpfr = 0;
  for (std::uint64_t i = 0; i < paare; ++i) {
    const auto [a, b] = zufall.Paar(op);
    const WeichesExtended weich = Weich(op, a, b);
    const WeichesExtended x87 = X87(op, a, b);
    const WeichesExtended referenz = mpfr.Rechne(op, a, b);
    const bool wieX87 = Gleich(weich, x87), wieMpfr = Gleich(weich, referenz);
    gegenX87 += wieX87 ? 0 : 1;
    gegenMpfr += wieMpfr ? 0 : 1;
    if ((!wieX87 || !wieMpfr) && gegenX87 + gegenMpfr <= 5) {
      ADD_FAILURE() << Name(op) << "(" << Hex(a) << ", " << Hex(b) << "): weich " << Hex(weich) << ", x87 "
                    << Hex(x87) << ", MPFR " << Hex(referenz);
    }
  }
  std::printf("%s: %" PRIu64 " Paare (ZUFALL_SEED=%" PRIu64 "), %" PRIu64 " Abweichungen vom x87, %" PRIu64
              " von MPFR\n",
              Name(op), paare, seed - static_cast<std::uint64_t>(op), gegenX87, gegenMpfr);
  EXPECT_EQ(gegenX87, 0u);
  EXPECT_EQ(gegenMpfr, 0u);
}

INSTANTIATE_TEST_SUITE_P(Operationen, Vergleich,
                         testing::Values(Operation::summe, Operation::differenz, Operation::produkt,
                                         Operation::quotient, Operation::quotientMitKehrwert, Operation::wurzel,
                                         Operation::alsDouble, Operation::differenzDerDoubles,
                                         Operation::summeAlsDouble,
                                         Operation::inEinheiten, Operation::quadratInEinheiten),
                         [](const auto& info) { return std::string(Name(info.param)); });

}  // namespace
