#pragma once
// One operation three ways: in the software type, on the x87 and with MPFR at 64-bit precision
// in the x87's exponent range with its subnormals. Results in the x87 encoding; a rounding to
// double comes back as the double, exactly. x86 only: the x87 values are long doubles.

#include <mpfr.h>

#include "Zufallsoperanden.h"

const char* Name(Operation op);

// The unit at which the square of a − b is counted: from the pair alone, so that all three ways use
// the same, and such that the count has from none to 67 bits.
int EinheitFuer(WeichesExtended a, WeichesExtended b);

WeichesExtended Weich(Operation op, WeichesExtended a, WeichesExtended b);
WeichesExtended X87(Operation op, WeichesExtended a, WeichesExtended b);

class Mpfr {
 public:
  Mpfr();
  ~Mpfr();
  Mpfr(const Mpfr&) = delete;
  Mpfr& operator=(const Mpfr&) = delete;
  WeichesExtended Rechne(Operation op, WeichesExtended a, WeichesExtended b);

 private:
  mpfr_t a_, b_, r_;
};

// The same value, or both NaN (whatever their payload).
bool Gleich(WeichesExtended a, WeichesExtended b);
