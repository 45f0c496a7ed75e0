#include "messreihe/Quadratsumme.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "Unit_fuer_ALLE/Rechenmodus.h"

namespace {

constexpr std::uint64_t kEins = std::uint64_t{1} << 52;  // the implicit bit of a double
constexpr double kKleinsteNormale = 0x1p-1022;

double Schritt(double wert, double mittel, double summe) {
  const Extended differenz = DifferenzDerDoubles(wert, mittel);
  return SummeAlsDouble(differenz * differenz, summe);
}

// The steps from `i` on while the sum stays in its binade [2^e, 2^(e+1)) of normal doubles. There
// the sum is M × 2^(e−52) with a 53-bit M, and the extended sum of it and a square has the unit
// 2^(e−63): its rounding adds the square counted in these units (M's part is even), and the rounding
// to double then rounds away the low 11 bits. So each step is integer work on M, and the chain from
// one sum to the next is two additions, where the extended addition and the rounding through memory
// took a dozen cycles. The squares of the next values, which do not wait for the chain, are counted
// while it runs.
// Returns where it stopped: the end, or a step whose sum leaves the binade, not taken.
std::size_t StufenImBinade(std::span<const double> werte, std::size_t i, double mittel, double& summe) {
  const auto bits = std::bit_cast<std::uint64_t>(summe);
  const int e = static_cast<int>(bits >> 52) - 1023;
  std::uint64_t m = (bits & (kEins - 1)) | kEins;
  const InEinheiten zaehlen(e - 63);
  for (; i < werte.size(); ++i) {
    const std::uint64_t q = zaehlen.QuadratDerDifferenz(werte[i], mittel);
    const std::uint64_t oben = m + (q >> 11), unten = q & 2047;
    // From 2^53 on the extended sum has a coarser unit (or the square did not fit): not here.
    if (oben >= 2 * kEins) break;
    // Up above half a unit of the double, and at half to the even neighbour; without a branch. A
    // sum rounded up to 2^(e+1) leaves at the next step.
    m = oben + ((unten + 1023 + (oben & 1)) >> 11);
  }
  // M = 2^53 carries into the exponent: 2^(e+1), infinity above the largest binade.
  summe = std::bit_cast<double>((static_cast<std::uint64_t>(e + 1023) << 52) + (m - kEins));
  return i;
}

}  // namespace

double QuadratsummeUm(std::span<const double> werte, double mittel) {
  double summe = 0.0;
  std::size_t i = 0;
  while (i < werte.size()) {
    if (summe >= kKleinsteNormale) i = StufenImBinade(werte, i, mittel, summe);
    if (i < werte.size()) summe = Schritt(werte[i++], mittel, summe);
    if (std::isinf(summe)) Rechenmodus::Ueberlauf();
  }
  return summe;
}
