#include "protokoll/ProtokollDiagramm.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "protokoll/ProtokollZeilen.h"

namespace {

const QColor kFarbeWerte(0x33, 0x33, 0x33);
const QColor kFarbeVerlaufLang(0x8a, 0x8a, 0x8a);
const QColor kFarbeLast(0xb0, 0x3a, 0x2e);
const QColor kFarbeMittel(0x1f, 0x5f, 0x99);
const QColor kFarbeBand(0xdb, 0xe7, 0xf3);
const QColor kFarbeGitter(0xd4, 0xd4, 0xd4);

// A value axis with round steps; k runs over whole multiples of `schritt`.
struct Skala {
  long double kUnten;
  long double kOben;
  long double schritt;
  int nachkommastellen;  // of the tick labels
};

// More ticks than this, or multiples too large to count exactly, mean the values cannot be drawn
// sensibly (for example values of absurd size lying extremely close together).
constexpr long double kMaxTeilungen = 40;
constexpr long double kMaxVielfaches = 1e15L;

std::optional<Skala> WerteSkala(long double unten, long double oben, int nachkommastellen) {
  if (!std::isfinite(unten) || !std::isfinite(oben) || oben < unten) return std::nullopt;
  if (oben == unten) {
    // A flat series still gets a visible range: one unit of the last shown decimal either side.
    const long double rand =
        std::max(std::pow(10.0L, -std::clamp(nachkommastellen, 0, 9)), std::fabs(unten) * 1e-6L);
    unten -= rand;
    oben += rand;
  }
  const long double rand = (oben - unten) * 0.06L;
  unten -= rand;
  oben += rand;

  const long double roh = (oben - unten) / 5;
  int exponent = static_cast<int>(std::floor(std::log10(roh)));
  const long double basis = std::pow(10.0L, exponent);
  const long double f = roh / basis;
  long double schritt;
  if (f <= 1) {
    schritt = basis;
  } else if (f <= 2) {
    schritt = 2 * basis;
  } else if (f <= 5) {
    schritt = 5 * basis;
  } else {
    schritt = 10 * basis;
    ++exponent;
  }
  const long double kUnten = std::floor(unten / schritt);
  const long double kOben = std::ceil(oben / schritt);
  if (!(kOben - kUnten <= kMaxTeilungen) || std::fabs(kUnten) > kMaxVielfaches ||
      std::fabs(kOben) > kMaxVielfaches) {
    return std::nullopt;
  }
  return Skala{kUnten, kOben, schritt, std::max(0, -exponent)};
}

// Tick numbers of the x axis: the first value and round multiples after it.
std::vector<int> NummernTeilung(int n) {
  int schritt = 1;
  for (int basis = 1; n / schritt > 10; basis *= 10) {
    for (int m : {1, 2, 5}) {
      schritt = m * basis;
      if (n / schritt <= 10) break;
    }
  }
  std::vector<int> nummern{1};
  for (int k = schritt; k <= n; k += schritt) {
    if (k - 1 >= (schritt + 1) / 2) nummern.push_back(k);
  }
  return nummern;
}

QString Legendentext(const std::string& einheit) {
  return einheit.empty() ? QStringLiteral("Anzeige")
                         : QStringLiteral("Anzeige in %1").arg(QString::fromStdString(einheit));
}

void Hinweis(QPainter& p, const QRectF& flaeche, const QString& text) {
  p.setFont(Protokollstil::sans(9));
  p.setPen(Protokollstil::grau());
  p.drawText(flaeche, Qt::AlignCenter, text);
}

}  // namespace

