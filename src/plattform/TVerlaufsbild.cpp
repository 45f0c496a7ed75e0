/*
 * Paints diagrams into a grid of equal fields. The setters store the data and request a repaint;
 * Verlaufsflaeche then reads it back from the control and hands each diagram to Zeichnen. There
 * the title and legend come first, because their height decides where the plot area begins. The
 * value and time ranges are derived from the data next, and px and py map through them for the
 * grid, bands and curves, which are painted in this order so that later ones lie on top.
 */
#include "plattform/TVerlaufsbild.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "plattform/QtBruecke.h"

namespace {

constexpr std::int64_t kTag = 24 * 60 * 60;
const QColor kRahmen(0xc8, 0xcc, 0xd2);
const QColor kGitter(0xe6, 0xe8, 0xeb);
const QColor kAchsentext(0x40, 0x44, 0x4a);
const QColor kAusserhalb(0xb0, 0x10, 0x20);

QFont Schrift(int pixel, bool fett = false) {
  QFont schrift("Arial");
  schrift.setPixelSize(pixel);
  schrift.setBold(fett);
  return schrift;
}

// A range that maps a value to its share of the span: in 10..20, 12.5 gives 0.25, and values
// outside give shares below 0 or above 1. The two ends must differ, or Anteil divides by zero;
// Wertebereich and Zeitbereich see to that.
struct Bereich {
  double von = 0, bis = 1;
  double Anteil(double wert) const { return (wert - von) / (bis - von); }
};

// 1, 2 or 5 times a power of ten, so that about `teile` steps cover the span.
double RunderSchritt(double spanne, int teile) {
  // The raw step is rounded up, so the span holds no more than `teile` steps. A span of 37 in 5
  // parts gives 7.4, above 1, 2 and 5, so the step is 10; a span of 12 in 4 parts gives 3 and the
  // step is 5.
  const double roh = spanne / std::max(1, teile);
  const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
  for (const double faktor : {1.0, 2.0, 5.0})
    if (roh <= faktor * zehner) return faktor * zehner;
  return 10 * zehner;
}

// The bounds of a band at a time: those of its last point not after it (the first one before all).
std::optional<std::pair<double, double>> BandBei(const TBand& band, std::int64_t zeit) {
  // A band without points sets no bounds, so no point can lie outside it.
  if (band.punkte.empty()) return std::nullopt;
  // The loop keeps the last match in list order, so the points must be sorted by time. With points
  // at 100 and 200, time 150 takes the bounds of 100, and so does time 50.
  const TBandpunkt* gilt = &band.punkte.front();
  for (const TBandpunkt& p : band.punkte)
    if (p.zeit <= zeit) gilt = &p;
  return std::pair{gilt->unten, gilt->oben};
}

// With several bands, leaving one of them is enough. A value exactly on a bound counts as inside.
bool Ausserhalb(const TDiagramm& d, const TKurvenpunkt& p) {
  for (const TBand& band : d.baender)
    if (const auto grenzen = BandBei(band, p.zeit);
        grenzen && (p.wert < grenzen->first || p.wert > grenzen->second))
      return true;
  return false;
}

// Covers the finite curve values, the band bounds and zero, with 8 percent of the span added at
// both ends: values from 2 to 10 give 0..10 and then -0.8..10.8.
Bereich Wertebereich(const TDiagramm& d) {
  double klein = std::numeric_limits<double>::infinity(), gross = -klein;
  const auto nimm = [&](double w) {
    if (std::isfinite(w)) klein = std::min(klein, w), gross = std::max(gross, w);
  };
  for (const TKurve& k : d.kurven)
    for (const TKurvenpunkt& p : k.punkte) nimm(p.wert);
  for (const TBand& b : d.baender)
    for (const TBandpunkt& p : b.punkte) nimm(p.unten), nimm(p.oben);
  // Without a finite value the two infinities are still in place and the comparison fails. This
  // has to come before zero is added, which would hide that case.
  if (!(klein <= gross)) return {0, 1};
  nimm(0);  // the zero line is the reference of a deviation
  // With zero included, an empty span means that all values are 0; the range then becomes -1..1.
  if (gross - klein == 0) {
    const double rand = klein == 0 ? 1 : std::fabs(klein) / 2;
    return {klein - rand, gross + rand};
  }
  const double rand = (gross - klein) * 0.08;
  return {klein - rand, gross + rand};
}

// Only curve points count here, so a band reaching further in time does not stretch the axis. A
// span of 100 days gets 6 days of margin at both ends.
Bereich Zeitbereich(const TDiagramm& d) {
  std::int64_t frueh = std::numeric_limits<std::int64_t>::max(),
               spaet = std::numeric_limits<std::int64_t>::min();
  for (const TKurve& k : d.kurven)
    for (const TKurvenpunkt& p : k.punkte) frueh = std::min(frueh, p.zeit), spaet = std::max(spaet, p.zeit);
  // Without points the axis is centred on the present moment.
  if (frueh > spaet) {
    frueh = QDateTime::currentSecsSinceEpoch();
    spaet = frueh;
  }
  // Under a day, the axis shows one day on either side of the middle. This also gives a single
  // point a range with some width.
  if (spaet - frueh < kTag) {
    const std::int64_t mitte = frueh + (spaet - frueh) / 2;
    return {static_cast<double>(mitte - kTag), static_cast<double>(mitte + kTag)};
  }
  const double rand = static_cast<double>(spaet - frueh) * 0.06;
  return {static_cast<double>(frueh) - rand, static_cast<double>(spaet) + rand};
}

struct Strich {
  double wert;
  QString text;
};

// Marks at local midnights, every few days or months, at most `hoechstens` of them.
std::vector<Strich> Zeitstriche(const Bereich& zeit, int hoechstens) {
  // The first date usually begins before the range does; aufnehmen drops its mark.
  const QDateTime anfang = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(std::ceil(zeit.von)));
  const double tage = (zeit.bis - zeit.von) / kTag;
  std::vector<Strich> striche;
  const auto aufnehmen = [&](const QDate& tag) {
    // Each mark is worked out from its calendar date, not by adding 86400 seconds, so it stays at
    // midnight when the clocks change.
    const double wert = static_cast<double>(QDateTime(tag, QTime(0, 0)).toSecsSinceEpoch());
    if (wert >= zeit.von && wert <= zeit.bis) striche.push_back({wert, tag.toString("dd.MM.yyyy")});
  };
  for (const int schritt : {1, 2, 7, 14}) {
    // The first step that gives few enough marks wins. For 40 days and at most 8 marks, steps of 1
    // and 2 days would give 40 and 20, and 7 days gives about 6.
    if (tage / schritt > hoechstens) continue;
    for (QDate tag = anfang.date();
         static_cast<double>(QDateTime(tag, QTime(0, 0)).toSecsSinceEpoch()) <= zeit.bis;
         tag = tag.addDays(schritt))
      aufnehmen(tag);
    return striche;
  }
  for (const int monate : {1, 2, 3, 6, 12, 24, 60, 120}) {
    if (tage / (30.4 * monate) > hoechstens) continue;
    // Counting from 1 January puts the marks on regular months: 400 days with at most 8 marks
    // leads to steps of two months, so January, March, May and so on.
    QDate tag(anfang.date().year(), 1, 1);
    while (QDateTime(tag, QTime(0, 0)).toSecsSinceEpoch() < zeit.von) tag = tag.addMonths(monate);
    for (; static_cast<double>(QDateTime(tag, QTime(0, 0)).toSecsSinceEpoch()) <= zeit.bis;
         tag = tag.addMonths(monate))
      aufnehmen(tag);
    return striche;
  }
  // Reached when even a mark every 120 months would be too many; the axis then has none.
  return striche;
}

