#pragma once
// Bit patterns of doubles, so that tests tell minus zero from zero and see every last bit.

#include <cstdint>
#include <cstring>

inline std::uint64_t Bits(double d) {
  std::uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  return u;
}