void DiagrammZeichnen(QPainter& p, const QRectF& rahmen, const ProtokollDaten& daten,
                      const Protokollstil& stil) {
  p.save();
  const DiagrammDaten& dd = daten.diagramm;
  const QFont achsenSchrift = Protokollstil::sans(7.5);
  const QFontMetricsF fmAchse(achsenSchrift, p.device());
  const QFont legendenSchrift = Protokollstil::sans(8);
  const QFontMetricsF fmLegende(legendenSchrift, p.device());
  const double legendenHoehe = fmLegende.height() + stil.mm(3);

  // Range of everything drawn: values, load and band.
  long double unten = INFINITY;
  long double oben = -INFINITY;
  auto einschliessen = [&](long double v) {
    unten = std::min(unten, v);
    oben = std::max(oben, v);
  };
  for (const auto& punkt : dd.punkte) einschliessen(punkt.wert);
  if (dd.last) einschliessen(*dd.last);
  if (dd.mittelwert && dd.s) {
    einschliessen(*dd.mittelwert - *dd.s);
    einschliessen(*dd.mittelwert + *dd.s);
  }
  const auto skala = dd.punkte.empty() ? std::nullopt : WerteSkala(unten, oben, daten.nachkommastellen);

  QStringList teilungsTexte;
  double textBreite = 0;
  if (skala) {
    for (long double k = skala->kUnten; k <= skala->kOben; k += 1) {
      // Adding zero turns the product -0 into +0, so no tick reads "-0".
      const QString text =
          QString::fromStdString(ZahlAlsText(k * skala->schritt + 0.0L, 0, skala->nachkommastellen));
      teilungsTexte.append(text);
      textBreite = std::max(textBreite, fmAchse.horizontalAdvance(text));
    }
  }

  // The value axis's title runs along the axis; one longer than the axis (a long unit) stands above
  // the plot instead, wrapped across the chart.
  const QString achsenTitel = Legendentext(daten.einheit);
  const double untenPx = rahmen.bottom() - legendenHoehe - 2 * fmAchse.height() - stil.mm(2.5);
  const bool titelQuer = fmAchse.horizontalAdvance(achsenTitel) > untenPx - rahmen.top() - stil.mm(1.5);
  const QStringList titelZeilen =
      titelQuer ? Zeilenumbruch(*p.device(), achsenSchrift, rahmen.width(), achsenTitel) : QStringList();
  const double links =
      rahmen.left() + (titelQuer ? 0 : fmAchse.height() + stil.mm(2.5)) + textBreite + stil.mm(1.5);
  const double rechts = rahmen.right() - stil.mm(1);
  const double obenPx =
      rahmen.top() + (titelQuer ? titelZeilen.size() * fmAchse.height() + stil.mm(2.5) : stil.mm(1.5));
  const QRectF plot(QPointF(links, obenPx), QPointF(rechts, untenPx));

  if (!skala) {
    p.setPen(QPen(Protokollstil::linie(), stil.pt(0.5)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    Hinweis(p, plot, QStringLiteral("Die Werte der Messreihe lassen sich nicht als Diagramm darstellen."));
    p.restore();
    return;
  }

  // A copy: GCC takes the optional's value for uninitialised once the plot is laid out above.
  const Skala teilung = *skala;
  const long double yUnten = teilung.kUnten * teilung.schritt;
  const long double yOben = teilung.kOben * teilung.schritt;
  auto yPx = [&](long double v) {
    return static_cast<double>(plot.bottom() - (v - yUnten) / (yOben - yUnten) * plot.height());
  };
  const int n = static_cast<int>(daten.eintraege.size());
  const double rand = n <= 20 ? 0.5 : n * 0.02;
  const double xLinks = 1 - rand;
  const double xRechts = std::max(n, 1) + rand;
  auto xPx = [&](double nummer) {
    return plot.left() + (nummer - xLinks) / (xRechts - xLinks) * plot.width();
  };

  // Band mean ± s under everything else.
  if (dd.mittelwert && dd.s) {
    const double yBandOben = yPx(*dd.mittelwert + *dd.s);
    const double yBandUnten = yPx(*dd.mittelwert - *dd.s);
    p.fillRect(QRectF(QPointF(plot.left(), yBandOben), QPointF(plot.right(), yBandUnten)), kFarbeBand);
  }

  // Grid and value ticks.
  p.setFont(achsenSchrift);
  for (int i = 0; i < teilungsTexte.size(); ++i) {
    const double y = yPx((teilung.kUnten + i) * teilung.schritt);
    p.setPen(QPen(kFarbeGitter, stil.pt(0.3)));
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(Protokollstil::text());
    const QRectF textFeld(rahmen.left(), y - fmAchse.height() / 2, links - stil.mm(1.5) - rahmen.left(),
                          fmAchse.height());
    p.drawText(textFeld, Qt::AlignRight | Qt::AlignVCenter, teilungsTexte[i]);
  }
  for (int nummer : NummernTeilung(n)) {
    const double x = xPx(nummer);
    p.setPen(QPen(Protokollstil::text(), stil.pt(0.5)));
    p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + stil.mm(1)));
    const QRectF textFeld(x - stil.mm(10), plot.bottom() + stil.mm(1.2), stil.mm(20), fmAchse.height());
    p.drawText(textFeld, Qt::AlignHCenter | Qt::AlignTop, QString::number(nummer));
  }

  p.save();
  p.setClipRect(plot);
  p.setRenderHint(QPainter::Antialiasing);
  // A long series is drawn lighter and without markers, so load and mean stay visible over it.
  const bool lang = dd.punkte.size() > 100;
  const QColor farbeVerlauf = lang ? kFarbeVerlaufLang : kFarbeWerte;
  QPainterPath verlauf;
  for (std::size_t i = 0; i < dd.punkte.size(); ++i) {
    const QPointF punkt(xPx(dd.punkte[i].nummer), yPx(dd.punkte[i].wert));
    if (i == 0) {
      verlauf.moveTo(punkt);
    } else {
      verlauf.lineTo(punkt);
    }
  }
  p.setPen(QPen(farbeVerlauf, stil.pt(lang ? 0.35 : 0.6)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(verlauf);
  if (dd.last) {
    p.setPen(QPen(kFarbeLast, stil.pt(0.9), Qt::DashLine));
    p.drawLine(QPointF(plot.left(), yPx(*dd.last)), QPointF(plot.right(), yPx(*dd.last)));
  }
  if (dd.mittelwert) {
    p.setPen(QPen(kFarbeMittel, stil.pt(0.9)));
    p.drawLine(QPointF(plot.left(), yPx(*dd.mittelwert)), QPointF(plot.right(), yPx(*dd.mittelwert)));
  }
  if (!lang) {
    const double r = stil.mm(dd.punkte.size() <= 30 ? 0.75 : 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kFarbeWerte);
    for (const auto& punkt : dd.punkte) p.drawEllipse(QPointF(xPx(punkt.nummer), yPx(punkt.wert)), r, r);
  }
  p.restore();

  p.setPen(QPen(Protokollstil::text(), stil.pt(0.5)));
  p.setBrush(Qt::NoBrush);
  p.drawRect(plot);

  // Axis titles.
  p.setFont(achsenSchrift);
  p.setPen(Protokollstil::text());
  const QRectF xTitel(plot.left(), plot.bottom() + stil.mm(1.2) + fmAchse.height() + stil.mm(0.8),
                      plot.width(), fmAchse.height());
  p.drawText(xTitel, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Nr. der Wägung"));
  for (qsizetype i = 0; i < titelZeilen.size(); ++i)
    p.drawText(QRectF(rahmen.left(), rahmen.top() + i * fmAchse.height(), rahmen.width(), fmAchse.height()),
               Qt::AlignLeft | Qt::AlignVCenter, titelZeilen[i]);
  if (!titelQuer) {
    p.save();
    p.translate(rahmen.left(), plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2, 0, plot.height(), fmAchse.height()), Qt::AlignCenter, achsenTitel);
    p.restore();
  }

  // Legend: one entry per drawn element.
  p.setFont(legendenSchrift);
  double x = plot.left();
  const double yMitte = rahmen.bottom() - legendenHoehe / 2;
  const double muster = stil.mm(7);
  auto eintrag = [&](const QString& text, auto zeichneMuster) {
    zeichneMuster(QRectF(x, yMitte - stil.mm(1.5), muster, stil.mm(3)));
    x += muster + stil.mm(1.5);
    p.setPen(Protokollstil::text());
    const double breite = fmLegende.horizontalAdvance(text);
    p.drawText(QRectF(x, yMitte - fmLegende.height() / 2, breite + stil.mm(1), fmLegende.height()),
               Qt::AlignLeft | Qt::AlignVCenter, text);
    x += breite + stil.mm(6);
  };
  eintrag(QStringLiteral("Messwerte"), [&](const QRectF& f) {
    p.setPen(QPen(farbeVerlauf, stil.pt(0.6)));
    p.drawLine(QPointF(f.left(), f.center().y()), QPointF(f.right(), f.center().y()));
    if (!lang) {
      p.setPen(Qt::NoPen);
      p.setBrush(kFarbeWerte);
      p.drawEllipse(f.center(), stil.mm(0.75), stil.mm(0.75));
      p.setBrush(Qt::NoBrush);
    }
  });
  if (dd.last) {
    eintrag(QStringLiteral("Last"), [&](const QRectF& f) {
      p.setPen(QPen(kFarbeLast, stil.pt(0.9), Qt::DashLine));
      p.drawLine(QPointF(f.left(), f.center().y()), QPointF(f.right(), f.center().y()));
    });
  }
  if (dd.mittelwert) {
    eintrag(QStringLiteral("Mittelwert"), [&](const QRectF& f) {
      p.setPen(QPen(kFarbeMittel, stil.pt(0.9)));
      p.drawLine(QPointF(f.left(), f.center().y()), QPointF(f.right(), f.center().y()));
    });
  }
  if (dd.s) {
    eintrag(QStringLiteral("Mittelwert ± s"), [&](const QRectF& f) { p.fillRect(f, kFarbeBand); });
  }
  p.restore();
}
