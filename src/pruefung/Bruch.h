#pragma once
// An exact fraction of two decimals. The squares of uncertainties are such fractions (d²/12,
// MPE²/3, s²/n): their sums and comparisons stay exact in it, so that no square root and no
// floating point stands between a figure and its verdict. A result that does not fit throws
// EDezimalUeberlauf, as in the decimals themselves.

#include <compare>
#include <cstdint>

#include "pruefung/Dezimalzahl.h"

struct Bruch {
  Dezimalzahl zaehler;
  Dezimalzahl nenner{1};  // greater than 0

  Bruch() = default;
  Bruch(Dezimalzahl z, Dezimalzahl n = Dezimalzahl(1)) : zaehler(z), nenner(n) {}

  bool Null() const { return zaehler.Null(); }
  friend Bruch operator+(const Bruch& a, const Bruch& b);
  friend Bruch operator*(const Bruch& a, const Bruch& b) {
    return {a.zaehler * b.zaehler, a.nenner * b.nenner};
  }
  friend std::strong_ordering operator<=>(const Bruch& a, const Bruch& b);
  friend bool operator==(const Bruch& a, const Bruch& b) { return (a <=> b) == 0; }
};

// Squares between these powers of ten are taken; outside them AufgerundeteWurzel throws.
inline constexpr std::int32_t kWurzelExponentGrenze = 150;

// The stated value of an uncertainty whose square is `quadrat` (≥ 0): the smallest number of at most
// `stellen` significant digits whose square is not below it. So the root is rounded up, never down,
// and found by comparing squares only.
Dezimalzahl AufgerundeteWurzel(const Bruch& quadrat, int stellen = 2);

// The largest whole number g with 0 ≤ g ≤ grenze and g ≤ q (q ≥ 0).
std::int64_t GanzzahlAnteil(const Bruch& q, std::int64_t grenze);
