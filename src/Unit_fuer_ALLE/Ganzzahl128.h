#pragma once
// The 128-bit integer steps of the software extended type: the product of two 64-bit words and the
// quotient of a 128-bit value by a 64-bit word, also by the divisor's reciprocal where the divisor is
// known beforehand. With the compiler's 128-bit integer where it has one; the portable steps on
// 32-bit halves are compiled everywhere, so that a test can hold the two against each other on every
// platform. WAEGEN_OHNE_INT128 takes the portable steps throughout.

#include <cstdint>

namespace Ganzzahl128 {

// The 128-bit product of a and b, on 32-bit halves.
inline void MultiplizierenPortabel(std::uint64_t a, std::uint64_t b, std::uint64_t& oben, std::uint64_t& unten) {
  constexpr std::uint64_t kMaske = 0xFFFFFFFF;
  const std::uint64_t aa = a & kMaske, ab = a >> 32, ba = b & kMaske, bb = b >> 32;
  const std::uint64_t p00 = aa * ba, p01 = aa * bb, p10 = ab * ba, p11 = ab * bb;
  const std::uint64_t mitte = (p00 >> 32) + (p01 & kMaske) + (p10 & kMaske);
  unten = mitte << 32 | (p00 & kMaske);
  oben = p11 + (p01 >> 32) + (p10 >> 32) + (mitte >> 32);
}

// (oben, unten) / teiler with oben < teiler and the top bit of teiler set, so that the quotient fits
// in 64 bits; `rest` is the remainder. Long division in two digits of 32 bits, each digit estimated
// from the top half of the divisor and corrected at most twice (Knuth's algorithm D, which needs the
// divisor's top bit set, as it is here).
constexpr std::uint64_t TeilenPortabel(std::uint64_t oben, std::uint64_t unten, std::uint64_t teiler,
                                       std::uint64_t& rest) {
  constexpr std::uint64_t kBasis = std::uint64_t{1} << 32;
  constexpr std::uint64_t kMaske = kBasis - 1;
  const std::uint64_t t1 = teiler >> 32, t0 = teiler & kMaske;
  const std::uint64_t u1 = unten >> 32, u0 = unten & kMaske;

  // One 32-bit digit of the quotient of (hoch, ziffer) by the divisor; hoch < teiler.
  const auto stelle = [&](std::uint64_t hoch, std::uint64_t ziffer, std::uint64_t& neuerRest) {
    std::uint64_t q = hoch / t1;
    std::uint64_t r = hoch - q * t1;
    while (q >= kBasis || q * t0 > (r << 32 | ziffer)) {
      --q;
      r += t1;
      if (r >= kBasis) break;
    }
    neuerRest = (hoch << 32 | ziffer) - q * teiler;  // below teiler: exact in 64 bits
    return q;
  };
  std::uint64_t mitte = 0;
  const std::uint64_t q1 = stelle(oben, u1, mitte);
  const std::uint64_t q0 = stelle(mitte, u0, rest);
  return q1 << 32 | q0;
}

#if defined(__SIZEOF_INT128__) && !defined(WAEGEN_OHNE_INT128)

inline void Multiplizieren(std::uint64_t a, std::uint64_t b, std::uint64_t& oben, std::uint64_t& unten) {
  const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
  oben = static_cast<std::uint64_t>(p >> 64);
  unten = static_cast<std::uint64_t>(p);
}

constexpr std::uint64_t Teilen(std::uint64_t oben, std::uint64_t unten, std::uint64_t teiler, std::uint64_t& rest) {
  const unsigned __int128 n = static_cast<unsigned __int128>(oben) << 64 | unten;
  const auto q = static_cast<std::uint64_t>(n / teiler);
  rest = unten - q * teiler;  // the remainder is below teiler, so its low word is all of it
  return q;
}

#else

inline void Multiplizieren(std::uint64_t a, std::uint64_t b, std::uint64_t& oben, std::uint64_t& unten) {
  MultiplizierenPortabel(a, b, oben, unten);
}

constexpr std::uint64_t Teilen(std::uint64_t oben, std::uint64_t unten, std::uint64_t teiler, std::uint64_t& rest) {
  return TeilenPortabel(oben, unten, teiler, rest);
}

#endif

// The reciprocal of a divisor with its top bit set, for TeilenMitKehrwert: floor((2^128 − 1) / teiler)
// − 2^64, which is (2^64 − 1 − teiler, 2^64 − 1) / teiler.
constexpr std::uint64_t Kehrwert(std::uint64_t teiler) {
  std::uint64_t rest = 0;
  return Teilen(~teiler, ~std::uint64_t{0}, teiler, rest);
}

// Teilen by way of the divisor's reciprocal: two products and a correction instead of a division
// (Möller and Granlund, "Improved division by invariant integers", 2011, algorithm 4).
inline std::uint64_t TeilenMitKehrwert(std::uint64_t oben, std::uint64_t unten, std::uint64_t teiler,
                                       std::uint64_t kehrwert, std::uint64_t& rest) {
  std::uint64_t q1 = 0, q0 = 0;
  Multiplizieren(kehrwert, oben, q1, q0);
  q0 += unten;
  q1 += oben + 1 + (q0 < unten ? 1 : 0);
  std::uint64_t r = unten - q1 * teiler;
  // The first correction comes often and unpredictably: made without a branch.
  const std::uint64_t zuGross = 0 - static_cast<std::uint64_t>(r > q0);
  q1 += zuGross;
  r += zuGross & teiler;
  if (r >= teiler) {  // rarely: one too small
    ++q1;
    r -= teiler;
  }
  rest = r;
  return q1;
}

}  // namespace Ganzzahl128
