#pragma once
// The sum of squared differences of a series from its mean, for the standard deviation.

#include <span>

// Σ (x − mittel)² over finite values and a finite mean, in the order of the values: each difference
// and square in the extended format, each sum rounded in it and then to double. Throws EOverflow
// when the sum overflows.
double QuadratsummeUm(std::span<const double> werte, double mittel);