std::vector<Strich> Wertstriche(const Bereich& werte, int teile) {
  const double schritt = RunderSchritt(werte.bis - werte.von, teile);
  // Just as many decimals as the step needs: 0.5 gives 1, 0.02 gives 2, and 20 gives 0. The small
  // addend keeps a logarithm that falls just short of a whole number from adding a decimal.
  const int stellen = std::max(0, static_cast<int>(-std::floor(std::log10(schritt) + 1e-9)));
  std::vector<Strich> striche;
  // Multiplying a counter avoids the rounding errors that repeated adding of the step would pile
  // up.
  for (double k = std::ceil(werte.von / schritt); k * schritt <= werte.bis; ++k) {
    // std::ceil can return negative zero, which is replaced so that no sign can reach the label.
    const double wert = k == 0 ? 0.0 : k * schritt;
    striche.push_back({wert, ZuQString(ZahlAlsText(wert, 0, stellen))});
  }
  return striche;
}

// One diagram in its rectangle.
void Zeichnen(QPainter& p, const QRect& feld, const TDiagramm& d, const QString& zeitachse) {
  // The painter is shared by all diagrams; the matching restore at the end undoes the font, pens
  // and rotated axes.
  p.save();
  p.setPen(QPen(kRahmen, 1));
  p.setBrush(Qt::white);
  // Half a pixel inwards, the one-pixel line runs through the middle of the pixels.
  p.drawRoundedRect(QRectF(feld).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

  const QFont titel = Schrift(14, true), text = Schrift(12), klein = Schrift(11);
  // The running top edge: title and legend lines push it down until the plot area starts there.
  int oben = feld.top() + 10;
  p.setFont(titel);
  p.setPen(Qt::black);
  p.drawText(QRect(feld.left() + 12, oben, feld.width() - 24, 20), Qt::AlignLeft | Qt::AlignVCenter,
             ZuQString(d.titel));
  oben += 24;

  // The legend in one or more lines under the title.
  p.setFont(text);
  const QFontMetrics mt(text);
  int x = feld.left() + 12;
  // Lays out one entry and leaves its symbol to the callable, so bands and curves share the line
  // breaking.
  const auto eintrag = [&](const QString& name, auto zeichen) {
    const int breite = 26 + mt.horizontalAdvance(name) + 18;
    // Breaks only if the line already holds an entry, so a name too wide for the field gets no
    // empty line before it.
    if (x + breite > feld.right() - 12 && x > feld.left() + 12) x = feld.left() + 12, oben += 18;
    zeichen(QRect(x, oben + 3, 20, 12));
    p.setPen(kAchsentext);
    p.drawText(QRect(x + 26, oben, breite, 18), Qt::AlignLeft | Qt::AlignVCenter, name);
    x += breite;
  };
  for (const TBand& band : d.baender) {
    const QColor farbe = ZuQColor(band.farbe);
    eintrag(ZuQString(band.name), [&](const QRect& r) {
      QColor hell = farbe;
      hell.setAlpha(60);
      p.fillRect(r, hell);
      p.setPen(QPen(farbe, 1, Qt::DashLine));
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.bottomLeft(), r.bottomRight());
    });
  }
  for (const TKurve& kurve : d.kurven) {
    const QColor farbe = ZuQColor(kurve.farbe);
    eintrag(ZuQString(kurve.name), [&](const QRect& r) {
      p.setPen(QPen(farbe, 2));
      p.drawLine(r.left(), r.center().y(), r.right(), r.center().y());
      p.setBrush(farbe);
      p.drawEllipse(QPointF(r.center()) + QPointF(0.5, 0.5), 3.5, 3.5);
      p.setBrush(Qt::NoBrush);
    });
  }
  oben += 26;

  const Bereich werte = Wertebereich(d), zeit = Zeitbereich(d);
  const QFontMetrics mk(klein);
  // The 44 pixels below take the dates, 4 to 20 pixels under the area, and the axis caption, 22 to
  // 40 under it.
  const int hoehe = feld.bottom() - 44 - oben;
  // One part per 40 pixels of height: 200 pixels ask for 5. The marks are needed before the area
  // is known, because their widest label sets its left edge.
  const std::vector<Strich> wertstriche = Wertstriche(werte, std::max(2, hoehe / 40));
  int textbreite = 0;
  for (const Strich& s : wertstriche) textbreite = std::max(textbreite, mk.horizontalAdvance(s.text));
  const QRect flaeche(feld.left() + 30 + textbreite, oben, feld.width() - 30 - textbreite - 18,
                      std::max(10, hoehe));
  const auto px = [&](double t) { return flaeche.left() + zeit.Anteil(t) * flaeche.width(); };
  // Pixels count downwards and values upwards, hence the subtraction.
  const auto py = [&](double w) { return flaeche.bottom() - werte.Anteil(w) * flaeche.height(); };

  // Grid and value axis.
  p.setFont(klein);
  for (const Strich& s : wertstriche) {
    const double y = py(s.wert);
    p.setPen(QPen(s.wert == 0 ? kRahmen : kGitter, 1));
    p.drawLine(QPointF(flaeche.left(), y), QPointF(flaeche.right(), y));
    p.setPen(kAchsentext);
    p.drawText(QRectF(feld.left(), y - 8, flaeche.left() - feld.left() - 6, 16),
               Qt::AlignRight | Qt::AlignVCenter, s.text);
  }
  // The labels are 90 pixels wide, so an area of 450 pixels gets at most 5 dates.
  for (const Strich& s : Zeitstriche(zeit, std::max(1, flaeche.width() / 90))) {
    const double xs = px(s.wert);
    p.setPen(QPen(kGitter, 1));
    p.drawLine(QPointF(xs, flaeche.top()), QPointF(xs, flaeche.bottom()));
    p.setPen(kAchsentext);
    p.drawText(QRectF(xs - 45, flaeche.bottom() + 4, 90, 16), Qt::AlignHCenter | Qt::AlignTop, s.text);
  }

  // The bands behind the curves, as steps from one time to the next.
  p.setClipRect(flaeche);
  for (const TBand& band : d.baender) {
    if (band.punkte.empty()) continue;
    QPolygonF obenRand, untenRand;
    for (std::size_t i = 0; i < band.punkte.size(); ++i) {
      const TBandpunkt& b = band.punkte[i];
      // The first bounds reach back to the left edge and the last ones on to the right edge, as
      // BandBei applies them.
      const double links = i == 0 ? flaeche.left() : px(static_cast<double>(b.zeit));
      const double rechts =
          i + 1 < band.punkte.size() ? px(static_cast<double>(band.punkte[i + 1].zeit)) : flaeche.right();
      // Two corners at the same height per point turn the joined line into steps.
      obenRand << QPointF(links, py(b.oben)) << QPointF(rechts, py(b.oben));
      untenRand << QPointF(links, py(b.unten)) << QPointF(rechts, py(b.unten));
    }
    QPolygonF flaechenzug = obenRand;
    // The lower edge is appended backwards so that the outline runs once around the band; forwards
    // it would cross itself.
    for (auto it = untenRand.rbegin(); it != untenRand.rend(); ++it) flaechenzug << *it;
    QColor farbe = ZuQColor(band.farbe), hell = farbe;
    hell.setAlpha(45);
    p.setPen(Qt::NoPen);
    p.setBrush(hell);
    p.drawPolygon(flaechenzug);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(farbe, 1.2, Qt::DashLine));
    p.drawPolyline(obenRand);
    p.drawPolyline(untenRand);
  }

  p.setRenderHint(QPainter::Antialiasing, true);
  for (const TKurve& kurve : d.kurven) {
    // Sorts a copy, as the diagram is const. Points of the same time keep their given order.
    std::vector<TKurvenpunkt> punkte = kurve.punkte;
    std::stable_sort(punkte.begin(), punkte.end(),
                     [](const auto& a, const auto& b) { return a.zeit < b.zeit; });
    const QColor farbe = ZuQColor(kurve.farbe);
    QPolygonF zug;
    // A value that is not finite is left out, and the line joins its neighbours directly.
    for (const TKurvenpunkt& k : punkte)
      if (std::isfinite(k.wert)) zug << QPointF(px(static_cast<double>(k.zeit)), py(k.wert));
    p.setPen(QPen(farbe, 2));
    p.drawPolyline(zug);
    for (const TKurvenpunkt& k : punkte) {
      if (!std::isfinite(k.wert)) continue;
      const bool draussen = Ausserhalb(d, k);
      p.setPen(QPen(Qt::white, 1.5));
      p.setBrush(draussen ? kAusserhalb : farbe);
      p.drawEllipse(QPointF(px(static_cast<double>(k.zeit)), py(k.wert)), draussen ? 5.0 : 4.0,
                    draussen ? 5.0 : 4.0);
    }
    p.setBrush(Qt::NoBrush);
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  // The frame and the axis captions reach beyond the plot area, so the clipping has to end first.
  p.setClipping(false);

  p.setPen(QPen(kRahmen, 1));
  p.drawRect(flaeche);

  // Axis captions: time below, the quantity upright along the value axis.
  p.setFont(text);
  p.setPen(kAchsentext);
  p.drawText(QRect(flaeche.left(), flaeche.bottom() + 22, flaeche.width(), 18),
             Qt::AlignHCenter | Qt::AlignTop, zeitachse);
  // Moves the origin to mid-height of the plot area. After the turn, x runs upwards, so a
  // rectangle from minus half to plus half the height centres the text along the axis.
  p.translate(feld.left() + 8, flaeche.center().y());
  p.rotate(-90);
  p.drawText(QRect(-flaeche.height() / 2, 0, flaeche.height(), 18), Qt::AlignHCenter | Qt::AlignTop,
             ZuQString(d.yAchse));
  p.restore();
}

