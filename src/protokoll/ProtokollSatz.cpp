#include "protokoll/ProtokollSatz.h"

#include <algorithm>

namespace Satzbau {

void Linie(QPainter& p, const QColor& farbe, double breite, QPointF a, QPointF b) {
  p.setPen(QPen(farbe, breite));
  p.drawLine(a, b);
}

void Text(QPainter& p, const QFont& schrift, const QRectF& feld, int ausrichtung, const QString& text,
          const QColor& farbe) {
  p.setFont(schrift);
  p.setPen(farbe);
  p.drawText(feld, ausrichtung | Qt::TextSingleLine, text);
}

double AbschnittZeichnen(QPainter& p, const Satz& s, double x, double y, double breite,
                         const QString& titel) {
  Text(p, s.abschnitt, QRectF(x, y, breite, s.fmAbschnitt.height()), Qt::AlignLeft | Qt::AlignVCenter, titel);
  const double linie = y + s.fmAbschnitt.height() + s.mm(0.8);
  Linie(p, Protokollstil::linie(), s.pt(0.5), {x, linie}, {x + breite, linie});
  return y + s.abschnittsKopf();
}

constexpr double kKennungBeschriftungMm = 27;

Stueck AbschnittStueck(const Satz& s, double abstand, std::vector<std::pair<double, QString>> titel,
                       double breite) {
  return {abstand, s.abschnittsKopf(), true, [&s, titel, breite](QPainter& p, double oben) {
            for (const auto& [x, text] : titel) AbschnittZeichnen(p, s, x, oben, breite, text);
          }};
}

Tabellenzeile Wertzeile(const Satz& s, double x, double breite, const QString& beschriftung,
                        const QString& wert, bool fett) {
  const QFont& schrift = fett ? s.beschriftungFett : s.beschriftung;
  const QFont& wertSchrift = fett ? s.wertFett : s.wert;
  const double links = x + s.mm(0.5), rechts = x + breite - s.mm(0.5);
  const double beschriftungEnde = links + QFontMetricsF(schrift, &s.geraet).horizontalAdvance(beschriftung);
  const double wertLinks = beschriftungEnde + s.mm(3);
  const bool daneben =
      wertLinks + QFontMetricsF(wertSchrift, &s.geraet).horizontalAdvance(wert.trimmed()) <= rechts;
  return Tabellenzeile(s.geraet,
                       {{links, beschriftungEnde, schrift, Qt::AlignLeft, beschriftung},
                        {daneben ? wertLinks : links, rechts, wertSchrift, Qt::AlignRight, wert,
                         Protokollstil::text(), daneben ? 0 : 1}},
                       s.ergebnisZeile());
}

void ZeilenLinie(QPainter& p, const Satz& s, double x, double breite, double y) {
  Linie(p, QColor(0xdd, 0xdd, 0xdd), s.pt(0.35), {x, y}, {x + breite, y});
}

// The block that identifies the test: the short fields in pairs side by side while each fits in one
// line of half the page, else one below the other across the page; the remark across the page. A
// long text goes line by line, so that it may continue on the next page; an empty field gets a line
// to fill in by hand. The fields added to the record later stand only when filled or `alleFelder`.
void KennungStuecke(std::vector<Stueck>& stuecke, const Satz& s, const Pruefkennung& kennung,
                    bool alleFelder) {
  stuecke.push_back(AbschnittStueck(s, 0, {{0, QStringLiteral("Prüfling und Prüfung")}}, s.breite));
  const double abstand = s.mm(8);
  const double halb = (s.breite - abstand) / 2;
  const double zeile = s.ergebnisZeile();
  const double zeilenHoehe = s.fmBeschriftung.height();
  const double rand = (zeile - zeilenHoehe) / 2;
  std::vector<QString> beschriftungen, werte;
  double beschriftungBreite = s.mm(kKennungBeschriftungMm);
  for (const auto& [beschriftung, feld] : PruefkennungFelder()) {
    if (feld == &Pruefkennung::freigabe || (!alleFelder && Nachgetragen(feld) && (kennung.*feld).empty()))
      continue;
    beschriftungen.push_back(
        QString::fromUtf8(beschriftung.data(), static_cast<qsizetype>(beschriftung.size())) +
        QLatin1Char(':'));
    werte.push_back(Q(kennung.*feld).trimmed());
    beschriftungBreite = std::max(
        beschriftungBreite,
        QFontMetricsF(s.beschriftungFett, &s.geraet).horizontalAdvance(beschriftungen.back()) + s.mm(2));
  }
  const auto zeilenVon = [&](std::size_t i, double breite) {
    return Zeilenumbruch(s.geraet, s.beschriftung, breite - beschriftungBreite, werte[i]);
  };
  // Line `k` of field `i` in the column from `x`, drawn at `oben`.
  const auto feldZeile = [&s, beschriftungen, beschriftungBreite, zeile, rand](
                             QPainter& p, std::size_t i, const QStringList& zeilen, int k, double x,
                             double breite, double oben) {
    const double links = x + beschriftungBreite;
    const double textOben = oben + (k == 0 ? rand : 0);
    if (k == 0)
      Text(p, s.beschriftungFett, QRectF(x, oben, beschriftungBreite, zeile),
           Qt::AlignLeft | Qt::AlignVCenter, beschriftungen[i]);
    if (zeilen.size() == 1 && zeilen.front().isEmpty()) {
      const double linie = oben + zeile - rand;
      Linie(p, Protokollstil::grau(), s.pt(0.5), {links, linie}, {x + breite, linie});
    } else {
      Text(p, s.beschriftung, QRectF(links, textOben, x + breite - links, s.fmBeschriftung.height()),
           Qt::AlignLeft | Qt::AlignVCenter, zeilen[k]);
    }
  };
  const auto ganzeBreite = [&](std::size_t i) {
    const QStringList zeilen = zeilenVon(i, s.breite);
    const int n = static_cast<int>(zeilen.size());
    for (int k = 0; k < n; ++k) {
      // The caption's line never ends a page alone.
      const double hoehe = zeilenHoehe + (k == 0 ? rand : 0) + (k == n - 1 ? rand : 0);
      stuecke.push_back({0, hoehe, k == 0 && n > 1, [feldZeile, i, zeilen, k, &s](QPainter& p, double oben) {
                           feldZeile(p, i, zeilen, k, 0, s.breite, oben);
                         }});
    }
  };
  bool paarweise = true;
  // The remark comes last, across the page; the others in pairs, so an odd field stands alone.
  const std::size_t anzahl = werte.size();
  for (std::size_t i = 0; i + 1 < anzahl; ++i) paarweise = paarweise && zeilenVon(i, halb).size() == 1;
  for (std::size_t i = 0; i + 1 < anzahl; i += paarweise ? 2 : 1) {
    if (paarweise && i + 2 == anzahl) {
      ganzeBreite(i);
      break;
    }
    if (paarweise) {
      const QStringList links = zeilenVon(i, halb), rechts = zeilenVon(i + 1, halb);
      stuecke.push_back({0, zeile, false, [=](QPainter& p, double oben) {
                           feldZeile(p, i, links, 0, 0, halb, oben);
                           feldZeile(p, i + 1, rechts, 0, halb + abstand, halb, oben);
                         }});
    } else {
      ganzeBreite(i);
    }
  }
  ganzeBreite(anzahl - 1);
}

QColor UrteilFarbe(Urteil urteil) {
  switch (urteil) {
    case Urteil::bestanden:
      return QColor(0x1b, 0x6e, 0x20);
    case Urteil::nichtBestanden:
      return QColor(0xb0, 0x10, 0x20);
    // The conditional results in colours of their own; their words stand beside them.
    case Urteil::bedingtBestanden:
      return QColor(0x80, 0x5a, 0x00);
    case Urteil::bedingtNichtBestanden:
      return QColor(0xa8, 0x40, 0x00);
    case Urteil::offen:
      break;
  }
  return Protokollstil::grau();
}

Stueck ZeilenStueck(const Satz& s, Tabellenzeile zeile, bool mitNaechstem, bool linie, double abstand) {
  const double hoehe = zeile.hoehe();
  return {abstand, hoehe, mitNaechstem, [&s, zeile, linie, hoehe](QPainter& p, double oben) {
            zeile.zeichnen(p, oben);
            if (linie) ZeilenLinie(p, s, 0, s.breite, oben + hoehe);
          }};
}

void AnmerkungStuecke(std::vector<Stueck>& stuecke, const Satz& s, const QString& text) {
  for (const QString& zeile : Zeilenumbruch(s.geraet, s.klein, s.breite, text)) {
    stuecke.push_back({0, s.fmKlein.height(), false, [&s, zeile](QPainter& p, double oben) {
                         Text(p, s.klein, QRectF(0, oben, s.breite, s.fmKlein.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, zeile);
                       }});
  }
}

double FussHoehe(const Satz& s) { return s.fmKlein.height() + s.mm(5); }

void FussZeichnen(QPainter& p, const Satz& s, const QString& datei, const std::string& pruefsumme,
                  const QDateTime& zeitpunkt) {
  const double text = s.hoehe - s.fmKlein.height();
  Linie(p, Protokollstil::linie(), s.pt(0.5), {0, text - s.mm(1.5)}, {s.breite, text - s.mm(1.5)});
  const QRectF zeile(0, text, s.breite, s.fmKlein.height());
  const QString summe =
      QStringLiteral("Prüfsumme der %1 (SHA-256, erste 16 Stellen): %2").arg(datei, Q(pruefsumme));
  Text(p, s.klein, zeile, Qt::AlignLeft | Qt::AlignVCenter, summe, Protokollstil::grau());
  if (!zeitpunkt.isValid()) return;
  const QString wann = QStringLiteral("Erstellt am %1 um %2 Uhr")
                           .arg(zeitpunkt.toString(QStringLiteral("dd.MM.yyyy")),
                                zeitpunkt.toString(QStringLiteral("HH:mm")));
  if (s.fmKlein.horizontalAdvance(summe + wann) + s.mm(6) <= s.breite)
    Text(p, s.klein, zeile, Qt::AlignRight | Qt::AlignVCenter, wann, Protokollstil::grau());
}

}  // namespace Satzbau
