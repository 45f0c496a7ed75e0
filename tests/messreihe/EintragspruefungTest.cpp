// Which settings an entry line was taken over under, compared with the ones printed beside it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "messreihe/Eintragspruefung.h"
#include "messreihe/MesswertUebernehmen.h"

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
        // 49999.6875 typed at 3 decimals: the value text rounds the tie up, the deviation -0.3125 away
        // from zero, so the two texts differ by one last digit from value text minus load.
        Pruefall{"GleichstandHoch", " 49999.688 kg         -0.313 kg", "50000", 3, "kg", false, false, false},
        Pruefall{"GleichstandTief", " 1999.9688 g        -0.0313 g", "2000", 4, "g", false, false, false},
        Pruefall{"GleichstandDarueber", "10000.0295 g         0.0294 g", "10000", 4, "g", false, false,
                 false},
        // No typed value shown as 999.500 has a deviation of -0.499 from 1000.
        Pruefall{"EineStelleDaneben", "   999.500 g         -0.499 g", "1000", 3, "g", true, false, false},
        Pruefall{"AndereLast", "     999.5 g          -0.5 g", "900", 1, "g", true, false, false},
        Pruefall{"KeineZahl", "     999.5 g          -0.x g", "1000", 1, "g", true, false, false},
        Pruefall{"AndereEinheit", "     999.5 kg          -0.5 kg", "1000", 1, "g", false, true, false},
        Pruefall{"AndereNachkommastellen", "     999.5 g          -0.5 g", "1000", 2, "g", false, false,
                 true},
        Pruefall{"LeereEinheit", "     999.5           -0.5 ", "1000", 1, "", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A value typed with one decimal more than shown and lying on a rounding tie, for every load and
// number of decimals, taken over by the take-over itself: its line belongs to its load, and to no load
// three units of the last decimal away.
TEST(Eintragspruefung, WerteAufEinemRundungsgleichstandBleibenUnmarkiert) {
  for (const std::int64_t lastMal2 : {2, 7, 4000, 20000, 100000}) {  // 1, 3.5, 2000, 10000, 50000
    for (std::int32_t d = 2; d <= 7; ++d) {
      std::int64_t einheit = 1;  // one unit of the typed value's last decimal, d + 1
      for (std::int32_t i = 0; i <= d; ++i) einheit *= 10;
      const std::int64_t last = lastMal2 * einheit / 2;
      const auto text = [&](std::int64_t wert, std::int32_t stellen) {
        std::string ziffern = std::to_string(wert);
        ziffern.insert(
            0, static_cast<std::size_t>(std::max<std::int64_t>(0, stellen + 1 - std::ssize(ziffern))), '0');
        return ziffern.insert(ziffern.size() - static_cast<std::size_t>(stellen), ".");
      };
      const std::string lastText = text(last, d + 1);
      const std::string andereLast = text(last + 30, d + 1);
      for (std::int64_t j = 0; j < 400; ++j) {
        for (const std::int64_t richtung : {-1, 1}) {
          const std::int64_t wert = last + richtung * (10 * j + 5);
          if (wert <= 0) continue;
          const std::string getippt = text(wert, d + 1);
          const Uebernahme u = MesswertUebernehmen(getippt, lastText, d, "g");
          ASSERT_TRUE(u.zeile.has_value());
          const AndereEinstellungen a = EintragPruefen(*u.zeile, lastText, d, "g");
          EXPECT_FALSE(a.Irgendeine()) << getippt << " bei Last " << lastText << ": " << *u.zeile;
          EXPECT_TRUE(EintragPruefen(*u.zeile, andereLast, d, "g").last)
              << getippt << " bei Last " << andereLast;
        }
      }
    }
  }
}

}  // namespace
