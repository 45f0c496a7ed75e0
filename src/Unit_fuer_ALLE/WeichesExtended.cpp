#include "Unit_fuer_ALLE/WeichesExtended.h"

#include <cmath>
#include <utility>

#include "Unit_fuer_ALLE/Ganzzahl128.h"

// Each operation forms its exact result, or the result's leading 64 bits with what lies below them
// condensed into one word, and rounds once. The significands are 64-bit integers; their products and
// quotients are the 128-bit steps of Ganzzahl128.

namespace {

using W = WeichesExtended;

constexpr std::uint64_t kHalb = std::uint64_t{1} << 63;  // half a unit of the last place, in `rest`
constexpr std::int32_t kKleinsterNormalerExponent = 1 - W::kBias;

// A finite nonzero value as signifikand × 2^(exponent - 63), the significand with its top bit set.
struct Entpackt {
  bool negativ;
  std::int32_t exponent;
  std::uint64_t signifikand;
};

Entpackt Entpacken(W x) {
  const bool negativ = Vorzeichenbit(x);
  if (x.Exponentfeld() == 0) {  // subnormal: brought to a normalised significand
    const int links = std::countl_zero(x.Signifikand());
    return {negativ, kKleinsterNormalerExponent - links, x.Signifikand() << links};
  }
  return {negativ, x.Exponentfeld() - W::kBias, x.Signifikand()};
}

bool IstNull(W x) { return x.Exponentfeld() == 0 && x.Signifikand() == 0; }

W Null(bool negativ) { return W::AusBits(negativ ? W::kVorzeichen : 0, 0); }
W Unendlich(bool negativ) { return negativ ? -std::numeric_limits<W>::infinity() : std::numeric_limits<W>::infinity(); }
W UngueltigesErgebnis() { return std::numeric_limits<W>::quiet_NaN(); }
// A NaN operand passes through, made quiet, as on the x87.
W Stille(W nan) { return W::AusBits(nan.Kopf(), nan.Signifikand() | std::uint64_t{1} << 62); }

// Shifts the 128-bit value (oben, rest) right by `n` bits; bits shifted out are kept as a 1 in the
// lowest bit, which is all the rounding needs to know of them.
void RechtsSchieben(std::uint64_t& oben, std::uint64_t& rest, std::int32_t n) {
  if (n <= 0) return;
  if (n >= 128) {
    rest = (oben | rest) != 0 ? 1 : 0;
    oben = 0;
  } else if (n >= 64) {
    const bool verloren = rest != 0 || (n > 64 && (oben << (128 - n)) != 0);
    rest = (n == 64 ? oben : oben >> (n - 64)) | (verloren ? 1 : 0);
    oben = 0;
  } else {
    const bool verloren = (rest << (64 - n)) != 0;
    rest = oben << (64 - n) | rest >> n | (verloren ? 1 : 0);
    oben >>= n;
  }
}

// Rounds the value oben × 2^(exponent - 63), plus rest / 2^64 units of its last place, to the format.
// The top bit of `oben` is set: `exponent` is the value's power of two. Below the normal range the
// significand is first shifted to the fixed exponent of the subnormals, so it is rounded only once.
W Runden(bool negativ, std::int32_t exponent, std::uint64_t oben, std::uint64_t rest) {
  std::int32_t feld = exponent + W::kBias;
  if (exponent < kKleinsterNormalerExponent) {
    RechtsSchieben(oben, rest, kKleinsterNormalerExponent - exponent);
    feld = 0;
  }
  if (rest > kHalb || (rest == kHalb && (oben & 1) != 0)) {
    if (++oben == 0) {  // 1.11…1 rounded up to 10.0
      oben = kHalb;
      ++feld;
    }
  }
  if (feld == 0 && oben >= kHalb) feld = 1;  // the largest subnormal rounded up to the smallest normal
  if (feld >= W::kExponentmaske) return Unendlich(negativ);
  return W::AusBits(static_cast<std::uint16_t>((negativ ? W::kVorzeichen : 0) | feld), oben);
}

struct U128 {
  std::uint64_t oben, unten;
  friend bool operator>=(U128 a, U128 b) { return a.oben != b.oben ? a.oben > b.oben : a.unten >= b.unten; }
};

// floor(sqrt(N)) of N = (oben, unten) in [2^126, 2^128), digit by digit, and the remainder N - w².
std::uint64_t GanzeWurzel(std::uint64_t oben, std::uint64_t unten, U128& rest) {
  std::uint64_t wurzel = 0;
  rest = {0, 0};
  for (int i = 63; i >= 0; --i) {
    const std::uint64_t zweiBits = (i >= 32 ? oben >> (2 * i - 64) : unten >> (2 * i)) & 3;
    rest = {rest.oben << 2 | rest.unten >> 62, rest.unten << 2 | zweiBits};
    const U128 versuch = {wurzel >> 62, wurzel << 2 | 1};  // 4w + 1: (2w + 1)² - (2w)²
    wurzel <<= 1;
    if (rest >= versuch) {
      const std::uint64_t borgen = rest.unten < versuch.unten ? 1 : 0;
      rest = {rest.oben - versuch.oben - borgen, rest.unten - versuch.unten};
      wurzel |= 1;
    }
  }
  return wurzel;
}

}  // namespace

