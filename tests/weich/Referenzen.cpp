#include "Referenzen.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

using W = WeichesExtended;

long double AlsX87(W w) {
  static_assert(sizeof(long double) >= 10);
  unsigned char bytes[sizeof(long double)] = {};
  const std::uint64_t signifikand = w.Signifikand();
  const std::uint16_t kopf = w.Kopf();
  std::memcpy(bytes, &signifikand, 8);
  std::memcpy(bytes + 8, &kopf, 2);
  long double x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

W AusX87(long double x) {
  std::uint64_t signifikand;
  std::uint16_t kopf;
  std::memcpy(&signifikand, &x, 8);
  std::memcpy(&kopf, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
  return W::AusBits(kopf, signifikand);
}

}  // namespace

int EinheitFuer(W a, W b) {
  const long double d = AlsX87(a) - AlsX87(b);
  const int stellen = static_cast<int>((a.Signifikand() ^ b.Signifikand() >> 7) % 71) - 3;
  return d == 0 ? 0 : std::ilogb(d * d) - 63 + 64 - stellen;
}

const char* Name(Operation op) {
  switch (op) {
    case Operation::summe: return "Summe";
    case Operation::differenz: return "Differenz";
    case Operation::produkt: return "Produkt";
    case Operation::quotient: return "Quotient";
    case Operation::quotientMitKehrwert: return "QuotientMitKehrwert";
    case Operation::wurzel: return "Wurzel";
    case Operation::alsDouble: return "AlsDouble";
    case Operation::differenzDerDoubles: return "DifferenzDerDoubles";
    case Operation::summeAlsDouble: return "SummeAlsDouble";
    case Operation::inEinheiten: return "InEinheiten";
    case Operation::quadratInEinheiten: return "QuadratInEinheiten";
  }
  return "?";
}

W Weich(Operation op, W a, W b) {
  switch (op) {
    case Operation::summe: return a + b;
    case Operation::differenz: return a - b;
    case Operation::produkt: return a * b;
    case Operation::quotient: return a / b;
    case Operation::quotientMitKehrwert: {
      // The reciprocal exists for a normalised significand only, and only a normal divisor uses it.
      const std::uint64_t kehrwert = b.Signifikand() >> 63 != 0 ? Ganzzahl128::Kehrwert(b.Signifikand()) : 0;
      return W::QuotientMitKehrwert(a, b, kehrwert);
    }
    case Operation::wurzel: return Quadratwurzel(a);
    case Operation::alsDouble: return static_cast<double>(a);
    case Operation::differenzDerDoubles: return W::Differenz(static_cast<double>(a), static_cast<double>(b));
    case Operation::summeAlsDouble: return W::SummeAlsDouble(a, static_cast<double>(b));
    case Operation::inEinheiten: return W::InEinheiten(a, static_cast<int>(static_cast<double>(b)));
    case Operation::quadratInEinheiten:
      return W::QuadratInEinheiten(static_cast<double>(a), static_cast<double>(b), EinheitFuer(a, b));
  }
  return {};
}

W X87(Operation op, W a, W b) {
  // Volatile, so that the x87 computes at run time under its control word.
  volatile long double x = AlsX87(a), y = AlsX87(b);
  switch (op) {
    case Operation::summe: return AusX87(x + y);
    case Operation::differenz:
    case Operation::differenzDerDoubles: return AusX87(x - y);
    case Operation::produkt: return AusX87(x * y);
    case Operation::quotient:
    case Operation::quotientMitKehrwert: return AusX87(x / y);
    case Operation::wurzel: return AusX87(std::sqrt(static_cast<long double>(x)));
    case Operation::alsDouble: return static_cast<double>(x);
    case Operation::summeAlsDouble: return static_cast<double>(x + y);
    case Operation::inEinheiten: {
      // The x87's integer store of the scaled value, through the C library.
      const long long n = std::llrint(std::ldexp(static_cast<long double>(x), -static_cast<int>(y)));
      return static_cast<std::uint64_t>(n);
    }
    case Operation::quadratInEinheiten: {
      const long double d = x - y;
      const long double quadrat = d * d;
      return static_cast<std::uint64_t>(std::llrint(std::ldexp(quadrat, -EinheitFuer(a, b))));
    }
  }
  return {};
}

// The x87 format: the smallest subnormal is 2^-16445 = 0.5 × 2^-16444, the largest finite value
// below 2^16384; MPFR writes exponents for significands in [1/2, 1).
Mpfr::Mpfr() {
  mpfr_set_emin(-16444);
  mpfr_set_emax(16384);
  mpfr_inits2(64, a_, b_, r_, static_cast<mpfr_ptr>(nullptr));
}

Mpfr::~Mpfr() { mpfr_clears(a_, b_, r_, static_cast<mpfr_ptr>(nullptr)); }

W Mpfr::Rechne(Operation op, W a, W b) {
  mpfr_set_ld(a_, AlsX87(a), MPFR_RNDN);
  mpfr_set_ld(b_, AlsX87(b), MPFR_RNDN);
  int richtung = 0;
  switch (op) {
    case Operation::summe: richtung = mpfr_add(r_, a_, b_, MPFR_RNDN); break;
    case Operation::differenz:
    case Operation::differenzDerDoubles: richtung = mpfr_sub(r_, a_, b_, MPFR_RNDN); break;
    case Operation::produkt: richtung = mpfr_mul(r_, a_, b_, MPFR_RNDN); break;
    case Operation::quotient:
    case Operation::quotientMitKehrwert: richtung = mpfr_div(r_, a_, b_, MPFR_RNDN); break;
    case Operation::wurzel: richtung = mpfr_sqrt(r_, a_, MPFR_RNDN); break;
    case Operation::alsDouble: return mpfr_get_d(a_, MPFR_RNDN);
    case Operation::summeAlsDouble:
      mpfr_subnormalize(r_, mpfr_add(r_, a_, b_, MPFR_RNDN), MPFR_RNDN);
      return mpfr_get_d(r_, MPFR_RNDN);
    case Operation::inEinheiten:
    case Operation::quadratInEinheiten: {
      int exponent = static_cast<int>(mpfr_get_si(b_, MPFR_RNDN));
      if (op == Operation::quadratInEinheiten) {
        exponent = EinheitFuer(a, b);
        mpfr_sub(r_, a_, b_, MPFR_RNDN);
        mpfr_sqr(a_, r_, MPFR_RNDN);
      }
      // Exactly, at enough precision for every count, then rounded to an integer; 2^63 and above
      // cannot be stored and give 2^63.
      mpfr_t zaehlung;
      mpfr_init2(zaehlung, 128);
      mpfr_mul_2si(zaehlung, a_, -exponent, MPFR_RNDN);
      mpfr_rint(zaehlung, zaehlung, MPFR_RNDN);
      const bool passt = mpfr_cmp_ui_2exp(zaehlung, 1, 63) < 0;
      const std::uint64_t n = passt ? mpfr_get_ui(zaehlung, MPFR_RNDN) : W::kGanzzahlbit;
      mpfr_clear(zaehlung);
      return n;
    }
  }
  mpfr_subnormalize(r_, richtung, MPFR_RNDN);
  return AusX87(mpfr_get_ld(r_, MPFR_RNDN));
}

bool Gleich(W a, W b) {
  if (IstNaN(a) || IstNaN(b)) return IstNaN(a) && IstNaN(b);
  return a.Kopf() == b.Kopf() && a.Signifikand() == b.Signifikand();
}
