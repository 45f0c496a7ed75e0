#pragma once
// The chart of the series in the protocol: the values in the order of take-over, the load, the mean
// and the band mean ± s. Drawing only: it lays out the values prepared in `daten.diagramm`.

#include <QPainter>
#include <QRectF>

#include "protokoll/ProtokollDaten.h"
#include "protokoll/ProtokollStil.h"

// Draws plot, axes with the unit and the legend into `rahmen`.
void DiagrammZeichnen(QPainter& painter, const QRectF& rahmen, const ProtokollDaten& daten,
                      const Protokollstil& stil);
