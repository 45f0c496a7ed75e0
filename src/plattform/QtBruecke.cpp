#include "plattform/QtBruecke.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPalette>
#include <cstdlib>

QColor ZuQColor(TColor farbe) {
  if (IstSystemfarbe(farbe)) {
    const QPalette palette = QApplication::palette();
    if (farbe == clWindow) return palette.color(QPalette::Base);
    if (farbe == clWindowText) return palette.color(QPalette::Text);
    return palette.color(QPalette::Button);  // clBtnFace
  }
  return QColor(Rot(farbe), Gruen(farbe), Blau(farbe));
}

QFont ZuQFont(const TFont& font) {
  QFont f(ZuQString(font.Name));
  f.setPixelSize(std::abs(font.Height) > 0 ? std::abs(font.Height) : 11);
  f.setBold((font.Style & fsBold) != 0);
  f.setItalic((font.Style & fsItalic) != 0);
  f.setUnderline((font.Style & fsUnderline) != 0);
  f.setStrikeOut((font.Style & fsStrikeOut) != 0);
  return f;
}

QImage BildLesen(std::string_view pfad) {
  const QString name = ZuQString(pfad);
  QImageReader leser(name, QFileInfo(name).suffix().toLower().toLatin1());
  leser.setAutoDetectImageFormat(leser.format().isEmpty());
  return leser.read();
}
