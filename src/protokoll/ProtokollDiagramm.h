#pragma once
// The chart of the series in the protocol: the values in the order of take-over, the load, the mean
// and the band mean ± s. Drawing only: the numbers printed as results are the window's texts.

#include <QPainter>
#include <QRectF>
#include <optional>
#include <vector>

#include "protokoll/ProtokollDaten.h"
#include "protokoll/ProtokollStil.h"

struct DiagrammPunkt {
  int nummer;   // 1-based position in the series
  double wert;  // the value read back from the entry line
};

struct DiagrammDaten {
  std::vector<DiagrammPunkt> punkte;  // lines whose value cannot be read as a finite number are left out
  std::optional<double> last;         // absent when the load text reads beyond the double range
  std::optional<long double> mittelwert;
  std::optional<long double> s;  // from two drawable values on
};

// Reads the values of the entry lines and computes mean and s from them in extended precision.
DiagrammDaten DiagrammDatenAus(const ProtokollDaten& daten);

// Draws plot, axes with the unit and the legend into `rahmen`.
void DiagrammZeichnen(QPainter& painter, const QRectF& rahmen, const ProtokollDaten& daten,
                      const Protokollstil& stil);
