#include "Zufallsoperanden.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace {

using W = WeichesExtended;
constexpr int kBias = W::kBias;
constexpr int kMaxFeld = 0x7FFE;      // largest finite exponent field
constexpr int kDoubleBias = 1023;     // the exponent field of 1.0 in a double is 1023 + 0
constexpr int kDoubleSubnormal = -1022 - 52;

}  // namespace

W Zufallsoperanden::MitFeld(int feld, std::uint64_t signifikand) {
  feld = std::clamp(feld, 0, W::kExponentmaske);
  const std::uint16_t vorzeichen = (Bits() & 1) != 0 ? W::kVorzeichen : 0;
  if (feld == 0) signifikand &= ~W::kGanzzahlbit;  // zero or subnormal
  else if (feld == W::kExponentmaske) signifikand = (Bits() & 1) != 0 ? W::kGanzzahlbit : signifikand | 3ULL << 62;
  else signifikand |= W::kGanzzahlbit;
  return W::AusBits(static_cast<std::uint16_t>(vorzeichen | feld), signifikand);
}

W Zufallsoperanden::Besonderer() {
  using L = std::numeric_limits<W>;
  const std::array<W, 12> werte = {
      W(0),        -W(0),     L::infinity(), -L::infinity(), L::quiet_NaN(), W(1),
      L::max(),    L::min(),  L::denorm_min(), W::AusBits(0, W::kGanzzahlbit - 1),  // largest subnormal
      W(0x1p63),   W(3),
  };
  const W w = werte[static_cast<std::size_t>(Zwischen(0, werte.size() - 1))];
  return (Bits() & 1) != 0 ? -w : w;
}

std::pair<W, W> Zufallsoperanden::DoublePaar() {
  if (Zwischen(0, 3) == 0) {
    const auto [a, b] = Paar(Operation::summe);
    return {W(static_cast<double>(a)), W(static_cast<double>(b))};
  }
  constexpr std::uint64_t kBruch = (std::uint64_t{1} << 52) - 1;
  const std::uint64_t vorzeichen = Bits() & std::uint64_t{1} << 63;
  const int feld = Zwischen(1, 0x7FE);
  const std::uint64_t a = vorzeichen | static_cast<std::uint64_t>(feld) << 52 | (Bits() & kBruch);
  std::uint64_t bruch = Bits() & kBruch;
  switch (Zwischen(0, 2)) {
    case 0:  // equal significands
      bruch = a & kBruch;
      break;
    case 1: {  // equal leading bits: cancellation
      const std::uint64_t unten = kBruch >> Zwischen(0, 51);
      bruch = (a & kBruch & ~unten) | (bruch & unten);
      break;
    }
    default:
      break;
  }
  const int bfeld = Zwischen(0, 1) == 0 ? feld : std::clamp(feld + Zwischen(-13, 13), 0, 0x7FF);
  const std::uint64_t b = ((Zwischen(0, 7) == 0 ? ~vorzeichen : vorzeichen) & std::uint64_t{1} << 63) |
                          static_cast<std::uint64_t>(bfeld) << 52 | bruch;
  return {W(std::bit_cast<double>(a)), W(std::bit_cast<double>(b))};
}

std::pair<W, W> Zufallsoperanden::SummandUndSumme() {
  if (Zwischen(0, 3) == 0) {
    const auto [a, b] = Paar(Operation::summe);
    return {a, W(static_cast<double>(b))};
  }
  const int feld = Zwischen(1, 0x7FE);  // of the sum, as a double
  const double summe = std::bit_cast<double>(static_cast<std::uint64_t>(feld) << 52 | (Bits() >> 12));
  const int summandFeld = kBias + feld - kDoubleBias + (Zwischen(0, 1) == 0 ? Zwischen(-2, 0) : Zwischen(-70, 3));
  // Low bits that put the sum at or next to the middle between two doubles.
  constexpr std::array<std::uint64_t, 6> kUnten = {0x400, 0x800, 0x3FF, 0x401, 0xC00, 0x7FF};
  std::uint64_t signifikand = Zwischen(0, 1) == 0 ? Bits() : Kurz();
  if (Zwischen(0, 1) == 0) signifikand = (signifikand & ~std::uint64_t{0xFFF}) | kUnten[static_cast<std::size_t>(Zwischen(0, 5))];
  W summand = MitFeld(summandFeld, signifikand);
  return {Vorzeichenbit(summand) ? -summand : summand, W(summe)};
}

