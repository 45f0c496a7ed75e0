#pragma once
// What the protocol and the test report draw with: the fonts and fixed lengths of one rendering, and
// the small pieces both put on their pages. Lengths are in device pixels; for the drawing code only.

#include <QDateTime>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <string>
#include <utility>
#include <vector>

#include "messreihe/Pruefkennung.h"
#include "protokoll/ProtokollFluss.h"
#include "protokoll/ProtokollStil.h"
#include "protokoll/ProtokollZeilen.h"
#include "pruefung/Pruefergebnis.h"

namespace Satzbau {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// Fonts and fixed lengths of one rendering; lengths in device pixels.
struct Satz {
  explicit Satz(QPaintDevice& geraet)
      : geraet(geraet),
        stil(geraet),
        breite(geraet.width()),
        hoehe(geraet.height()),
        fmTabelle(tabelle, &geraet),
        fmBeschriftung(beschriftung, &geraet),
        fmAbschnitt(abschnitt, &geraet),
        fmBanner(banner, &geraet),
        fmTitel(titel, &geraet),
        fmKlein(klein, &geraet),
        fmTabellenKopf(tabellenKopf, &geraet) {}

  QPaintDevice& geraet;
  Protokollstil stil;
  bool gedruckt = false;  // on paper; else a file is made
  double breite;
  double hoehe;

  QFont banner = Protokollstil::sans(17, true);
  QFont titel = Protokollstil::sans(10.5);
  QFont klein = Protokollstil::sans(8.5);
  QFont abschnitt = Protokollstil::sans(10.5, true);
  QFont beschriftung = Protokollstil::sans(9.5);
  QFont beschriftungFett = Protokollstil::sans(9.5, true);
  QFont wert = Protokollstil::fest(9.5);
  QFont wertFett = Protokollstil::fest(9.5, true);
  QFont tabelle = Protokollstil::fest(9);
  QFont tabellenKopf = Protokollstil::sans(8.5, true);

  QFontMetricsF fmTabelle;
  QFontMetricsF fmBeschriftung;
  QFontMetricsF fmAbschnitt;
  QFontMetricsF fmBanner;
  QFontMetricsF fmTitel;
  QFontMetricsF fmKlein;
  QFontMetricsF fmTabellenKopf;

  double mm(double v) const { return stil.mm(v); }
  double pt(double v) const { return stil.pt(v); }
  double ergebnisZeile() const { return mm(5.6); }
  double tabellenZeile() const { return std::max(mm(4.3), fmTabelle.height() * 1.25); }
  double abschnittsKopf() const { return fmAbschnitt.height() + mm(2.2); }
};

// Where the content begins below the head of a page.
inline double InhaltOben(const Satz& s) {
  return s.fmBanner.height() + s.mm(0.6) + s.fmTitel.height() + s.mm(2.5) + s.mm(6);
}

void Linie(QPainter& p, const QColor& farbe, double breite, QPointF a, QPointF b);
void Text(QPainter& p, const QFont& schrift, const QRectF& feld, int ausrichtung, const QString& text,
          const QColor& farbe = Protokollstil::text());
// A section's caption with its rule; returns where its content begins.
double AbschnittZeichnen(QPainter& p, const Satz& s, double x, double y, double breite, const QString& titel);
// A section's caption as a piece of the flow; it stays with what follows it.
Stueck AbschnittStueck(const Satz& s, double abstand, std::vector<std::pair<double, QString>> titel,
                       double breite);
// A caption with its value in a column from `x` of width `breite`: the value right-aligned beside
// the caption, or below it when both do not fit in one line.
Tabellenzeile Wertzeile(const Satz& s, double x, double breite, const QString& beschriftung,
                        const QString& wert, bool fett = false);
void ZeilenLinie(QPainter& p, const Satz& s, double x, double breite, double y);
// The block that identifies the test, as pieces of the flow: every field with `alleFelder` (the
// report), else the fields added later only when filled (the protocol prints as it did before them).
void KennungStuecke(std::vector<Stueck>& stuecke, const Satz& s, const Pruefkennung& kennung,
                    bool alleFelder);
QColor UrteilFarbe(Urteil urteil);
Stueck ZeilenStueck(const Satz& s, Tabellenzeile zeile, bool mitNaechstem, bool linie, double abstand = 0);
// A text across the page in the small font, line by line.
void AnmerkungStuecke(std::vector<Stueck>& stuecke, const Satz& s, const QString& text);

// Height of the foot at the bottom of every page, its rule included.
double FussHoehe(const Satz& s);
// The foot: the fingerprint of the file the document stands for, at the left, and the time it was
// made (when valid: a head that names it already passes none) at the right when both fit; above a
// thin rule.
void FussZeichnen(QPainter& p, const Satz& s, const QString& datei, const std::string& pruefsumme,
                  const QDateTime& zeitpunkt);

}  // namespace Satzbau
