// The software extended type on cases written out bit for bit in the x87 encoding
// (sign and exponent field : significand). The random comparison with the x87 and MPFR is in
// tests/weich; these cases pin the rules by name and run on every platform.

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <limits>
#include <ostream>

#include "Unit_fuer_ALLE/WeichesExtended.h"

namespace {

using W = WeichesExtended;

// Checks arithmetic, square root, conversions, comparisons and limits of WeichesExtended against
// results given as exact bit patterns. Operands and expected values of the tables are built from a
// 16-bit sign and exponent field and a 64-bit significand, so no host arithmetic stands between a
// case and its encoding. Each table row runs through a parameterised suite; Bitgleich compares the
// raw fields, while the narrowing to double compares the double's own 64 bits. The plain tests at
// the end start from native numbers or the shared constants.
constexpr W B(std::uint16_t kopf, std::uint64_t signifikand) { return W::AusBits(kopf, signifikand); }

constexpr std::uint64_t k1 = 0x8000000000000000;  // integer bit alone: significand of a power of two
// The value is significand * 2^(field - 0x3FFF - 63): field 0x3FFF with k1 is 2^63 * 2^-63 = 1,
// one step more gives 2, one less gives 1/2.
constexpr W kEins = B(0x3FFF, k1);
constexpr W kZwei = B(0x4000, k1);
constexpr W kHalb = B(0x3FFE, k1);
constexpr W kNull = B(0x0000, 0);
constexpr W kMinusNull = B(0x8000, 0);
constexpr W kInf = B(0x7FFF, k1);
constexpr W kNaN = B(0xFFFF, 0xC000000000000000);
constexpr W kMax = B(0x7FFE, 0xFFFFFFFFFFFFFFFF);
constexpr W kKleinsteNormale = B(0x0001, k1);
// Field 0 scales like field 1, so one unit is 2^-16445. The largest subnormal plus this one
// carries into the integer bit and gives exactly the smallest normal number.
constexpr W kKleinsteSubnormale = B(0x0000, 1);
constexpr W kGroessteSubnormale = B(0x0000, 0x7FFFFFFFFFFFFFFF);

std::string Hex(W w) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016" PRIX64, w.Kopf(), w.Signifikand());
  return text;
}

// Bit for bit; any NaN stands for any NaN.
testing::AssertionResult Bitgleich(W ist, W soll) {
  // The fields are compared because == calls -0 and +0 equal and would hide a wrong sign of zero.
  // A NaN where a number is expected still fails, as its fields differ.
  const bool gleich = IstNaN(soll) ? IstNaN(ist) : ist.Kopf() == soll.Kopf() && ist.Signifikand() == soll.Signifikand();
  if (gleich) return testing::AssertionSuccess();
  return testing::AssertionFailure() << Hex(ist) << " statt " << Hex(soll);
}

struct Fall {
  const char* name;
  W a, b, ergebnis;
};
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }
// GoogleTest makes this part of the test name, so names must be unique within a table and hold
// only ASCII letters, digits and underscores.
std::string Name(const testing::TestParamInfo<Fall>& info) { return info.param.name; }

