#pragma once
// The look of the protocol on any paged device: lengths in millimetres, line widths and font sizes in
// points, converted with the device's resolution so that printer, PDF and preview agree.

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QStringList>

class Protokollstil {
 public:
  explicit Protokollstil(const QPaintDevice& geraet) : proMm_(geraet.logicalDpiY() / 25.4) {}

  double mm(double millimeter) const { return millimeter * proMm_; }
  double pt(double punkte) const { return punkte * proMm_ * 25.4 / 72.0; }

  static QFont sans(double punkte, bool fett = false) {
    return schrift({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}, QFont::SansSerif, punkte,
                   fett);
  }
  // Entry lines and number texts keep their blanks and columns only in a fixed-pitch font.
  static QFont fest(double punkte, bool fett = false) {
    return schrift({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")}, QFont::TypeWriter,
                   punkte, fett);
  }

  static QColor text() { return QColor(0x1a, 0x1a, 0x1a); }
  static QColor grau() { return QColor(0x6b, 0x6b, 0x6b); }
  static QColor linie() { return QColor(0x8c, 0x8c, 0x8c); }
  static QColor hell() { return QColor(0xf2, 0xf2, 0xf2); }

 private:
  static QFont schrift(const QStringList& familien, QFont::StyleHint hinweis, double punkte, bool fett) {
    QFont f;
    f.setFamilies(familien);
    f.setStyleHint(hinweis);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
  }

  double proMm_;
};
