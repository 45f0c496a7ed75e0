// Which settings an entry line was taken over under, compared with the ones printed beside it.

#include <gtest/gtest.h>

#include <string>

#include "messreihe/Eintragspruefung.h"

namespace {

struct Pruefall {
  const char* name;
  const char* zeile;
  const char* last;
  int d;
  const char* einheit;
  bool last_, einheit_, nachkommastellen_;
};

void PrintTo(const Pruefall& f, std::ostream* os) { *os << f.name; }

class Eintragspruefung : public testing::TestWithParam<Pruefall> {};

TEST_P(Eintragspruefung, NenntDieAnderenEinstellungen) {
  const Pruefall& f = GetParam();
  const AndereEinstellungen a = EintragPruefen(f.zeile, f.last, f.d, f.einheit);
  EXPECT_EQ(a.last, f.last_);
  EXPECT_EQ(a.einheit, f.einheit_);
  EXPECT_EQ(a.nachkommastellen, f.nachkommastellen_);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Eintragspruefung,
    testing::Values(
        Pruefall{"Passend", "     999.5 g          -0.5 g", "1000", 1, "g", false, false, false},
        // 999.54 typed: value text 999.5, deviation from the typed value -0.46 → -0.5.
        Pruefall{"GerundeterWert", "     999.5 g          -0.5 g", "1000.0", 1, "g", false, false, false},
        // 999.55 typed: value text 999.6 (rounded up), deviation -0.45 → -0.4: both roundings in the margin.
        Pruefall{"ZweiRundungen", "     999.6 g          -0.4 g", "1000", 1, "g", false, false, false},
        Pruefall{"AndereLast", "     999.5 g          -0.5 g", "900", 1, "g", true, false, false},
        Pruefall{"AndereEinheit", "     999.5 kg          -0.5 kg", "1000", 1, "g", false, true, false},
        Pruefall{"AndereNachkommastellen", "     999.5 g          -0.5 g", "1000", 2, "g", false, false,
                 true},
        Pruefall{"LeereEinheit", "     999.5           -0.5 ", "1000", 1, "", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
