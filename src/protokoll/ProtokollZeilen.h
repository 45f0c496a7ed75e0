#pragma once
// Text of the protocol that always stays inside its column: lines broken with the metrics of the
// font that draws them, and rows of cells, each cell wrapped in its own width. Lengths are in
// device pixels of the device the text is drawn on.

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>
#include <vector>

#include "protokoll/ProtokollStil.h"

// `text` in lines of at most `breite`: broken at word boundaries, a word longer than a line anywhere
// in it, and at every line break of the text. No character is lost but the blanks at a break.
// An empty text gives one empty line.
QStringList Zeilenumbruch(QPaintDevice& geraet, const QFont& schrift, double breite, QString text);

struct Zelle {
  double links = 0;
  double rechts = 0;
  QFont schrift;
  Qt::Alignment ausrichtung = Qt::AlignLeft;
  QString text;
  QColor farbe = Protokollstil::text();
  int ab = 0;  // the line of the row where the cell's text begins
};

// A row of cells side by side. Its first lines stand where a one-line row of `mindestHoehe` has
// them, centred; a wrapped cell makes the row taller.
class Tabellenzeile {
 public:
  Tabellenzeile(QPaintDevice& geraet, std::vector<Zelle> zellen, double mindestHoehe);
  double hoehe() const { return hoehe_; }
  void zeichnen(QPainter& p, double oben) const;

 private:
  struct Gesetzt {
    Zelle zelle;
    QStringList zeilen;
    double zeilenHoehe;
  };
  std::vector<Gesetzt> zellen_;
  double mindestHoehe_;
  double hoehe_;
};