// Keeps no data of its own and reads the control at every paint, so a repaint request is enough
// after a change.
class Verlaufsflaeche : public QWidget {
 public:
  Verlaufsflaeche(QWidget* parent, const TVerlaufsbild& bild) : QWidget(parent), bild_(bild) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), ZuQColor(bild_.Parent()->Color()));
    const auto& diagramme = bild_.Diagramme();
    // Without diagrams there would be zero rows to divide the height by.
    if (diagramme.empty()) return;
    const int spalten = std::max(1, bild_.Spalten());
    // Rounds up, so a last row that is only partly filled gets its space: 5 diagrams in 2 columns
    // make 3 rows.
    const int zeilen = static_cast<int>((diagramme.size() + static_cast<std::size_t>(spalten) - 1) /
                                        static_cast<std::size_t>(spalten));
    const int breite = width() / spalten, hoehe = height() / zeilen;
    for (std::size_t i = 0; i < diagramme.size(); ++i) {
      const int spalte = static_cast<int>(i) % spalten, zeile = static_cast<int>(i) / spalten;
      const QRect feld(spalte * breite + 4, zeile * hoehe + 4, breite - 8, hoehe - 8);
      Zeichnen(p, feld, diagramme[i], ZuQString(bild_.Zeitachse()));
    }
  }

 private:
  const TVerlaufsbild& bild_;
};

}  // namespace

TVerlaufsbild::TVerlaufsbild(TWinControl* parent, std::string name)
    : TGraphicControl(parent, std::move(name)) {
  // The control is still under construction here; the widget only stores the reference and reads
  // it when painting.
  Attach(new Verlaufsflaeche(ParentWidget(), *this));
}

TVerlaufsbild::~TVerlaufsbild() = default;

void TVerlaufsbild::SetDiagramme(std::vector<TDiagramm> diagramme, int spalten) {
  diagramme_ = std::move(diagramme);
  spalten_ = std::max(1, spalten);
  // update() only schedules the paint, so several setters in a row can end in a single one.
  Widget()->update();
}

void TVerlaufsbild::SetZeitachse(std::string_view text) {
  zeitachse_ = std::string(text);
  Widget()->update();
}