class Summe : public testing::TestWithParam<Fall> {};
// Subtraction is reached through operands with the sign bit set. Just above 1 the last place is
// worth 2^-63, so adding 2^-64 is a tie and stays at the even k1, while k1 | 1 moves up to k1 | 2.
// At kMax half a last place is 2^16319 (field 0x7FBE); the tie leaves the odd all-ones
// significand, carries out of the range and gives infinity.
TEST_P(Summe, Bitgenau) { EXPECT_TRUE(Bitgleich(GetParam().a + GetParam().b, GetParam().ergebnis)); }
// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, Summe, testing::Values(
    Fall{"GleichstandZurGeradenNachUnten", kEins, B(0x3FBF, k1), kEins},                    // 1 + 2^-64
    Fall{"GleichstandZurGeradenNachOben", B(0x3FFF, k1 | 1), B(0x3FBF, k1), B(0x3FFF, k1 | 2)},
    Fall{"DreiViertelNachOben", kEins, B(0x3FBF, 0xC000000000000000), B(0x3FFF, k1 | 1)},
    Fall{"Uebertrag", B(0x3FFF, 0xFFFFFFFFFFFFFFFF), B(0x3FBF, k1), kZwei},             // (2 - 2^-63) + 2^-64
    Fall{"AufhebungExakt", kEins, B(0xBFFE, 0xFFFFFFFFFFFFFFFF), B(0x3FBF, k1)},         // 1 - (1 - 2^-64)
    Fall{"WeitEntferntAbgezogen", kEins, B(0xBF37, k1), kEins},                          // 1 - 2^-200
    Fall{"GleicheBetraegeGebenPlusNull", kEins, B(0xBFFF, k1), kNull},
    Fall{"MinusNullPlusMinusNull", kMinusNull, kMinusNull, kMinusNull},
    Fall{"NullPlusMinusNull", kNull, kMinusNull, kNull},
    Fall{"SubnormalePlusSubnormale", kKleinsteSubnormale, kKleinsteSubnormale, B(0x0000, 2)},
    Fall{"SubnormaleWerdenNormal", kGroessteSubnormale, kKleinsteSubnormale, kKleinsteNormale},
    Fall{"UeberlaufZuUnendlich", kMax, kMax, kInf},
    Fall{"HalbeStelleUeberDemGroesstenWirdUnendlich", kMax, B(0x7FBE, k1), kInf},
    Fall{"UnendlichMinusUnendlich", kInf, -kInf, kNaN},
    Fall{"UnendlichPlusZahl", -kInf, kMax, -kInf}), Name);

class Produkt : public testing::TestWithParam<Fall> {};
TEST_P(Produkt, Bitgenau) { EXPECT_TRUE(Bitgleich(GetParam().a * GetParam().b, GetParam().ergebnis)); }
// In the subnormal range the unit is fixed at 2^-16445: 3 units times 1/2 are 1.5, a tie that goes
// to the even 2, and 1 unit times 1/2 is 0.5, which goes to the even 0.
INSTANTIATE_TEST_SUITE_P(Faelle, Produkt, testing::Values(
    // (2^32 + 1)^2 = 2^64 + 2^33 + 1: one bit too many, a tie, the even neighbour below
    Fall{"GleichstandNachUnten", B(0x401F, 0x8000000080000000), B(0x401F, 0x8000000080000000), B(0x403F, 0x8000000100000000)},
    // (2^32 + 1)(2^32 + 3) = 2^64 + 2^34 + 3: a tie, the even neighbour above
    Fall{"GleichstandNachOben", B(0x401F, 0x8000000080000000), B(0x401F, 0x8000000180000000), B(0x403F, 0x8000000200000002)},
    Fall{"InDieSubnormalen", kKleinsteNormale, kHalb, B(0x0000, 0x4000000000000000)},
    Fall{"HalbeKleinsteSubnormaleWirdNull", kKleinsteSubnormale, kHalb, kNull},
    Fall{"AnderthalbSubnormaleWerdenZwei", B(0x0000, 3), kHalb, B(0x0000, 2)},
    Fall{"WeitUnterDemBereichNull", kKleinsteNormale, B(0x3000, k1), kNull},
    Fall{"Ueberlauf", kMax, kZwei, kInf},
    Fall{"VorzeichenDerNull", B(0xC000, k1), kNull, kMinusNull},
    Fall{"NullMalUnendlich", kNull, kInf, kNaN}), Name);

