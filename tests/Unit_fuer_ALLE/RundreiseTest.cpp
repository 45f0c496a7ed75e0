#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "Bits.h"
#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

namespace {

// The seed comes from ZAHLTEXT_SEED when it is set, else it is new each run; a failure names it.
std::uint64_t Startwert() {
  if (const char* s = std::getenv("ZAHLTEXT_SEED")) return std::strtoull(s, nullptr, 10);
  return std::random_device{}();
}

// A double drawn evenly over all doubles from 1 to below 10 (random significand, exponent 0 to 3).
double ZufallsDouble(std::mt19937_64& zufall) {
  for (;;) {
    const std::uint64_t bits =
        (std::uint64_t{1023 + zufall() % 4} << 52) | (zufall() & ((std::uint64_t{1} << 52) - 1));
    double d;
    std::memcpy(&d, &bits, sizeof d);
    if (d < 10) return d;
  }
}

TEST(Rundreise, SiebzehnNachkommastellenLesenDenselbenDoubleZurueck) {
  const std::uint64_t startwert = Startwert();
  SCOPED_TRACE("ZAHLTEXT_SEED=" + std::to_string(startwert));
  std::mt19937_64 zufall(startwert);
  int fehler = 0;
  for (int i = 0; i < 200000 && fehler < 10; ++i) {
    const double d = ZufallsDouble(zufall);
    const std::string text = ZahlAlsText(d, 0, 17);
    const ZahlAusTextErgebnis zurueck = ZahlAusText(text);
    ASSERT_EQ(zurueck.fehlerstelle, 0) << text;
    if (Bits(zurueck.wert) != Bits(d)) {
      ++fehler;
      ADD_FAILURE() << text << " reads back as another double";
    }
  }
}

}  // namespace
