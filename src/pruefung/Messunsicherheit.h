#pragma once
// The uncertainty budget of one measured figure as rows: each contribution with its value, its
// distribution, its degrees of freedom and its exact square, then the combined standard uncertainty
// u, ν_eff by Welch–Satterthwaite, the coverage factor k and the expanded uncertainty U = k · u.
// The window, the documents and the batch output print these rows as they are.
//
// Every stated uncertainty has at most two significant digits and is rounded up, never down (GUM
// 7.2.6); U is found from the exact square k² · u², so it is never smaller than the true product.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pruefung/Bruch.h"
#include "pruefung/Unsicherheitseinstellungen.h"

struct Unsicherheitsbeitrag {
  std::string groesse;                         // "Wiederholbarkeit s/√n"
  std::string wert;                            // "s = 0.45 g, n = 4"
  std::string verteilung;                      // "normal (Typ A)", "rechteckig", "normal (Kalibrierschein)"
  std::optional<std::int64_t> freiheitsgrade;  // nothing: infinitely many
  Bruch quadrat;                               // u², exact, in the unit of the series squared
};

struct Budgetzeile {
  Unsicherheitsbeitrag beitrag;
  Dezimalzahl standardunsicherheit;  // stated
  std::int64_t anteilProzent = 0;    // of u², rounded
};

// ν_eff at and beyond this count as this many.
inline constexpr std::int64_t kFreiheitsgradeGrenze = 1'000'000;

struct Unsicherheitsbudget {
  std::string groesse;  // the figure: "Abweichung des Mittelwerts"
  std::string einheit;
  std::vector<Budgetzeile> zeilen;
  Dezimalzahl u;                      // stated
  std::optional<std::int64_t> nuEff;  // its whole part; nothing: infinitely many
  Dezimalzahl k;
  std::string kGrund;  // how k was chosen
  Dezimalzahl U;       // stated
};

// Combines the rows (their squares are added: the inputs are independent).
Unsicherheitsbudget Kombinieren(std::string groesse, std::string einheit,
                                std::vector<Unsicherheitsbeitrag> beitraege, Abdeckung abdeckung);

// The rows of the model, for n indications with the scale interval d. Category X: the mean error
// (repeatability s²/n, type A with n − 1 degrees of freedom; the rounding d²/12 of the indication,
// not divided by n, since with s small against d the rounding errors of a series are not
// independent) and s itself (u(s) = s/√(2(n − 1))). Each weighing of category Y: the rounding d²/12.
Unsicherheitsbeitrag Wiederholbarkeit(const Dezimalzahl& s, std::size_t n, const std::string& einheit);
Unsicherheitsbeitrag Rundung(const Dezimalzahl& d, const std::string& einheit);
Unsicherheitsbeitrag StreuungDerStandardabweichung(const Dezimalzahl& s, std::size_t n,
                                                   const std::string& einheit);

// "9", "≥ 1000000", "∞".
std::string FreiheitsgradeText(const std::optional<std::int64_t>& nu);
