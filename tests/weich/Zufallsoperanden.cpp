#include "Zufallsoperanden.h"

#include <algorithm>
#include <array>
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

std::pair<W, W> Zufallsoperanden::Paar(Operation op) {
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
