/*
 * Breaks texts into lines with the metrics of the target device and builds table rows from them.
 * The constructor of Tabellenzeile wraps every cell and fixes the row's height, so a caller can
 * read hoehe() to place the row before zeichnen paints the stored lines.
 */
#include "protokoll/ProtokollZeilen.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>

QStringList Zeilenumbruch(QPaintDevice& geraet, const QFont& schrift, double breite, QString text) {
  // The pair goes first, or its '\r' would be left behind in the text. QTextLayout breaks at the
  // line separator, not at '\n'.
  text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, schrift, &geraet);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList zeilen;
  layout.beginLayout();
  for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
    zeile.setLineWidth(std::max(0.0, breite));
    // The range still includes the blanks and the separator at the break; both count as space and
    // are cut off below.
    QString teil = text.mid(zeile.textStart(), zeile.textLength());
    while (!teil.isEmpty() && teil.back().isSpace()) teil.chop(1);
    zeilen << teil;
  }
  layout.endLayout();
  if (zeilen.isEmpty()) zeilen << QString();
  return zeilen;
}

Tabellenzeile::Tabellenzeile(QPaintDevice& geraet, std::vector<Zelle> zellen, double mindestHoehe)
    : mindestHoehe_(mindestHoehe), hoehe_(mindestHoehe) {
  for (Zelle& zelle : zellen) {
    const QFontMetricsF fm(zelle.schrift, &geraet);
    const double rand = std::max(0.0, (mindestHoehe - fm.height()) / 2);
    QStringList zeilen =
        Zeilenumbruch(geraet, zelle.schrift, zelle.rechts - zelle.links, zelle.text.trimmed());
    // The tallest cell decides. With a minimum of 20 and a font height of 16 the margin is 2, so
    // two lines need 4 + 32 = 36, as does one line with ab = 1.
    hoehe_ = std::max(hoehe_, 2 * rand + (zelle.ab + zeilen.size()) * fm.height());
    zellen_.push_back({std::move(zelle), std::move(zeilen), fm.height()});
  }
}

void Tabellenzeile::zeichnen(QPainter& p, double oben) const {
  for (const Gesetzt& g : zellen_) {
    p.setFont(g.zelle.schrift);
    p.setPen(g.zelle.farbe);
    // The same margin as in the constructor, so that the lines end inside the computed height.
    double y = oben + std::max(0.0, (mindestHoehe_ - g.zeilenHoehe) / 2) + g.zelle.ab * g.zeilenHoehe;
    for (const QString& zeile : g.zeilen) {
      p.drawText(QRectF(g.zelle.links, y, g.zelle.rechts - g.zelle.links, g.zeilenHoehe),
                 g.zelle.ausrichtung | Qt::AlignVCenter | Qt::TextSingleLine, zeile);
      y += g.zeilenHoehe;
    }
  }
}