class Quotient : public testing::TestWithParam<Fall> {};
TEST_P(Quotient, Bitgenau) { EXPECT_TRUE(Bitgleich(GetParam().a / GetParam().b, GetParam().ergebnis)); }
// A quotient with a full 64-bit significand cannot fall exactly halfway, so the ties here are
// subnormal: 3 / 2 = 1.5 and 5 / 2 = 2.5 units both give 2. For 1/3 the bits after the 64th go on
// as 1010..., more than half, hence the final B.
INSTANTIATE_TEST_SUITE_P(Faelle, Quotient, testing::Values(
    Fall{"EinDrittel", kEins, B(0x4000, 0xC000000000000000), B(0x3FFD, 0xAAAAAAAAAAAAAAAB)},
    Fall{"ZweiDrittel", kZwei, B(0x4000, 0xC000000000000000), B(0x3FFE, 0xAAAAAAAAAAAAAAAB)},
    Fall{"SubnormalerGleichstandNachOben", B(0x0000, 3), kZwei, B(0x0000, 2)},
    Fall{"SubnormalerGleichstandNachUnten", B(0x0000, 5), kZwei, B(0x0000, 2)},
    Fall{"KleinsteNormaleDurchDrei", kKleinsteNormale, B(0x4000, 0xC000000000000000), B(0x0000, 0x2AAAAAAAAAAAAAAB)},
    Fall{"DurchNull", kEins, kNull, kInf},
    Fall{"MinusDurchNull", -kEins, kNull, -kInf},
    Fall{"NullDurchNull", kNull, kNull, kNaN},
    Fall{"DurchUnendlich", -kEins, kInf, kMinusNull},
    Fall{"Ueberlauf", kMax, kHalb, kInf}), Name);

class Wurzel : public testing::TestWithParam<Fall> {};
TEST_P(Wurzel, Bitgenau) { EXPECT_TRUE(Bitgleich(Quadratwurzel(GetParam().a), GetParam().ergebnis)); }
INSTANTIATE_TEST_SUITE_P(Faelle, Wurzel, testing::Values(
    Fall{"AusZwei", kZwei, {}, B(0x3FFF, 0xB504F333F9DE6484)},
    Fall{"AusVierExakt", B(0x4001, k1), {}, kZwei},
    Fall{"AusDerKleinstenSubnormalen", kKleinsteSubnormale, {}, B(0x1FE0, 0xB504F333F9DE6484)},  // sqrt(2) 2^-8223
    Fall{"AusMinusNull", kMinusNull, {}, kMinusNull},
    Fall{"AusUnendlich", kInf, {}, kInf},
    Fall{"AusMinusEins", -kEins, {}, kNaN}), Name);
// clang-format on

struct DoubleFall {
  const char* name;
  W wert;
  // Kept as a pattern because comparing doubles would not tell -0 from +0.
  std::uint64_t bits;
};
void PrintTo(const DoubleFall& f, std::ostream* os) { *os << f.name; }

