#pragma once
// The arithmetic mode of the system: every step is computed in the x87 extended format
// (64-bit significand, round to nearest, ties to even) and checked for the three faults that
// are errors. Faults are found by testing operands and results, never by traps, so the result
// is the same at every optimisation level. Underflow, denormals and inexact results pass silently.

#include <limits>

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the extended steps need the x87 80-bit format (64-bit significand)");

namespace Rechenmodus {

Extended Summe(Extended a, Extended b);       // a + b
Extended Differenz(Extended a, Extended b);   // a - b
Extended Produkt(Extended a, Extended b);     // a * b
Extended Quotient(Extended a, Extended b);    // a / b; EZeroDivide for finite nonzero / 0
Extended Wurzel(Extended a);                  // square root; EInvalidOp below zero
double AlsDouble(Extended a);                 // rounded to double, ties to even; EOverflow beyond its range

}  // namespace Rechenmodus
