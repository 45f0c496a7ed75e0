// The 128-bit steps of the software extended type: the division with the compiler's 128-bit integer
// (where there is one), the portable one on 32-bit halves and the one by the divisor's reciprocal,
// each against cases worked out by hand and against plain long division bit by bit on random
// operands. The random sweep runs on every platform, so the portable path stays tested where the
// other is the one in use.
//   GANZZAHL128_PAARE=n  random divisions (default 1,000,000)

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>

#include "Unit_fuer_ALLE/Ganzzahl128.h"

namespace {

struct Division {
  std::uint64_t oben, unten, teiler, quotient, rest;
};

// One bit of the quotient per step: slow, but plainly right.
Division BitFuerBit(std::uint64_t oben, std::uint64_t unten, std::uint64_t teiler) {
  Division d{oben, unten, teiler, 0, 0};
  for (int i = 0; i < 64; ++i) {
    const bool uebertrag = (oben >> 63) != 0;
    oben = oben << 1 | unten >> 63;
    unten <<= 1;
    d.quotient <<= 1;
    if (uebertrag || oben >= teiler) {
      oben -= teiler;
      d.quotient |= 1;
    }
  }
  d.rest = oben;
  return d;
}

testing::AssertionResult Gleich(const char* weg, std::uint64_t quotient, std::uint64_t rest, const Division& soll) {
  if (quotient == soll.quotient && rest == soll.rest) return testing::AssertionSuccess();
  return testing::AssertionFailure() << std::hex << weg << ": (" << soll.oben << ", " << soll.unten << ") / "
                                     << soll.teiler << " = " << quotient << " Rest " << rest << " statt "
                                     << soll.quotient << " Rest " << soll.rest;
}

testing::AssertionResult BeideWege(const Division& soll) {
  std::uint64_t rest = 0;
  const std::uint64_t q = Ganzzahl128::Teilen(soll.oben, soll.unten, soll.teiler, rest);
  if (auto ergebnis = Gleich("Teilen", q, rest, soll); !ergebnis) return ergebnis;
  const std::uint64_t qPortabel = Ganzzahl128::TeilenPortabel(soll.oben, soll.unten, soll.teiler, rest);
  if (auto ergebnis = Gleich("TeilenPortabel", qPortabel, rest, soll); !ergebnis) return ergebnis;
  const std::uint64_t kehrwert = Ganzzahl128::Kehrwert(soll.teiler);
  const std::uint64_t qKehrwert = Ganzzahl128::TeilenMitKehrwert(soll.oben, soll.unten, soll.teiler, kehrwert, rest);
  return Gleich("TeilenMitKehrwert", qKehrwert, rest, soll);
}

// clang-format off
constexpr Division kFaelle[] = {
    {0x0000000000000000, 0x0000000000000000, 0x8000000000000000, 0x0000000000000000, 0x0000000000000000},
    // the largest quotient with the smallest divisor, and with the largest
    {0x7FFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0x8000000000000000, 0xFFFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF},
    {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE},
    // the first digit estimated from the divisor's top half as 2^32 + 1: two corrections
    {0x80000000FFFFFFFE, 0xFFFFFFFF00000000, 0x80000000FFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF},
    {0x7FFFFFFF00000000, 0x0000000000000000, 0x8000000080000000, 0xFFFFFFFD00000002, 0x7FFFFFFF00000000},
    // the dividend one below the divisor in its top word (10^32's significand)
    {0x9DC5ADA82B70B59D, 0x1234567890ABCDEF, 0x9DC5ADA82B70B59E, 0xFFFFFFFFFFFFFFFE, 0x4DBFB1C8E78D392B},
    {0x0000000000000001, 0x0000000000000000, 0xC800000000000000, 0x0000000000000001, 0x3800000000000000},
};
// clang-format on

TEST(Ganzzahl128, TeilenVonHand) {
  for (const Division& fall : kFaelle) {
    EXPECT_TRUE(BeideWege(fall));
    EXPECT_TRUE(Gleich("BitFuerBit", BitFuerBit(fall.oben, fall.unten, fall.teiler).quotient,
                       BitFuerBit(fall.oben, fall.unten, fall.teiler).rest, fall));
  }
}

TEST(Ganzzahl128, TeilenWieBitFuerBit) {
  const char* umgebung = std::getenv("GANZZAHL128_PAARE");
  const std::uint64_t paare = umgebung != nullptr ? std::strtoull(umgebung, nullptr, 10) : 1'000'000;
  std::mt19937_64 zufall(20240611);
  const std::uint64_t kOben = std::uint64_t{1} << 63;
  int fehler = 0;
  for (std::uint64_t i = 0; i < paare && fehler < 5; ++i) {
    std::uint64_t teiler = zufall() | kOben;
    // Divisors whose top half is small against the rest, where the digit estimates are furthest off,
    // and dividends just below the divisor, where the quotient is largest.
    if (i % 4 == 1) teiler = kOben | (zufall() & 0xFF) << 32 | (zufall() & 0xFFFFFFFF) | 0xFFFF0000;
    std::uint64_t oben = zufall() % teiler;
    if (i % 3 == 2) oben = teiler - 1 - (zufall() & 0xFFFF) % teiler;
    const std::uint64_t unten = i % 5 == 4 ? zufall() >> (zufall() % 64) : zufall();
    if (!BeideWege(BitFuerBit(oben, unten, teiler))) ADD_FAILURE() << "Paar " << i, ++fehler;
  }
}

TEST(Ganzzahl128, MultiplizierenBeideWege) {
  // (2^64 - 1)² = 2^128 - 2^65 + 1, and a product whose middle sums carry.
  std::uint64_t oben = 0, unten = 0;
  Ganzzahl128::MultiplizierenPortabel(~std::uint64_t{0}, ~std::uint64_t{0}, oben, unten);
  EXPECT_EQ(oben, 0xFFFFFFFFFFFFFFFE);
  EXPECT_EQ(unten, 1u);
  Ganzzahl128::MultiplizierenPortabel(0x80000000FFFFFFFF, 0xFFFFFFFF80000000, oben, unten);
  EXPECT_EQ(oben, 0x80000000BFFFFFFE);
  EXPECT_EQ(unten, 0x8000000080000000);

  std::mt19937_64 zufall(20240612);
  for (int i = 0; i < 100'000; ++i) {
    const std::uint64_t a = zufall(), b = zufall();
    std::uint64_t o1 = 0, u1 = 0, o2 = 0, u2 = 0;
    Ganzzahl128::Multiplizieren(a, b, o1, u1);
    Ganzzahl128::MultiplizierenPortabel(a, b, o2, u2);
    ASSERT_EQ(o1, o2) << std::hex << a << " × " << b;
    ASSERT_EQ(u1, u2) << std::hex << a << " × " << b;
  }
}

}  // namespace
