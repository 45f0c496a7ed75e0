#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <ostream>
#include <string>

#include "Textanzeige.h"
#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Formatfall {
  Extended wert;
  std::int32_t breite;
  std::int32_t nachkommastellen;
  std::string text;
};

void PrintTo(const Formatfall& f, std::ostream* os) {
  *os << "(" << static_cast<double>(f.wert) << ", " << f.breite << ", " << f.nachkommastellen << ") -> "
      << Sichtbar(f.text);
}

class ZahlAlsTextTabelle : public testing::TestWithParam<Formatfall> {};

TEST_P(ZahlAlsTextTabelle, TextGenau) {
  const Formatfall& f = GetParam();
  EXPECT_EQ(ZahlAlsText(f.wert, f.breite, f.nachkommastellen), f.text);
}

// clang-format off
const Formatfall kFestkomma[] = {
    Formatfall{1000.0, 10, 2, "   1000.00"},
    Formatfall{500.0, 10, 2, "    500.00"},
    Formatfall{1000.0, 10, 0, "      1000"},
    Formatfall{0.0, 8, 0, "       0"},
    Formatfall{0.0, 8, 1, "     0.0"},
    Formatfall{1234.5678, 8, 3, "1234.568"},
    Formatfall{0.0123, 8, 3, "   0.012"},
    Formatfall{123456789.0, 10, 2, "123456789.00"},  // never cut
    Formatfall{100.0, 8, 10, "100.0000000000"},
    Formatfall{0.6666666666666666, 8, 10, "0.6666666667"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Festkomma, ZahlAlsTextTabelle, testing::ValuesIn(kFestkomma));

// The first stage rounds to 17 decimals (for magnitudes below 10); the second rounds that digit
// string half away from zero.
const Formatfall kZweistufigesRunden[] = {
    Formatfall{0.005, 10, 2, "      0.01"},     // the double lies 1.0e-19 above 0.005
    Formatfall{0.015, 8, 2, "    0.02"},        // less than 5e-18 below 0.015: a tie after stage one
    Formatfall{0.045, 8, 2, "    0.05"},        // 1.7e-18 below 0.045: a tie after stage one
    Formatfall{0.15, 8, 1, "     0.1"},         // 5.6e-18 below 0.15: stays below the tie
    Formatfall{0.25, 8, 1, "     0.3"},         // exact tie, away from zero
    Formatfall{0.125, 8, 2, "    0.13"},        // exact tie
    Formatfall{1.005, 8, 2, "    1.00"},        // 1.1e-16 below 1.005
    Formatfall{2.675, 8, 2, "    2.67"},        // 1.8e-16 below 2.675
    Formatfall{1000.125, 10, 2, "   1000.13"},  // exact tie
    Formatfall{2.5, 8, 0, "       3"},
    Formatfall{3.5, 8, 0, "       4"},
    Formatfall{-2.5, 8, 0, "      -3"},
    Formatfall{0.5, 8, 0, "       1"},
    Formatfall{0.49, 8, 0, "       0"},
    Formatfall{-1.25, 10, 1, "      -1.3"},
    Formatfall{9.996, 8, 2, "   10.00"},  // carry into a new integer digit
    Formatfall{999.9999999999, 8, 2, " 1000.00"},
    Formatfall{0.1, 10, 18, "0.100000000000000010"},  // zeros after the 18 digits
    // stage one gives 0.69999999999999996: its last digit carries through fifteen nines
    Formatfall{0.7, 0, 16, "0.7000000000000000"},
    Formatfall{0.7, 0, 17, "0.69999999999999996"},
    Formatfall{1e17, 10, 2, "100000000000000000.00"},
    Formatfall{1e36, 10, 2, "1000000000000000042000000000000000000.00"},
};
INSTANTIATE_TEST_SUITE_P(ZweistufigesRunden, ZahlAlsTextTabelle, testing::ValuesIn(kZweistufigesRunden));

// A negative sign shows even when every digit shown is zero.
const Formatfall kVorzeichen[] = {
    Formatfall{-0.004, 10, 2, "     -0.00"},
    Formatfall{-0.0, 8, 2, "   -0.00"},
    Formatfall{-0.0000000001, 8, 2, "   -0.00"},
    Formatfall{-0.0, 8, 0, "      -0"},
};
INSTANTIATE_TEST_SUITE_P(Vorzeichen, ZahlAlsTextTabelle, testing::ValuesIn(kVorzeichen));

const Formatfall kExponentenform[] = {
    Formatfall{2e36, 10, 2, " 2.0E+0036"},
    Formatfall{2e36, 8, 3, " 2.0E+0036"},
    Formatfall{-3.5e40, 10, 2, "-3.5E+0040"},
    Formatfall{1.05e37, 10, 2, " 1.1E+0037"},                                 // rounded at its last digit
    Formatfall{9.96e40, 10, 2, " 1.0E+0041"},                                 // carry into the lead
    Formatfall{2e36, 0, 2, " 2.0E+0036"},                                     // at least two digits
    Formatfall{1.2345678901234567e300, 26, 2, " 1.23456789012345670E+0300"},  // 18 digits at most
    Formatfall{std::numeric_limits<Extended>::max(), 10, 2, " 1.2E+4932"},
    Formatfall{2e36, 13, 2, " 2.0000E+0036"},
    // 6.99999999999999985 after stage one: 17 digits round at the last one, 18 show it
    Formatfall{7e40, 25, 0, " 6.9999999999999999E+0040"},
    Formatfall{7e40, 26, 0, " 6.99999999999999985E+0040"},
};
INSTANTIATE_TEST_SUITE_P(Exponentenform, ZahlAlsTextTabelle, testing::ValuesIn(kExponentenform));

const Formatfall kKeineZahl[] = {
    Formatfall{kInf, 10, 2, "      +Inf"},
    Formatfall{-kInf, 10, 2, "      -Inf"},
    Formatfall{std::numeric_limits<double>::quiet_NaN(), 10, 2, "       Nan"},
    Formatfall{kInf, 0, 2, "+Inf"},
};
INSTANTIATE_TEST_SUITE_P(KeineZahl, ZahlAlsTextTabelle, testing::ValuesIn(kKeineZahl));

const Formatfall kGrenzen[] = {
    Formatfall{1.5, -5, 1, "1.5"},                                      // no least length
    Formatfall{1.5, 8, -1, "       2"},                                 // negative decimals as 0
    Formatfall{0x1p-16445L, 8, 2, "    0.00"},                          // smallest extended subnormal
    Formatfall{9.99e35, 0, 0, "998999999999999954000000000000000000"},  // k = 35, still fixed-point
};
INSTANTIATE_TEST_SUITE_P(Grenzen, ZahlAlsTextTabelle, testing::ValuesIn(kGrenzen));

TEST(ZahlAlsText, BreiteHoechstens255) {
  const std::string text = ZahlAlsText(1.0, 300, 0);
  EXPECT_EQ(text, std::string(254, ' ') + "1");
}

TEST(ZahlAlsText, HoechstensZweihundertsechzehnNachkommastellen) {
  EXPECT_EQ(ZahlAlsText(1.0, 0, 300), "1." + std::string(216, '0'));
  EXPECT_EQ(ZahlAlsText(1.0, 0, 216), "1." + std::string(216, '0'));
}

TEST(ZahlAlsText, LaengsterTextHat255Zeichen) {
  // k = 35 with a lead of 1: 37 integer digits, the point, 216 decimals and the sign.
  const std::string text = ZahlAlsText(-1e36, 0, 216);
  EXPECT_EQ(text.size(), 255u);
  EXPECT_EQ(text, "-1000000000000000042000000000000000000." + std::string(216, '0'));
}

TEST(ZahlAlsText, ErweiterterWertOhneRundungAufDouble) {
  // 0.1L is nearer to 0.1 than the double: the 17th decimal differs.
  EXPECT_EQ(ZahlAlsText(0.1L, 0, 17), "0.10000000000000000");
  EXPECT_EQ(ZahlAlsText(0.1, 0, 17), "0.10000000000000001");
}

}  // namespace
