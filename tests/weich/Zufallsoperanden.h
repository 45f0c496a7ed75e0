#pragma once
// Random operands for comparing the software extended type with the x87 and MPFR. Uniform bit
// patterns would almost never meet the cases where rounding goes wrong, so each pair is drawn from
// one of several kinds: random exponents, near exponents (cancellation, alignment), short
// significands (exact results and ties), results at the subnormal and the overflow boundary, ties
// of the rounding to double, and special values.

#include <cstdint>
#include <random>
#include <utility>

#include "Unit_fuer_ALLE/WeichesExtended.h"

enum class Operation { summe, differenz, produkt, quotient, quotientMitKehrwert, wurzel, alsDouble,
                       differenzDerDoubles, summeAlsDouble, inEinheiten, quadratInEinheiten };

class Zufallsoperanden {
 public:
  explicit Zufallsoperanden(std::uint64_t seed) : zufall_(seed) {}

  // Two operands for `op`; the square root and the rounding to double use only the first.
  std::pair<WeichesExtended, WeichesExtended> Paar(Operation op);

 private:
  std::uint64_t Bits() { return zufall_(); }
  int Zwischen(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall_); }
  // A value with the biased exponent field `feld` (clamped to 0..0x7FFF), random sign and significand.
  WeichesExtended MitFeld(int feld, std::uint64_t signifikand);
  WeichesExtended MitFeld(int feld) { return MitFeld(feld, Bits()); }
  // A significand whose low bits are zero (a power of two when only the top bit is left).
  std::uint64_t Kurz() { return Bits() << Zwischen(1, 63) | WeichesExtended::kGanzzahlbit; }
  WeichesExtended Besonderer();
  // Two doubles, mostly as a value of a series and its mean are: one sign, exponents a few places
  // apart and half of the time equal, often with equal leading bits; otherwise any pair rounded to
  // double.
  std::pair<WeichesExtended, WeichesExtended> DoublePaar();
  // A square and a sum of squares (a double) as they meet in a growing sum: both positive, the sum
  // mostly the larger, often near a tie of the rounding to double; otherwise any pair.
  std::pair<WeichesExtended, WeichesExtended> SummandUndSumme();
  // A positive square and the exponent of a unit (an integer) at which it is counted: mostly so that
  // the count has a few to 64 bits, often with a remainder of exactly half a unit.
  std::pair<WeichesExtended, WeichesExtended> QuadratUndEinheit();

  std::mt19937_64 zufall_;
};
