#include <array>
#include <cmath>
#include <cstdint>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

// The powers of ten that the scaling multiplies or divides by, each rounded to the extended format
// with ties to even. Up to 10^27 a power of ten has at most 64 significant bits and is exact; the
// larger ones are written as hex literals (64-bit significand times a power of two) derived from
// the exact integers, because a chain of rounded multiplications would drift in the last bit.
namespace {

// clang-format off
constexpr std::array<Extended, 32> kP1 = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
    0x813F3978F8940984p+30L,  // 10^28
    0xA18F07D736B90BE5p+33L,  // 10^29
    0xC9F2C9CD04674EDFp+36L,  // 10^30
    0xFC6F7C4045812296p+39L,  // 10^31
};

// kP2[i] = 10^(32 i).
constexpr std::array<Extended, 16> kP2 = {
    1e0L,
    0x9DC5ADA82B70B59Ep+43L,    // 10^32
    0xC2781F49FFCFA6D5p+149L,   // 10^64
    0xEFB3AB16C59B14A3p+255L,   // 10^96
    0x93BA47C980E98CE0p+362L,   // 10^128
    0xB616A12B7FE617AAp+468L,   // 10^160
    0xE070F78D3927556Bp+574L,   // 10^192
    0x8A5296FFE33CC930p+681L,   // 10^224
    0xAA7EEBFB9DF9DE8Ep+787L,   // 10^256
    0xD226FC195C6A2F8Cp+893L,   // 10^288
    0x81842F29F2CCE376p+1000L,  // 10^320
    0x9FA42700DB900AD2p+1106L,  // 10^352
    0xC4C5E310AEF8AA17p+1212L,  // 10^384
    0xF28A9C07E9B09C59p+1318L,  // 10^416
    0x957A4AE1EBF7F3D4p+1425L,  // 10^448
    0xB83ED8DC0795A262p+1531L,  // 10^480
};

// kP3[i] = 10^(512 i).
constexpr std::array<Extended, 10> kP3 = {
    1e0L,
    0xE319A0AEA60E91C7p+1637L,   // 10^512
    0xC976758681750C17p+3338L,   // 10^1024
    0xB2B8353B3993A7E4p+5039L,   // 10^1536
    0x9E8B3B5DC53D5DE5p+6740L,   // 10^2048
    0x8CA554C020A1F0A6p+8441L,   // 10^2560
    0xF9895D25D88B5A8Bp+10141L,  // 10^3072
    0xDD5DC8A2BF27F3F8p+11842L,  // 10^3584
    0xC46052028A20979Bp+13543L,  // 10^4096
    0xAE3511626ED559F0p+15244L,  // 10^4608
};
// clang-format on

constexpr std::int32_t kGrenze = 5120;

}  // namespace

Extended ZehnerPotenz(Extended v, std::int32_t n) {
  if (n == 0) {
    return v;
  }
  if (n >= kGrenze) {
    return v == 0 ? v : std::copysign(std::numeric_limits<Extended>::infinity(), v);
  }
  if (n <= -kGrenze) {
    return std::copysign(Extended{0}, v);
  }
  const std::int32_t a = n < 0 ? -n : n;
  const std::int32_t i2 = (a / 32) % 16;
  const std::int32_t i3 = a / 512;
  if (n > 0) {
    v = Rechenmodus::Produkt(v, kP1[a % 32]);
    if (i2 != 0) v = Rechenmodus::Produkt(v, kP2[i2]);
    if (i3 != 0) v = Rechenmodus::Produkt(v, kP3[i3]);
  } else {
    v = Rechenmodus::Quotient(v, kP1[a % 32]);
    if (i2 != 0) v = Rechenmodus::Quotient(v, kP2[i2]);
    if (i3 != 0) v = Rechenmodus::Quotient(v, kP3[i3]);
  }
  return v;
}
