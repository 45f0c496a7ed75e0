#pragma once
// The course of one instrument as diagrams: per test load, the deviation of the mean from the load
// and the standard deviation s over the time of each series' last change, each with the limit that
// held for that series as a band (the deviation within ±limit, s up to its limit).

#include <vector>

#include "archiv/Archiv.h"
#include "plattform/TVerlaufsbild.h"

inline constexpr const char* kKriteriumAbweichung = "Abweichung des Mittelwerts";
inline constexpr const char* kKriteriumS = "Standardabweichung (s)";

// Two diagrams per load (deviation, s), the loads from the smallest on. A series without a readable
// time or figure leaves out what it lacks; without any figure there is no diagram.
std::vector<TDiagramm> Verlaufsdiagramme(const std::vector<Verlaufspunkt>& punkte);
