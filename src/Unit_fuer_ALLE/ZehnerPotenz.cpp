#include <array>
#include <cstdint>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "Unit_fuer_ALLE/Zehnerpotenzen.h"

// The powers of ten that the scaling multiplies or divides by, each rounded to the extended format
// with ties to even, written as 64-bit significand times a power of two (see Zehnerpotenzen.h).
namespace {

using Zehnerpotenzen::AlsExtended;
using Zehnerpotenzen::Zweierform;

template <std::size_t N>
constexpr std::array<Extended, N> Tabelle(const Zweierform (&formen)[N]) {
  std::array<Extended, N> werte{};
  for (std::size_t i = 0; i < N; ++i) werte[i] = AlsExtended(formen[i]);
  return werte;
}

// clang-format off
// kP2[i] = 10^(32 i).
constexpr std::array<Extended, 16> kP2 = Tabelle({
    {1, 0},
    {0x9DC5ADA82B70B59E, 43},    // 10^32
    {0xC2781F49FFCFA6D5, 149},   // 10^64
    {0xEFB3AB16C59B14A3, 255},   // 10^96
    {0x93BA47C980E98CE0, 362},   // 10^128
    {0xB616A12B7FE617AA, 468},   // 10^160
    {0xE070F78D3927556B, 574},   // 10^192
    {0x8A5296FFE33CC930, 681},   // 10^224
    {0xAA7EEBFB9DF9DE8E, 787},   // 10^256
    {0xD226FC195C6A2F8C, 893},   // 10^288
    {0x81842F29F2CCE376, 1000},  // 10^320
    {0x9FA42700DB900AD2, 1106},  // 10^352
    {0xC4C5E310AEF8AA17, 1212},  // 10^384
    {0xF28A9C07E9B09C59, 1318},  // 10^416
    {0x957A4AE1EBF7F3D4, 1425},  // 10^448
    {0xB83ED8DC0795A262, 1531},  // 10^480
});

// kP3[i] = 10^(512 i).
constexpr std::array<Extended, 10> kP3 = Tabelle({
    {1, 0},
    {0xE319A0AEA60E91C7, 1637},   // 10^512
    {0xC976758681750C17, 3338},   // 10^1024
    {0xB2B8353B3993A7E4, 5039},   // 10^1536
    {0x9E8B3B5DC53D5DE5, 6740},   // 10^2048
    {0x8CA554C020A1F0A6, 8441},   // 10^2560
    {0xF9895D25D88B5A8B, 10141},  // 10^3072
    {0xDD5DC8A2BF27F3F8, 11842},  // 10^3584
    {0xC46052028A20979B, 13543},  // 10^4096
    {0xAE3511626ED559F0, 15244},  // 10^4608
});
// clang-format on

constexpr std::int32_t kGrenze = 5120;

}  // namespace

Extended ZehnerPotenz(Extended v, std::int32_t n) {
  if (n == 0) {
    return v;
  }
  if (n >= kGrenze) {
    return v == 0 ? v : MitVorzeichen(std::numeric_limits<Extended>::infinity(), v);
  }
  if (n <= -kGrenze) {
    return MitVorzeichen(0, v);
  }
  const std::int32_t a = n < 0 ? -n : n;
  const std::int32_t i2 = (a / 32) % 16;
  const std::int32_t i3 = a / 512;
  if (n > 0) {
    v = Rechenmodus::Produkt(v, Zehnerpotenzen::kBis31[a % 32]);
    if (i2 != 0) v = Rechenmodus::Produkt(v, kP2[i2]);
    if (i3 != 0) v = Rechenmodus::Produkt(v, kP3[i3]);
  } else {
    v = Rechenmodus::Quotient(v, Zehnerpotenzen::kBis31[a % 32]);
    if (i2 != 0) v = Rechenmodus::Quotient(v, kP2[i2]);
    if (i3 != 0) v = Rechenmodus::Quotient(v, kP3[i3]);
  }
  return v;
}
