#pragma once
// The powers of ten from 10^0 to 10^31, rounded to the extended format with ties to even: the first
// factor of every ZehnerPotenz, and with it the whole scaling when |n| < 32. The parse and the format
// take that one step themselves, without a call.

#include <array>
#include <cstdint>

#include "Unit_fuer_ALLE/Extended.h"

namespace Zehnerpotenzen {

// signifikand × 2^exponent, exact.
struct Zweierform {
  std::uint64_t signifikand;
  std::int32_t exponent;
};

// Not through a long double literal, which is not the extended format on every platform.
constexpr Extended AlsExtended(Zweierform z) {
#if WAEGEN_WEICHES_EXTENDED
  return Extended::Exakt(false, z.signifikand, z.exponent);
#else
  Extended wert = static_cast<Extended>(z.signifikand);
  for (; z.exponent >= 64; z.exponent -= 64) wert *= 0x1p64L;
  for (; z.exponent > 0; --z.exponent) wert *= 2;
  return wert;
#endif
}

// kBis31[i] = 10^i; 10^i = 5^i × 2^i, and 5^i fits in 64 bits up to i = 27, so those are exact.
// The larger ones are derived from the exact integers, because a chain of rounded multiplications
// would drift in the last bit.
inline constexpr std::array<Extended, 32> kBis31 = [] {
  std::array<Extended, 32> p{};
  std::uint64_t fuenfHochI = 1;
  for (std::int32_t i = 0; i < 28; ++i, fuenfHochI *= 5) p[i] = AlsExtended({fuenfHochI, i});
  p[28] = AlsExtended({0x813F3978F8940984, 30});  // 10^28
  p[29] = AlsExtended({0xA18F07D736B90BE5, 33});  // 10^29
  p[30] = AlsExtended({0xC9F2C9CD04674EDF, 36});  // 10^30
  p[31] = AlsExtended({0xFC6F7C4045812296, 39});  // 10^31
  return p;
}();

#if WAEGEN_WEICHES_EXTENDED
// The reciprocals of their significands, so that the software type divides by them without a
// division.
inline constexpr std::array<std::uint64_t, 32> kKehrwerteBis31 = [] {
  std::array<std::uint64_t, 32> k{};
  for (std::size_t i = 0; i < 32; ++i) k[i] = Ganzzahl128::Kehrwert(kBis31[i].Signifikand());
  return k;
}();
#endif

// ZehnerPotenz(v, n) for |n| < 32, which is one step by kBis31[|n|], for a finite v that is below
// 2^64 when n > 0. Such a step can neither overflow nor divide by zero nor meet a NaN, so it needs
// none of the checks and gives what the checked step gives.
inline Extended EinSchritt(Extended v, std::int32_t n) {
  if (n >= 0) return v * kBis31[static_cast<std::size_t>(n)];
  const auto i = static_cast<std::size_t>(-n);
#if WAEGEN_WEICHES_EXTENDED
  return Extended::QuotientMitKehrwert(v, kBis31[i], kKehrwerteBis31[i]);
#else
  return v / kBis31[i];
#endif
}

}  // namespace Zehnerpotenzen
