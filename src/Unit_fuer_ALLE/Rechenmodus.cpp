#include "Unit_fuer_ALLE/Rechenmodus.h"

#include <cmath>

#include "Unit_fuer_ALLE/Fehler.h"

// Each step is computed as the hardware does it (x87 extended, round to nearest, ties to even) and
// then checked: a NaN result can only come from an invalid operation or a NaN operand, an infinite
// result from finite operands only from overflow.

namespace Rechenmodus {
namespace {

void PruefeErgebnis(Extended r, Extended a, Extended b) {
  if (std::isnan(r)) {
    throw EInvalidOp();
  }
  if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) {
    throw EOverflow();
  }
}

}  // namespace

Extended Summe(Extended a, Extended b) {
  const Extended r = a + b;
  PruefeErgebnis(r, a, b);
  return r;
}

Extended Differenz(Extended a, Extended b) {
  const Extended r = a - b;
  PruefeErgebnis(r, a, b);
  return r;
}

Extended Produkt(Extended a, Extended b) {
  const Extended r = a * b;
  PruefeErgebnis(r, a, b);
  return r;
}

Extended Quotient(Extended a, Extended b) {
  if (std::isnan(a) || std::isnan(b)) {
    throw EInvalidOp();
  }
  if (b == 0) {
    if (a == 0) {
      throw EInvalidOp();
    }
    if (std::isfinite(a)) {
      throw EZeroDivide();
    }
    // An infinite dividend divided by zero stays infinite without a fault.
  }
  const Extended r = a / b;
  PruefeErgebnis(r, a, b);
  return r;
}

Extended Wurzel(Extended a) {
  if (std::isnan(a) || a < 0) {
    throw EInvalidOp();
  }
  return std::sqrt(a);
}

double AlsDouble(Extended a) {
  if (std::isnan(a)) {
    throw EInvalidOp();
  }
  const double d = static_cast<double>(a);
  // A finite value that rounds to 2^1024 or beyond does not fit; an infinite one is stored as it is.
  if (std::isinf(d) && std::isfinite(a)) {
    throw EOverflow();
  }
  return d;
}

}  // namespace Rechenmodus