std::pair<W, W> Zufallsoperanden::Paar(Operation op) {
  if (op == Operation::quotientMitKehrwert) op = Operation::quotient;
  if (op == Operation::differenzDerDoubles || op == Operation::quadratInEinheiten) return DoublePaar();
  if (op == Operation::summeAlsDouble) return SummandUndSumme();
  if (op == Operation::inEinheiten) return QuadratUndEinheit();
  const int art = Zwischen(0, 6);
  const int feld = Zwischen(1, kMaxFeld);
  switch (art) {
    case 0:  // anywhere in the range, subnormals and infinities included
      return {MitFeld(Zwischen(0, W::kExponentmaske)), MitFeld(Zwischen(0, W::kExponentmaske))};
    case 1:  // near exponents: cancellation, alignment by few bits, ties of the sum
      return {MitFeld(feld), MitFeld(feld + Zwischen(-70, 70))};
    case 2:  // short significands: exact sums and products, and many ties
      return {MitFeld(feld, Kurz()), MitFeld(feld + Zwischen(-70, 70), Kurz())};
    case 3: {  // results around the smallest normal and among the subnormals, ties there as well
      const int ziel = Zwischen(-70, 3);  // exponent field of the result
      const int a = Zwischen(0, kMaxFeld);
      const std::uint64_t s = (Bits() & 1) != 0 ? Kurz() : Bits();
      switch (op) {
        case Operation::produkt: return {MitFeld(a, s), MitFeld(ziel - a + kBias, Kurz())};
        case Operation::quotient: return {MitFeld(a, s), MitFeld(a - ziel + kBias, Kurz())};
        case Operation::alsDouble: return {MitFeld(kBias + kDoubleSubnormal + Zwischen(-3, 60)), W(0)};
        default: return {MitFeld(Zwischen(0, 3)), MitFeld(Zwischen(0, 3))};
      }
    }
    case 4: {  // results around the largest finite value
      const int ziel = Zwischen(kMaxFeld - 2, kMaxFeld + 2);
      const int a = Zwischen(kBias, kMaxFeld);
      switch (op) {
        case Operation::produkt: return {MitFeld(a), MitFeld(ziel - a + kBias)};
        case Operation::quotient: return {MitFeld(a), MitFeld(a - ziel + kBias)};
        case Operation::alsDouble: return {MitFeld(kBias + kDoubleBias + Zwischen(-2, 1)), W(0)};
        default: return {MitFeld(Zwischen(kMaxFeld - 2, kMaxFeld)), MitFeld(Zwischen(kMaxFeld - 2, kMaxFeld))};
      }
    }
    case 5: {  // in the double range, with the 11 bits that a double drops often at a tie
      const std::uint64_t unten = (Bits() & 1) != 0 ? 0x400 : Bits() & 0x7FF;
      return {MitFeld(kBias + Zwischen(-1030, 1030), (Bits() & ~std::uint64_t{0x7FF}) | unten),
              MitFeld(kBias + Zwischen(-1030, 1030))};
    }
    default:  // special values against anything
      return (Bits() & 1) != 0 ? std::pair{Besonderer(), MitFeld(Zwischen(0, W::kExponentmaske))}
                               : std::pair{MitFeld(feld), Besonderer()};
  }
}

std::pair<W, W> Zufallsoperanden::QuadratUndEinheit() {
  const int feld = Zwischen(0, 12) == 0 ? 0 : Zwischen(1, kMaxFeld);
  std::uint64_t signifikand = Zwischen(0, 1) == 0 ? Bits() : Kurz();
  if (Zwischen(0, 9) == 0) signifikand = 0;
  W quadrat = MitFeld(feld, signifikand);
  if (Vorzeichenbit(quadrat)) quadrat = -quadrat;
  // The count x / 2^exponent has `stellen` bits before the point, from none to beyond 64.
  const int stellen = Zwischen(-3, 67);
  const int exponent = std::max(feld, 1) - kBias - 63 + 64 - stellen;
  return {quadrat, W(exponent)};
}
