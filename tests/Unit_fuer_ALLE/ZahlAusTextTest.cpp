#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "Bits.h"
#include "Textanzeige.h"
#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Lesefall {
  std::string text;
  double wert;
  std::int32_t fehlerstelle;
};

void PrintTo(const Lesefall& f, std::ostream* os) { *os << Sichtbar(f.text); }

class ZahlAusTextTabelle : public testing::TestWithParam<Lesefall> {};

TEST_P(ZahlAusTextTabelle, WertBitgenauUndFehlerstelle) {
  const Lesefall& f = GetParam();
  const ZahlAusTextErgebnis e = ZahlAusText(f.text);
  EXPECT_EQ(Bits(e.wert), Bits(f.wert)) << "value " << e.wert << ", expected " << f.wert;
  EXPECT_EQ(e.fehlerstelle, f.fehlerstelle);
}

const Lesefall kAngenommeneTexte[] = {
    Lesefall{"1000.00", 1000.0, 0},
    Lesefall{"  12.5", 12.5, 0},
    Lesefall{"+.5", 0.5, 0},
    Lesefall{"5.", 5.0, 0},
    Lesefall{"007", 7.0, 0},
    Lesefall{"1.5e3", 1500.0, 0},
    Lesefall{"1E-2", 0.01, 0},
    Lesefall{".", 0.0, 0},
    Lesefall{"-.", -0.0, 0},
    Lesefall{"-0", -0.0, 0},
    Lesefall{"e5", 0.0, 0},
    Lesefall{"1e-400", 0.0, 0},   // below the smallest subnormal double
    Lesefall{"1e5120", kInf, 0},  // scale 5120 and more reads as infinity
    Lesefall{"-1e5120", -kInf, 0},
    Lesefall{"0e5120", 0.0, 0},
    Lesefall{"1e-5120", 0.0, 0},
    Lesefall{"-1e-5120", -0.0, 0},
    Lesefall{"1e+3", 1000.0, 0},
    Lesefall{"-2.5E+0", -2.5, 0},
    Lesefall{"0.1", 0.1, 0},
    Lesefall{"999.50", 999.5, 0},
    // m / 10^n is rounded to extended before it is rounded to a double: a unit above and a unit below
    // the double nearest to the text
    Lesefall{"0.499889", 0x1.ffe2e6ea85448p-2, 0},
    Lesefall{"93.7098236", 0x1.76d6dbff6fb74p+6, 0},
    // the 20th digit goes through an extended step that rounds: a unit below the nearest double
    Lesefall{"5807172697480666.5002", 0x1.4a197c1c85ddap+52, 0},
    Lesefall{"18446744073709551615", 0x1p64, 0},
    // 10^31 is the last scale of a single factor
    Lesefall{"1e31", 0x1.f8def8808b024p+102, 0},
    Lesefall{"1e-31", 0x1.039d665896880p-103, 0},
    // an exponent of any length is taken at its full value
    Lesefall{"1e99999999999999999999999999", kInf, 0},
    Lesefall{"1e-99999999999999999999999999", 0.0, 0},
    Lesefall{"1e0000000000000000000000000002", 100.0, 0},
};
INSTANTIATE_TEST_SUITE_P(AngenommeneTexte, ZahlAusTextTabelle, testing::ValuesIn(kAngenommeneTexte));

const Lesefall kFalscheZeichen[] = {
    Lesefall{"", 0.0, 1},
    Lesefall{" ", 0.0, 2},
    Lesefall{"   ", 0.0, 4},
    Lesefall{"abc", 0.0, 1},
    Lesefall{"\t1.5", 0.0, 1},  // a tab is no blank
    Lesefall{"$10", 0.0, 1},
    Lesefall{"0x10", 0.0, 2},
    Lesefall{"-", 0.0, 2},
    Lesefall{"E", 0.0, 2},
    Lesefall{"1 000", 1.0, 2},
    Lesefall{"12,5", 12.0, 3},
    Lesefall{"-12,5", 12.0, 4},  // the Teilwert has no sign
    Lesefall{"1.2.3", 12.0, 4},
    Lesefall{"1.25x", 125.0, 5},
    Lesefall{"1.5  ", 15.0, 4},
    Lesefall{"1e", 1.0, 3},
    Lesefall{"1e+", 1.0, 4},
    Lesefall{"1e3.5", 1.0, 4},  // exponent digits do not count
    Lesefall{"1.5e3x", 15.0, 6},
    Lesefall{"+-1", 0.0, 2},
    Lesefall{"1e--2", 1.0, 4},
    Lesefall{"1.5\xC3\xA4", 15.0, 4},  // the first byte of a non-ASCII character
    Lesefall{"-1e5120x", 1.0, 8},
};
INSTANTIATE_TEST_SUITE_P(FalscheZeichen, ZahlAusTextTabelle, testing::ValuesIn(kFalscheZeichen));

TEST(ZahlAusText, LangeTexteMitVollerStellenzahl) {
  // 6000 zeros after the point and exponent 6000: scale -1, taken at full value on both sides.
  EXPECT_EQ(Bits(ZahlAusText("0." + std::string(6000, '0') + "1e6000").wert), Bits(0.1));
  // 400 leading zeros change nothing.
  EXPECT_EQ(Bits(ZahlAusText(std::string(400, '0') + "12.5").wert), Bits(12.5));
  // 30 significant digits: the mantissa leaves the exact whole numbers and is rounded per step.
  EXPECT_EQ(Bits(ZahlAusText("123456789012345678901234567890e-29").wert), Bits(1.2345678901234567));
}

TEST(ZahlAusText, UeberlaufDesDoubleBereichs) {
  EXPECT_THROW(ZahlAusText("1e400"), EOverflow);
  EXPECT_THROW(ZahlAusText("-1e400"), EOverflow);
  EXPECT_THROW(ZahlAusText("1.8e308"), EOverflow);
  EXPECT_EQ(Bits(ZahlAusText("1.7976931348623157e308").wert), Bits(1.7976931348623157e308));
}

TEST(ZahlAusText, UeberlaufDesErweitertenBereichs) {
  EXPECT_THROW(ZahlAusText("1e5000"), EOverflow);
  // a mantissa of 5000 digits leaves the extended range while it is read
  EXPECT_THROW(ZahlAusText("1" + std::string(5000, '0') + "e-5000"), EOverflow);
}

TEST(ZahlAusText, TeilwertJenseitsDesDoubleBereichs) {
  EXPECT_THROW(ZahlAusText("1" + std::string(400, '0') + "x"), EOverflow);
  EXPECT_THROW(ZahlAusText("1" + std::string(400, '0') + "e"), EOverflow);
}

TEST(ZahlAusText, GetrimmtEntferntNurBlanksAmEnde) {
  const ZahlAusTextErgebnis wert = ZahlAusTextGetrimmt("   999.50 ");
  EXPECT_EQ(Bits(wert.wert), Bits(999.5));
  EXPECT_EQ(wert.fehlerstelle, 0);
  EXPECT_EQ(ZahlAusTextGetrimmt("   ").fehlerstelle, 2);
  EXPECT_EQ(ZahlAusTextGetrimmt("").fehlerstelle, 1);
  EXPECT_EQ(ZahlAusTextGetrimmt("1.5\t ").fehlerstelle, 4);
}

}  // namespace
