#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

namespace {

// Powers of ten rounded to extended, ties to even, as 64-bit significand times a power of two.
// Where long double is the extended format, the compiler rounds decimal literals correctly as well,
// which confirms each constant.
struct Potenz {
  std::int32_t n;
  Extended wert;
};
void PrintTo(const Potenz& p, std::ostream* os) { *os << "10^" << p.n; }

#if LDBL_MANT_DIG == 64
static_assert(0x813F3978F8940984p+30L == 1e28L);
static_assert(0x9DC5ADA82B70B59Ep+43L == 1e32L);
static_assert(0xC2781F49FFCFA6D5p+149L == 1e64L);
static_assert(0xB83ED8DC0795A262p+1531L == 1e480L);
static_assert(0xE319A0AEA60E91C7p+1637L == 1e512L);
static_assert(0x9E8B3B5DC53D5DE5p+6740L == 1e2048L);
static_assert(0xAE3511626ED559F0p+15244L == 1e4608L);
#endif

class ZehnerPotenzBitgenau : public testing::TestWithParam<Potenz> {};

TEST_P(ZehnerPotenzBitgenau, EinsMalPotenz) {
  // For these n only one factor differs from 1, so the result is the power itself.
  EXPECT_EQ(ZehnerPotenz(1, GetParam().n), GetParam().wert);
}

// clang-format off
const Potenz kPotenzen[] = {
    Potenz{27, 0xCECB8F27F4200F3Ap+26L},  // last exact one
    Potenz{28, 0x813F3978F8940984p+30L},
    Potenz{31, 0xFC6F7C4045812296p+39L},
    Potenz{32, 0x9DC5ADA82B70B59Ep+43L},
    Potenz{64, 0xC2781F49FFCFA6D5p+149L},
    Potenz{480, 0xB83ED8DC0795A262p+1531L},
    Potenz{512, 0xE319A0AEA60E91C7p+1637L},
    Potenz{2048, 0x9E8B3B5DC53D5DE5p+6740L},
    Potenz{4608, 0xAE3511626ED559F0p+15244L},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Potenzen, ZehnerPotenzBitgenau, testing::ValuesIn(kPotenzen));

TEST(ZehnerPotenz, DreiSchritteMitJeEinerRundung) {
  // 10^545 = 10^1 * 10^32 * 10^512, each product rounded: the chain ends one unit in the last
  // place above the correctly rounded 10^545, which is 0xAEF3996593F8DAB3p+1747.
  EXPECT_EQ(ZehnerPotenz(1, 545), 0xAEF3996593F8DAB4p+1747L);
  EXPECT_EQ(ZehnerPotenz(3, -1), 0x999999999999999Ap-65L);  // 0.3 rounded to 64 bits
}

TEST(ZehnerPotenz, Grenzen) {
  constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
  EXPECT_EQ(ZehnerPotenz(5, 0), 5);
  EXPECT_EQ(ZehnerPotenz(1, 5120), kInf);
  EXPECT_EQ(ZehnerPotenz(0, 5120), 0);
  EXPECT_EQ(ZehnerPotenz(1, std::numeric_limits<std::int32_t>::max()), kInf);
  EXPECT_EQ(ZehnerPotenz(1, -5120), 0);
  EXPECT_EQ(ZehnerPotenz(1, std::numeric_limits<std::int32_t>::min()), 0);
  EXPECT_THROW(ZehnerPotenz(1, 5000), EOverflow);
  EXPECT_THROW(ZehnerPotenz(1, 4933), EOverflow);
  EXPECT_EQ(ZehnerPotenz(1, 4932) > 1e4932L * 0.99L, true);
  EXPECT_EQ(ZehnerPotenz(1, 4932) < kInf, true);
  // Below the extended range: a subnormal, then zero, silently.
  const Extended klein = ZehnerPotenz(1, -4940);
  EXPECT_GT(klein, 0);
  EXPECT_LT(klein, 0x1p-16382L);
  EXPECT_EQ(ZehnerPotenz(1, -5000), 0);
}

}  // namespace