W::WeichesExtended(long double x) {
  const bool negativ = std::signbit(x);
  if (std::isnan(x)) {
    *this = W::AusBits(negativ ? 0xFFFF : 0x7FFF, std::numeric_limits<W>::quiet_NaN().Signifikand());
    return;
  }
  if (std::isinf(x)) {
    *this = Unendlich(negativ);
    return;
  }
  if (x == 0) {
    *this = Null(negativ);
    return;
  }
  // |x| = m × 2^e with 1/2 <= m < 1: the first 64 bits of m as an integer, the rest as a fraction of
  // its last place. Both steps are exact in every long double format.
  int e = 0;
  const long double skaliert = std::ldexp(std::frexp(std::fabs(x), &e), 64);
  const auto oben = static_cast<std::uint64_t>(skaliert);
  const long double bruch = skaliert - static_cast<long double>(oben);
  const std::uint64_t rest = bruch == 0 ? 0 : bruch < 0.5L ? 1 : bruch == 0.5L ? kHalb : kHalb | 1;
  *this = Runden(negativ, e - 1, oben, rest);
}

double W::DoubleAllgemein() const {
  if (IstNaN(*this)) return std::numeric_limits<double>::quiet_NaN();
  const bool negativ = Vorzeichenbit(*this);
  if (IstUnendlich(*this)) return negativ ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  if (IstNull(*this)) return negativ ? -0.0 : 0.0;

  const Entpackt x = Entpacken(*this);
  std::uint64_t bits = 0x7FF0000000000000;  // infinity, unless the value fits
  if (x.exponent < 1024) {
    // 53 bits are kept, fewer for a double subnormal; the dropped ones decide the rounding.
    const std::int32_t wegfallend = x.exponent >= -1022 ? 11 : 11 + (-1022 - x.exponent);
    std::uint64_t behalten = 0;
    if (wegfallend < 64) {
      behalten = x.signifikand >> wegfallend;
      const std::uint64_t weg = x.signifikand & ((std::uint64_t{1} << wegfallend) - 1);
      const std::uint64_t halb = std::uint64_t{1} << (wegfallend - 1);
      if (weg > halb || (weg == halb && (behalten & 1) != 0)) ++behalten;
    } else if (wegfallend == 64 && x.signifikand > kHalb) {
      behalten = 1;
    }
    // The significand's top bit adds one to the exponent field, and a carry out of the rounding
    // moves into the field as well.
    bits = x.exponent >= -1022 ? (static_cast<std::uint64_t>(x.exponent + 1022) << 52) + behalten : behalten;
  }
  if (negativ) bits |= std::uint64_t{1} << 63;
  return std::bit_cast<double>(bits);
}

W::operator std::uint64_t() const {
  if (!IstEndlich(*this) || IstNull(*this) || Vorzeichenbit(*this)) return 0;
  const Entpackt x = Entpacken(*this);
  if (x.exponent < 0) return 0;
  return x.exponent >= 64 ? ~std::uint64_t{0} : x.signifikand >> (63 - x.exponent);
}

W W::SummeAllgemein(W a, W b) {
  if (IstNaN(a)) return Stille(a);
  if (IstNaN(b)) return Stille(b);
  if (IstUnendlich(a)) return IstUnendlich(b) && Vorzeichenbit(a) != Vorzeichenbit(b) ? UngueltigesErgebnis() : a;
  if (IstUnendlich(b)) return b;
  if (IstNull(a)) return IstNull(b) ? Null(Vorzeichenbit(a) && Vorzeichenbit(b)) : b;
  if (IstNull(b)) return a;

  Entpackt x = Entpacken(a), y = Entpacken(b);
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.signifikand < y.signifikand)) std::swap(x, y);
  // Both significands one bit down, so that a carry has room; y aligned to x's exponent.
  std::uint64_t xo = x.signifikand >> 1, xu = x.signifikand << 63;
  std::uint64_t yo = y.signifikand >> 1, yu = y.signifikand << 63;
  RechtsSchieben(yo, yu, x.exponent - y.exponent);
  std::uint64_t oben = 0, unten = 0;
  if (x.negativ == y.negativ) {
    unten = xu + yu;
    oben = xo + yo + (unten < xu ? 1 : 0);
  } else {
    unten = xu - yu;
    oben = xo - yo - (xu < yu ? 1 : 0);
  }
  if (oben == 0 && unten == 0) return Null(false);  // x - x is plus zero when rounding to nearest

  // Normalised: the leading bit to the top of `oben`.
  const int links = oben != 0 ? std::countl_zero(oben) : 64 + std::countl_zero(unten);
  if (links >= 64) {
    oben = unten << (links - 64);
    unten = 0;
  } else if (links > 0) {
    oben = oben << links | unten >> (64 - links);
    unten <<= links;
  }
  return Runden(x.negativ, x.exponent + 1 - links, oben, unten);
}