class AlsDouble : public testing::TestWithParam<DoubleFall> {};
TEST_P(AlsDouble, Bitgenau) {
  // A normal double keeps 53 of the 64 bits, so the low 11 are dropped and 0x400 is the halfway
  // mark: ...400 falls to the even neighbour, ...600 goes up, and ...C00 is a tie beside an odd
  // last bit and goes up too. Below 2^-1022 the unit stays 2^-1074: 1.5 units become 2 and 0.75
  // becomes 1.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(GetParam().wert)), GetParam().bits);
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, AlsDouble, testing::Values(
    DoubleFall{"GleichstandNachUnten", B(0x3FFF, 0x8000000000000400), 0x3FF0000000000000},   // 1 + 2^-53
    DoubleFall{"UeberHalbNachOben", B(0x3FFF, 0x8000000000000600), 0x3FF0000000000001},
    DoubleFall{"GleichstandNachOben", B(0x3FFF, 0x8000000000000C00), 0x3FF0000000000002},
    DoubleFall{"GroessterDouble", B(0x43FE, 0xFFFFFFFFFFFFFBFF), 0x7FEFFFFFFFFFFFFF},
    DoubleFall{"UeberlaufDurchRundung", B(0x43FE, 0xFFFFFFFFFFFFFC00), 0x7FF0000000000000},
    DoubleFall{"JenseitsDesBereichs", kMax, 0x7FF0000000000000},
    DoubleFall{"SubnormaleWirdNormal", B(0x3C00, 0xFFFFFFFFFFFFFC00), 0x0010000000000000},
    DoubleFall{"AnderthalbSubnormaleWerdenZwei", B(0x3BCD, 0xC000000000000000), 0x0000000000000002},
    DoubleFall{"DreiViertelSubnormaleWerdenEine", B(0x3BCC, 0xC000000000000000), 0x0000000000000001},
    DoubleFall{"HalbeSubnormaleWirdNull", B(0x3BCC, k1), 0x0000000000000000},
    DoubleFall{"ErweiterteSubnormaleWirdMinusNull", B(0x8000, 1), 0x8000000000000000},
    DoubleFall{"MinusUnendlich", -kInf, 0xFFF0000000000000}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(WeichesExtended, AusDoubleExakt) {
  // The 53 bits of the double move up by 11 places, so the low 11 bits are zero; the extended
  // value nearest to the decimal 0.1 would end in ...CCCD.
  EXPECT_TRUE(Bitgleich(W(0.1), B(0x3FFB, 0xCCCCCCCCCCCCD000)));
  EXPECT_TRUE(Bitgleich(W(0x1p-1074), B(0x3BCD, k1)));  // the smallest subnormal double is normal here
  EXPECT_TRUE(Bitgleich(W(-0.0), kMinusNull));
  EXPECT_TRUE(Bitgleich(W(std::numeric_limits<double>::infinity()), kInf));
  EXPECT_TRUE(IstNaN(W(std::numeric_limits<double>::quiet_NaN())));
}

TEST(WeichesExtended, GanzzahlenHinUndZurueck) {
  EXPECT_TRUE(Bitgleich(W(std::numeric_limits<std::uint64_t>::max()), B(0x403E, 0xFFFFFFFFFFFFFFFF)));
  // The magnitude 2^63 does not fit a std::int64_t, so negating the argument as a signed number
  // would overflow.
  EXPECT_TRUE(Bitgleich(W(std::numeric_limits<std::int64_t>::min()), B(0xC03E, k1)));
  EXPECT_TRUE(Bitgleich(W(-1), B(0xBFFF, k1)));
  EXPECT_TRUE(Bitgleich(W(0), kNull));
  EXPECT_EQ(static_cast<std::uint64_t>(B(0x403E, 0xFFFFFFFFFFFFFFFF)), 0xFFFFFFFFFFFFFFFF);
  EXPECT_EQ(static_cast<std::uint64_t>(B(0x4000, 0xB000000000000000)), 2u);  // 2.75 toward zero
  EXPECT_EQ(static_cast<std::uint64_t>(kHalb), 0u);
}

TEST(WeichesExtended, AusLongDoubleGerundet) {
  EXPECT_TRUE(Bitgleich(W(0x1p-16445L), kKleinsteSubnormale));
  EXPECT_TRUE(Bitgleich(W(-0.5L), -kHalb));
  // Beyond 64 bits where long double has them: a tie to even, and just above a tie.
  EXPECT_TRUE(Bitgleich(W(0x1.0000000000000001p0L), kEins));
  EXPECT_TRUE(Bitgleich(W(0x1.000000000000000100000001p0L), B(0x3FFF, k1 | 1)));
}

TEST(WeichesExtended, Vergleiche) {
  EXPECT_FALSE(kNaN == kNaN);
  EXPECT_FALSE(kNaN < kEins);
  EXPECT_FALSE(kNaN > kEins);
  // The encodings differ in the sign bit, so equality cannot be a plain comparison of fields.
  EXPECT_TRUE(kMinusNull == kNull);
  EXPECT_TRUE(-kEins < kMinusNull);
  EXPECT_TRUE(kGroessteSubnormale < kKleinsteNormale);
  // Among negatives the larger magnitude is the smaller number, so the order of the fields is
  // reversed.
  EXPECT_TRUE(-kMax < -kEins);
  EXPECT_TRUE(kEins < 2);
  EXPECT_TRUE(kMax < kInf);
}

TEST(WeichesExtended, GrenzenWieDerX87) {
  using L = std::numeric_limits<W>;
  static_assert(L::digits == 64 && L::max_exponent == 16384);
  EXPECT_TRUE(Bitgleich(L::max(), kMax));
  EXPECT_TRUE(Bitgleich(L::min(), kKleinsteNormale));
  EXPECT_TRUE(Bitgleich(L::denorm_min(), kKleinsteSubnormale));
  EXPECT_TRUE(Bitgleich(L::infinity(), kInf));
  EXPECT_TRUE(IstNaN(L::quiet_NaN()));
}

}  // namespace
