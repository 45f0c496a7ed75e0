#pragma once
// The arithmetic mode of the system: every step is computed in the extended format
// (64-bit significand, round to nearest, ties to even) and checked for the three faults that
// are errors. Faults are found by testing operands and results, never by traps, so the result
// is the same at every optimisation level. Underflow, denormals and inexact results pass silently.
//
// The steps are inline: they run several times for every line of a series.

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "Unit_fuer_ALLE/Extended.h"

static_assert(std::numeric_limits<Extended>::digits == 64, "the extended steps need a 64-bit significand");

namespace Rechenmodus {

// Throw EInvalidOp, EZeroDivide, EOverflow; out of line, so the checked steps stay small.
[[noreturn]] void UngueltigeOperation();
[[noreturn]] void DivisionDurchNull();
[[noreturn]] void Ueberlauf();

// A NaN result can only come from an invalid operation or a NaN operand, an infinite result from
// finite operands only from overflow.
inline Extended Geprueft(Extended r, Extended a, Extended b) {
  if (IstNaN(r)) UngueltigeOperation();
  if (IstUnendlich(r) && IstEndlich(a) && IstEndlich(b)) Ueberlauf();
  return r;
}

inline Extended Summe(Extended a, Extended b) { return Geprueft(a + b, a, b); }
inline Extended Differenz(Extended a, Extended b) { return Geprueft(a - b, a, b); }
inline Extended Produkt(Extended a, Extended b) { return Geprueft(a * b, a, b); }

// a / b; EZeroDivide for finite nonzero / 0, EInvalidOp for 0 / 0. An infinite dividend divided by
// zero stays infinite without a fault.
inline Extended Quotient(Extended a, Extended b) {
  if (IstNaN(a) || IstNaN(b)) UngueltigeOperation();
  if (b == 0) {
    if (a == 0) UngueltigeOperation();
    if (IstEndlich(a)) DivisionDurchNull();
  }
  return Geprueft(a / b, a, b);
}

// Square root; EInvalidOp below zero.
inline Extended Wurzel(Extended a) {
  if (IstNaN(a) || a < 0) UngueltigeOperation();
  return Quadratwurzel(a);
}

// Rounded to double, ties to even. A finite value that rounds to 2^1024 or beyond does not fit
// (EOverflow); an infinite one is stored as it is.
inline double AlsDouble(Extended a) {
  if (IstNaN(a)) UngueltigeOperation();
  const double d = static_cast<double>(a);
  if (std::isinf(d) && IstEndlich(a)) Ueberlauf();
  return d;
}

// Nothing when the arithmetic comes out as the mode demands; otherwise the German message that the
// program shows before it stops. With the x87 this tests its control word in effect: 64-bit precision
// and rounding to nearest (a start-up code or library that changed them would falsify every text).
std::optional<std::string> RechenwerkPruefen();

}  // namespace Rechenmodus
