#pragma once
// The coverage factors t(95.45 %, ν) of Student's t-distribution, as literal rows of the table in
// the Guide to the expression of uncertainty in measurement (JCGM 100:2008, Table G.2; the same
// values stand in NIST TN 1297, Table B.1). Between its rows the table is read at the row below,
// which gives the larger factor.

#include <array>
#include <cstdint>

#include "pruefung/Dezimalzahl.h"

struct TFaktor {
  std::int64_t freiheitsgrade;  // 0: infinitely many
  Dezimalzahl t;
};

inline constexpr std::array<TFaktor, 28> kTFaktoren9545{{
    {1, Dezimalzahl(1397, -2)}, {2, Dezimalzahl(453, -2)},  {3, Dezimalzahl(331, -2)},
    {4, Dezimalzahl(287, -2)},  {5, Dezimalzahl(265, -2)},  {6, Dezimalzahl(252, -2)},
    {7, Dezimalzahl(243, -2)},  {8, Dezimalzahl(237, -2)},  {9, Dezimalzahl(232, -2)},
    {10, Dezimalzahl(228, -2)}, {11, Dezimalzahl(225, -2)}, {12, Dezimalzahl(223, -2)},
    {13, Dezimalzahl(221, -2)}, {14, Dezimalzahl(220, -2)}, {15, Dezimalzahl(218, -2)},
    {16, Dezimalzahl(217, -2)}, {17, Dezimalzahl(216, -2)}, {18, Dezimalzahl(215, -2)},
    {19, Dezimalzahl(214, -2)}, {20, Dezimalzahl(213, -2)}, {25, Dezimalzahl(211, -2)},
    {30, Dezimalzahl(209, -2)}, {35, Dezimalzahl(207, -2)}, {40, Dezimalzahl(206, -2)},
    {45, Dezimalzahl(206, -2)}, {50, Dezimalzahl(205, -2)}, {100, Dezimalzahl(2025, -3)},
    {0, Dezimalzahl(2)},
}};

// The row for a finite ν_eff whose whole part (at least 1) is given, and the row for infinitely many.
const TFaktor& TFaktorFuer(std::int64_t ganzeFreiheitsgrade);
const TFaktor& TFaktorUnendlich();
