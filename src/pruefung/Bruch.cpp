#include "pruefung/Bruch.h"

#include <algorithm>

Bruch operator+(const Bruch& a, const Bruch& b) {
  if (a.nenner == b.nenner) return {a.zaehler + b.zaehler, a.nenner};
  return {a.zaehler * b.nenner + b.zaehler * a.nenner, a.nenner * b.nenner};
}

std::strong_ordering operator<=>(const Bruch& a, const Bruch& b) {
  return a.zaehler * b.nenner <=> b.zaehler * a.nenner;
}

namespace {

// The least n in [von, bis] for which `gilt` holds, `gilt` being false below some n and true from it
// on; bis + 1 when it holds nowhere.
template <typename Bedingung>
std::int64_t Kleinstes(std::int64_t von, std::int64_t bis, Bedingung gilt) {
  std::int64_t unten = von, oben = bis + 1;
  while (unten < oben) {
    const std::int64_t mitte = unten + (oben - unten) / 2;
    if (gilt(mitte))
      oben = mitte;
    else
      unten = mitte + 1;
  }
  return unten;
}

bool QuadratNichtKleiner(const Dezimalzahl& z, const Bruch& q) { return Bruch(z * z) >= q; }

}  // namespace

Dezimalzahl AufgerundeteWurzel(const Bruch& quadrat, int stellen) {
  if (quadrat.Null()) return Dezimalzahl();
  // The power of ten p with 10^(p-1) < √q ≤ 10^p, then the least mantissa of `stellen` digits.
  const std::int64_t p = Kleinstes(-kWurzelExponentGrenze, kWurzelExponentGrenze, [&](std::int64_t p) {
    return QuadratNichtKleiner(Dezimalzahl(1, static_cast<std::int32_t>(p)), quadrat);
  });
  if (p > kWurzelExponentGrenze || p == -kWurzelExponentGrenze) throw EDezimalUeberlauf();
  std::int64_t eins = 1;
  for (int i = 1; i < stellen; ++i) eins *= 10;
  const auto exponent = static_cast<std::int32_t>(p - stellen);
  const std::int64_t mantisse = Kleinstes(eins, eins * 10, [&](std::int64_t m) {
    return QuadratNichtKleiner(Dezimalzahl(m, exponent), quadrat);
  });
  return Dezimalzahl(mantisse, exponent);
}

std::int64_t GanzzahlAnteil(const Bruch& q, std::int64_t grenze) {
  return std::min(grenze,
                  Kleinstes(0, grenze, [&](std::int64_t g) { return Bruch(Dezimalzahl(g + 1)) > q; }));
}
