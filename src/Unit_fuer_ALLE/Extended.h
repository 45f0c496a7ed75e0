#pragma once
// The type of every intermediate result: the x87's long double where the compiler gives it, the
// software type in the same format everywhere else. WAEGEN_WEICHES_EXTENDED=1 forces the software
// type (to test it where the x87 is at hand); 0 insists on the x87.
//
// The core asks about its values only through the functions below, which exist for both types.

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "Unit_fuer_ALLE/WeichesExtended.h"

#ifndef WAEGEN_WEICHES_EXTENDED
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define WAEGEN_WEICHES_EXTENDED 0
#else
#define WAEGEN_WEICHES_EXTENDED 1
#endif
#endif

#if WAEGEN_WEICHES_EXTENDED
using Extended = WeichesExtended;
#else
using Extended = long double;
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "the x87 path needs the 80-bit long double (64-bit significand)");

inline bool IstNaN(Extended x) { return std::isnan(x); }
inline bool IstUnendlich(Extended x) { return std::isinf(x); }
inline bool IstEndlich(Extended x) { return std::isfinite(x); }
inline bool Vorzeichenbit(Extended x) { return std::signbit(x); }
inline Extended Betrag(Extended x) { return std::fabs(x); }
inline Extended MitVorzeichen(Extended betrag, Extended von) { return std::copysign(betrag, von); }
inline Extended Quadratwurzel(Extended x) { return std::sqrt(x); }
#endif

// t + s rounded in the extended format and then to double.
inline double SummeAlsDouble(Extended t, double s) {
#if WAEGEN_WEICHES_EXTENDED
  return WeichesExtended::SummeAlsDouble(t, s);
#else
  return static_cast<double>(t + s);
#endif
}

// a − b of two doubles, rounded once in the extended format (exact when their exponents are close).
inline Extended DifferenzDerDoubles(double a, double b) {
#if WAEGEN_WEICHES_EXTENDED
  return WeichesExtended::Differenz(a, b);
#else
  return Extended(a) - Extended(b);
#endif
}

// How many units 2^exponent a positive or zero x holds, rounded to the nearest integer with ties to
// even; 2^63 where that does not fit 63 bits, and for infinity and NaN.
#if WAEGEN_WEICHES_EXTENDED
class InEinheiten {
 public:
  explicit InEinheiten(int exponent) : exponent_(exponent) {}
  std::uint64_t operator()(Extended x) const { return WeichesExtended::InEinheiten(x, exponent_); }
  // (a − b)², as DifferenzDerDoubles and a product give it.
  std::uint64_t QuadratDerDifferenz(double a, double b) const {
    return WeichesExtended::QuadratInEinheiten(a, b, exponent_);
  }

 private:
  int exponent_;
};
#else
class InEinheiten {
 public:
  explicit InEinheiten(int exponent) : kehrwert_(std::ldexp(1.0L, -exponent)) {}
  // The scaling by a power of two is exact; the x87's integer store rounds as its control word says
  // (to nearest, ties to even) and stores 2^63 where the integer does not fit.
  std::uint64_t operator()(Extended x) const {
    std::int64_t n = 0;
    asm("fistpll %0" : "=m"(n) : "t"(x * kehrwert_) : "st");
    return static_cast<std::uint64_t>(n);
  }
  // (a − b)², as DifferenzDerDoubles and a product give it.
  std::uint64_t QuadratDerDifferenz(double a, double b) const {
    const Extended differenz = Extended(a) - Extended(b);
    return (*this)(differenz * differenz);
  }

 private:
  Extended kehrwert_;
};
#endif