W W::ProduktAllgemein(W a, W b) {
  if (IstNaN(a)) return Stille(a);
  if (IstNaN(b)) return Stille(b);
  const bool negativ = Vorzeichenbit(a) != Vorzeichenbit(b);
  if (IstUnendlich(a) || IstUnendlich(b)) return IstNull(a) || IstNull(b) ? UngueltigesErgebnis() : Unendlich(negativ);
  if (IstNull(a) || IstNull(b)) return Null(negativ);

  const Entpackt x = Entpacken(a), y = Entpacken(b);
  std::uint64_t oben = 0, unten = 0;
  Ganzzahl128::Multiplizieren(x.signifikand, y.signifikand, oben, unten);
  std::int32_t exponent = x.exponent + y.exponent + 1;
  if (oben < kHalb) {  // the product of two significands in [1, 2) lies in [1, 4)
    oben = oben << 1 | unten >> 63;
    unten <<= 1;
    --exponent;
  }
  return Runden(negativ, exponent, oben, unten);
}

W W::QuotientAllgemein(W a, W b) {
  if (IstNaN(a)) return Stille(a);
  if (IstNaN(b)) return Stille(b);
  const bool negativ = Vorzeichenbit(a) != Vorzeichenbit(b);
  if (IstUnendlich(a)) return IstUnendlich(b) ? UngueltigesErgebnis() : Unendlich(negativ);
  if (IstUnendlich(b)) return Null(negativ);
  if (IstNull(b)) return IstNull(a) ? UngueltigesErgebnis() : Unendlich(negativ);
  if (IstNull(a)) return Null(negativ);

  const Entpackt x = Entpacken(a), y = Entpacken(b);
  // The dividend shifted so that the quotient has exactly 64 bits.
  std::int32_t exponent = x.exponent - y.exponent;
  std::uint64_t oben = x.signifikand, unten = 0;
  if (x.signifikand >= y.signifikand) {
    unten = oben << 63;
    oben >>= 1;
  } else {
    --exponent;
  }
  std::uint64_t r = 0;
  const std::uint64_t quotient = Ganzzahl128::Teilen(oben, unten, y.signifikand, r);
  return Runden(negativ, exponent, quotient, RestAlsBruch(r, y.signifikand));
}

W Quadratwurzel(W a) {
  if (IstNaN(a)) return Stille(a);
  if (IstNull(a)) return a;  // the root of minus zero is minus zero
  if (Vorzeichenbit(a)) return UngueltigesErgebnis();
  if (IstUnendlich(a)) return a;

  const Entpackt x = Entpacken(a);
  // N = signifikand × 2^64 or × 2^63, whichever leaves an even power of two to halve.
  std::uint64_t oben = x.signifikand, unten = 0;
  std::int32_t zweierpotenz = x.exponent - 127;
  if (zweierpotenz % 2 != 0) {
    unten = oben << 63;
    oben >>= 1;
    ++zweierpotenz;
  }
  U128 rest{};
  const std::uint64_t wurzel = GanzeWurzel(oben, unten, rest);
  // The root is never exactly halfway between two integers, so the remainder only tells whether it
  // lies above w + 1/2, that is whether N - w² > w.
  const std::uint64_t bruch = rest.oben == 0 && rest.unten == 0          ? 0
                              : rest.oben != 0 || rest.unten > wurzel ? kHalb | 1
                                                                        : 1;
  return Runden(false, 63 + zweierpotenz / 2, wurzel, bruch);
}

std::partial_ordering operator<=>(W a, W b) {
  if (IstNaN(a) || IstNaN(b)) return std::partial_ordering::unordered;
  if (IstNull(a) && IstNull(b)) return std::partial_ordering::equivalent;
  if (Vorzeichenbit(a) != Vorzeichenbit(b)) return Vorzeichenbit(a) ? std::partial_ordering::less : std::partial_ordering::greater;
  // Same sign: the encoding orders the magnitudes (exponent field first, then significand).
  const auto betrag = [](W x) { return std::pair(x.Exponentfeld(), x.Signifikand()); };
  const auto ordnung = betrag(a) <=> betrag(b);
  if (Vorzeichenbit(a)) return 0 <=> ordnung;
  return ordnung;
}
