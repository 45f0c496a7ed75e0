#pragma once
// The limits for automatic catchweighers as data: the maximum permissible errors by the load counted
// in verification scale intervals e (table 1), and the maximum permissible standard deviation of
// class X(1) by the load in grams (table 2). Initial verification follows the directive; the
// in-service values are the national ones (Verkehrsfehlergrenzen).

#include <array>
#include <cstdint>
#include <optional>

#include "pruefung/Dezimalzahl.h"
#include "pruefung/Genauigkeitsklasse.h"

enum class Pruefart { erst, betrieb };

// The bands of each class, XI / Y(I) to XIIII / Y(b); the first begins above 0.
inline constexpr std::array<std::array<std::int64_t, 3>, 4> kBandEnden{{
    {50'000, 200'000, 0},
    {5'000, 20'000, 100'000},
    {500, 2'000, 10'000},
    {50, 200, 1'000},
}};
// The limits of the first, second and third band of every class.
inline constexpr std::array<std::array<Dezimalzahl, 3>, 4> kFehlergrenzenInE{{
    {{Dezimalzahl(5, -1), Dezimalzahl(1, 0), Dezimalzahl(15, -1)}},   // X mean error, initial
    {{Dezimalzahl(1, 0), Dezimalzahl(2, 0), Dezimalzahl(3, 0)}},      // X mean error, in service
    {{Dezimalzahl(1, 0), Dezimalzahl(15, -1), Dezimalzahl(2, 0)}},    // Y each weighing, initial
    {{Dezimalzahl(15, -1), Dezimalzahl(25, -1), Dezimalzahl(35, -1)}},  // Y each weighing, in service
}};

// The limit of table 1 in e for the load m (m and e in one unit, m > 0, e > 0), or nothing when m
// lies above the last band of the class. The band is found by multiplying, never by dividing.
std::optional<Dezimalzahl> FehlergrenzeInE(Kategorie kategorie, Stufe stufe, Pruefart art, const Dezimalzahl& m,
                                           const Dezimalzahl& e);

// The verification scale intervals e a class allows and, for each range of e, the range of the
// number of intervals n = Max/e. A class may have two ranges of e; e between them is not allowed.
struct EichwertBereich {
  Stufe stufe;
  Dezimalzahl eVonGramm;  // included
  Dezimalzahl eBisGramm;  // included; 0: no upper end
  std::int64_t nMin;
  std::int64_t nMax;  // 0: no upper end
};

inline constexpr std::array<EichwertBereich, 6> kEichwertBereiche{{
    {Stufe::I, Dezimalzahl(1, -3), Dezimalzahl(), 50'000, 0},
    {Stufe::II, Dezimalzahl(1, -3), Dezimalzahl(5, -2), 100, 100'000},
    {Stufe::II, Dezimalzahl(1, -1), Dezimalzahl(), 5'000, 100'000},
    {Stufe::III, Dezimalzahl(1, -1), Dezimalzahl(2), 100, 10'000},
    {Stufe::III, Dezimalzahl(5), Dezimalzahl(), 500, 10'000},
    {Stufe::IIII, Dezimalzahl(5), Dezimalzahl(), 100, 1'000},
}};

// The range that e (in g, > 0) falls in for the class, or nothing when the class does not allow it.
std::optional<EichwertBereich> EichwertBereichFuer(Stufe stufe, const Dezimalzahl& eGramm);

// Table 2: up to `bisGramm` (included; 0: no upper end) the limit is a share of m or a fixed mass.
struct StreuungsBand {
  std::int64_t bisGramm;
  bool anteil;          // true: the limit is the factor × m; false: the factor is the limit in g
  Dezimalzahl erst, betrieb;
};

inline constexpr std::array<StreuungsBand, 9> kStreuungsgrenzen{{
    {50, true, Dezimalzahl(48, -4), Dezimalzahl(6, -3)},  // 0.48 % / 0.6 % of m
    {100, false, Dezimalzahl(24, -2), Dezimalzahl(3, -1)},
    {200, true, Dezimalzahl(24, -4), Dezimalzahl(3, -3)},
    {300, false, Dezimalzahl(48, -2), Dezimalzahl(6, -1)},
    {500, true, Dezimalzahl(16, -4), Dezimalzahl(2, -3)},
    {1'000, false, Dezimalzahl(8, -1), Dezimalzahl(1, 0)},
    {10'000, true, Dezimalzahl(8, -4), Dezimalzahl(1, -3)},
    {15'000, false, Dezimalzahl(8, 0), Dezimalzahl(10, 0)},
    {0, true, Dezimalzahl(53, -5), Dezimalzahl(67, -5)},
}};

// The maximum permissible standard deviation of class X(1) in g for the load in g (> 0). For X(x)
// it is multiplied by (x).
Dezimalzahl StreuungsgrenzeGramm(Pruefart art, const Dezimalzahl& mGramm);

// Grams in one unit of the series: mg, g, kg, t (blanks around are ignored); nothing for any other
// text. The units convert exactly both ways.
struct Masseneinheit {
  Dezimalzahl grammJeEinheit;
  Dezimalzahl einheitenJeGramm;
};
std::optional<Masseneinheit> MasseneinheitAus(std::string_view einheit);
