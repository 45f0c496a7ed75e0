#include "protokoll/ProtokollZeichnen.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <algorithm>

#include "messreihe/Eintragspruefung.h"
#include "protokoll/ProtokollDiagramm.h"
#include "protokoll/ProtokollSeitenplan.h"
#include "protokoll/ProtokollStil.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Fonts and fixed lengths of one rendering; lengths in device pixels.
struct Satz {
  explicit Satz(QPaintDevice& geraet)
      : stil(geraet),
        breite(geraet.width()),
        hoehe(geraet.height()),
        fmTabelle(tabelle, &geraet),
        fmBeschriftung(beschriftung, &geraet),
        fmAbschnitt(abschnitt, &geraet),
        fmBanner(banner, &geraet),
        fmTitel(titel, &geraet),
        fmKlein(klein, &geraet),
        fmTabellenKopf(tabellenKopf, &geraet) {}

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

// Columns of the series table: number, then the entry line as the list shows it.
struct Spalten {
  double nummerBreite;  // right edge of the number, from the block's left
  double zeileLinks;    // where the entry line starts
  double zeichen;       // advance of one character of the fixed-pitch font
  double blockBreite;
  double zweiteSpalteLinks;
  int anzahl;  // 1 or 2
};

Spalten SpaltenMessen(const Satz& s, const ProtokollDaten& d) {
  Spalten sp{};
  sp.zeichen = s.fmTabelle.horizontalAdvance(QLatin1Char('0'));
  const int ziffern = static_cast<int>(QString::number(d.eintraege.size()).size());
  sp.nummerBreite = std::max<double>(std::max(3, ziffern) * sp.zeichen,
                                     s.fmTabellenKopf.horizontalAdvance(QStringLiteral("Nr.")));
  sp.zeileLinks = sp.nummerBreite + s.mm(4);
  double zeilenBreite = sp.zeichen * (27 + QString::fromStdString(d.einheit).size());
  for (const auto& zeile : d.eintraege)
    zeilenBreite = std::max(zeilenBreite, s.fmTabelle.horizontalAdvance(Q(zeile)));
  sp.blockBreite = sp.zeileLinks + zeilenBreite + 2 * sp.zeichen + s.mm(1.5);  // room for a mark
  sp.zweiteSpalteLinks = std::max(s.breite / 2 + s.mm(2), sp.blockBreite + s.mm(8));
  sp.anzahl = sp.zweiteSpalteLinks + sp.blockBreite <= s.breite ? 2 : 1;
  if (sp.anzahl == 1) sp.blockBreite = std::min(sp.blockBreite, s.breite);
  return sp;
}

void Linie(QPainter& p, const QColor& farbe, double breite, QPointF a, QPointF b) {
  p.setPen(QPen(farbe, breite));
  p.drawLine(a, b);
}

void Text(QPainter& p, const QFont& schrift, const QRectF& feld, int ausrichtung, const QString& text,
          const QColor& farbe = Protokollstil::text()) {
  p.setFont(schrift);
  p.setPen(farbe);
  p.drawText(feld, ausrichtung | Qt::TextSingleLine, text);
}

// Head of every page; returns where the page's content begins.
double KopfZeichnen(QPainter& p, const Satz& s, const ProtokollDaten& d, int seite, int seiten) {
  const QRectF zeile1(0, 0, s.breite, s.fmBanner.height());
  Text(p, s.banner, zeile1, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Dynamisches Wägen"));
  Text(p, s.klein, zeile1, Qt::AlignRight | Qt::AlignVCenter,
       QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten));
  const QRectF zeile2(0, zeile1.bottom() + s.mm(0.6), s.breite, s.fmTitel.height());
  const QString wann = QStringLiteral("%1 am %2 um %3 Uhr")
                           .arg(s.gedruckt ? QStringLiteral("Gedruckt") : QStringLiteral("Erstellt"),
                                d.zeitpunkt.toString(QStringLiteral("dd.MM.yyyy")),
                                d.zeitpunkt.toString(QStringLiteral("HH:mm")));
  // The series file names the record; without one, the program's own title stands there.
  QString titel = d.reihendatei.empty() ? QStringLiteral("Erfassung und Auswertung von Messwerten")
                                        : QStringLiteral("Messreihe „%1“").arg(Q(d.reihendatei));
  // A long file name gives way to the date, shortened in its middle.
  const double titelBreite = s.breite - s.fmKlein.horizontalAdvance(wann) - s.mm(6);
  titel = s.fmTitel.elidedText(titel, Qt::ElideMiddle, titelBreite);
  Text(p, s.titel, zeile2, Qt::AlignLeft | Qt::AlignVCenter, titel);
  Text(p, s.klein, zeile2, Qt::AlignRight | Qt::AlignVCenter, wann, Protokollstil::grau());
  const double y = zeile2.bottom() + s.mm(2.5);
  Linie(p, Protokollstil::text(), s.pt(0.9), {0, y}, {s.breite, y});
  return y + s.mm(6);
}

double AbschnittZeichnen(QPainter& p, const Satz& s, double x, double y, double breite,
                         const QString& titel) {
  Text(p, s.abschnitt, QRectF(x, y, breite, s.fmAbschnitt.height()), Qt::AlignLeft | Qt::AlignVCenter, titel);
  const double linie = y + s.fmAbschnitt.height() + s.mm(0.8);
  Linie(p, Protokollstil::linie(), s.pt(0.5), {x, linie}, {x + breite, linie});
  return y + s.abschnittsKopf();
}

struct Wertzeile {
  QString beschriftung;
  QString wert;
  bool fett = false;
};

double WertzeilenZeichnen(QPainter& p, const Satz& s, double x, double y, double breite,
                          const std::vector<Wertzeile>& zeilen) {
  for (const auto& z : zeilen) {
    const QRectF feld(x, y, breite, s.ergebnisZeile());
    Text(p, z.fett ? s.beschriftungFett : s.beschriftung, feld.adjusted(s.mm(0.5), 0, 0, 0),
         Qt::AlignLeft | Qt::AlignVCenter, z.beschriftung);
    Text(p, z.fett ? s.wertFett : s.wert, feld.adjusted(0, 0, -s.mm(0.5), 0),
         Qt::AlignRight | Qt::AlignVCenter, z.wert);
    Linie(p, QColor(0xdd, 0xdd, 0xdd), s.pt(0.35), feld.bottomLeft(), feld.bottomRight());
    y += s.ergebnisZeile();
  }
  return y;
}

// Lays `text` out in lines of at most `breite`, broken at word boundaries or, for a word longer than a
// line, anywhere in it: nothing is ever cut. Draws it at `oben` when a painter is given; returns the
// height either way.
double Umbrochen(QPainter* p, QPaintDevice& geraet, const QFont& schrift, QPointF oben, double breite,
                 QString text) {
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, schrift, &geraet);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  double hoehe = 0;
  layout.beginLayout();
  for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
    zeile.setLineWidth(breite);
    zeile.setPosition(QPointF(0, hoehe));
    hoehe += zeile.height();
  }
  layout.endLayout();
  if (p) {
    p->setPen(Protokollstil::text());
    layout.draw(p, oben);
  }
  return hoehe;
}

constexpr double kKennungBeschriftungMm = 27;

// The block that identifies the test: the short fields in pairs side by side, the remark across the
// page; an empty field gets a line to fill in by hand. Returns where the next section begins; without
// a painter it only measures.
double KennungBlock(QPainter* p, QPaintDevice& geraet, const Satz& s, const ProtokollDaten& d, double y) {
  if (p)
    y = AbschnittZeichnen(*p, s, 0, y, s.breite, QStringLiteral("Prüfling und Prüfung"));
  else
    y += s.abschnittsKopf();
  const double abstand = s.mm(8);
  const double halb = (s.breite - abstand) / 2;
  const double rand = (s.ergebnisZeile() - s.fmBeschriftung.height()) / 2;
  const auto felder = PruefkennungFelder();

  // One field in the column from `x` of width `breite`; returns its height.
  const auto feldZeichnen = [&](std::size_t i, double x, double breite, double oben) {
    const auto& [beschriftung, feld] = felder[i];
    const QString wert = Q(d.kennung.*feld).trimmed();
    const double links = x + s.mm(kKennungBeschriftungMm);
    const double wertBreite = x + breite - links;
    const double hoehe =
        wert.isEmpty() ? 0 : Umbrochen(nullptr, geraet, s.beschriftung, {}, wertBreite, wert);
    if (p) {
      Text(*p, s.beschriftungFett, QRectF(x, oben, links - x, s.ergebnisZeile()),
           Qt::AlignLeft | Qt::AlignVCenter,
           QString::fromUtf8(beschriftung.data(), static_cast<qsizetype>(beschriftung.size())) +
               QLatin1Char(':'));
      if (wert.isEmpty()) {
        const double linie = oben + s.ergebnisZeile() - rand;
        Linie(*p, Protokollstil::grau(), s.pt(0.5), {links, linie}, {x + breite, linie});
      } else {
        Umbrochen(p, geraet, s.beschriftung, {links, oben + rand}, wertBreite, wert);
      }
    }
    return std::max(s.ergebnisZeile(), hoehe + 2 * rand);
  };
  for (std::size_t i = 0; i + 1 < felder.size(); i += 2)
    y += std::max(feldZeichnen(i, 0, halb, y), feldZeichnen(i + 1, halb + abstand, halb, y));
  y += feldZeichnen(felder.size() - 1, 0, s.breite, y);
  return y + s.mm(5);
}

// Settings and results side by side; returns where the next section begins.
double EinstellungenUndErgebnisse(QPainter& p, const Satz& s, const ProtokollDaten& d, double y) {
  const double abstand = s.mm(10);
  const double halb = (s.breite - abstand) / 2;
  const QString einheit = Q(d.einheit);
  auto mitEinheit = [&](const std::string& text) { return Q(text) + QLatin1Char(' ') + einheit; };

  const std::vector<Wertzeile> einstellungen{
      {QStringLiteral("Einheit:"), einheit},
      {QStringLiteral("Nachkomma-Stellen:"), QString::number(d.nachkommastellen)},
      {QStringLiteral("Höhstlast:"), mitEinheit(d.hoechstlast)},
      {QStringLiteral("Last:"), mitEinheit(d.last)},
      {QStringLiteral("statische Anzeige:"), mitEinheit(d.statAnzeige)},
  };
  const std::vector<Wertzeile> ergebnisse{
      {QStringLiteral("Zahl der Wägungen:"), Q(d.zahlWaeg), true},
      {QStringLiteral("min. Anzeige:"), Q(d.minAnz)},
      {QStringLiteral("max. Anzeige:"), Q(d.maxAnz)},
      {QStringLiteral("Mittelwert:"), Q(d.mittelwert)},
      {QStringLiteral("Abw. des Mittelw.:"), Q(d.abwMittelw)},
      {QStringLiteral("Standardabweichung (s):"), Q(d.standardAbw), true},
      {QString(), Q(d.standardAbwProz)},
      {QStringLiteral("s bezogen auf die Last:"), Q(d.standardAbwProzLast)},
      {QStringLiteral("math. Abweichung.:"), Q(d.mathAbw)},
  };

  const double yLinks = AbschnittZeichnen(p, s, 0, y, halb, QStringLiteral("Einstellungen"));
  const double endeLinks = WertzeilenZeichnen(p, s, 0, yLinks, halb, einstellungen);
  const double xRechts = halb + abstand;
  const double yRechts = AbschnittZeichnen(p, s, xRechts, y, halb, QStringLiteral("Ergebnisse"));
  const double endeRechts = WertzeilenZeichnen(p, s, xRechts, yRechts, halb, ergebnisse);
  return std::max(endeLinks, endeRechts) + s.mm(7);
}

QColor UrteilFarbe(Urteil urteil) {
  switch (urteil) {
    case Urteil::bestanden:
      return QColor(0x1b, 0x6e, 0x20);
    case Urteil::nichtBestanden:
      return QColor(0xb0, 0x10, 0x20);
    case Urteil::offen:
      break;
  }
  return Protokollstil::grau();
}

// The verdict against the limits of the accuracy class: the settings in one line, a row per
// criterion, the overall verdict in bold, the rule of comparison and the notes. Absent without a
// class. Returns where the next section begins; without a painter it only measures.
double PruefBlock(QPainter* p, QPaintDevice& geraet, const Satz& s, const ProtokollDaten& d, double y) {
  if (!d.pruefergebnis) return y;
  const Pruefergebnis& e = *d.pruefergebnis;
  if (p)
    y = AbschnittZeichnen(*p, s, 0, y, s.breite, QStringLiteral("Prüfergebnis"));
  else
    y += s.abschnittsKopf();
  const double zeile = s.ergebnisZeile();
  const QString einheit = Q(e.einheit);
  const std::pair<QString, QString> einstellungen[] = {
      {QStringLiteral("Klasse:"), Q(e.klasse)},
      {QStringLiteral("(x):"), e.faktor.empty() ? QStringLiteral("–") : Q(e.faktor)},
      {QStringLiteral("e:"), e.eichwert.empty() ? QStringLiteral("–") : Q(e.eichwert) + QLatin1Char(' ') + einheit},
      {QString(), Q(std::string(PruefartText(e.pruefart)))}};
  // Criterion name, limit (right-aligned), figure (right-aligned), verdict.
  const double grenzeEnde = s.mm(108), messwertEnde = s.mm(140), urteilLinks = s.mm(147);
  if (p) {
    const double spalten[] = {0, s.mm(45), s.mm(72), s.mm(108)};
    for (std::size_t i = 0; i < std::size(einstellungen); ++i) {
      const auto& [beschriftung, wert] = einstellungen[i];
      const double links = spalten[i] + (beschriftung.isEmpty()
                                             ? 0
                                             : s.fmBeschriftung.horizontalAdvance(beschriftung) + s.mm(1.5));
      Text(*p, s.beschriftungFett, QRectF(spalten[i], y, s.breite, zeile), Qt::AlignLeft | Qt::AlignVCenter,
           beschriftung);
      Text(*p, s.beschriftung, QRectF(links, y, s.breite - links, zeile), Qt::AlignLeft | Qt::AlignVCenter, wert);
    }
  }
  y += zeile + s.mm(1);
  if (!e.kriterien.empty()) {
    if (p) {
      const QColor grau = Protokollstil::grau();
      Text(*p, s.tabellenKopf, QRectF(0, y, s.breite, zeile), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("Kriterium"), grau);
      Text(*p, s.tabellenKopf, QRectF(0, y, grenzeEnde, zeile), Qt::AlignRight | Qt::AlignVCenter,
           QStringLiteral("Grenze"), grau);
      Text(*p, s.tabellenKopf, QRectF(0, y, messwertEnde, zeile), Qt::AlignRight | Qt::AlignVCenter,
           QStringLiteral("Messwert"), grau);
      Text(*p, s.tabellenKopf, QRectF(urteilLinks, y, s.breite - urteilLinks, zeile),
           Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ergebnis"), grau);
      Linie(*p, Protokollstil::text(), s.pt(0.6), {0, y + zeile}, {s.breite, y + zeile});
    }
    y += zeile;
    for (const Kriterium& k : e.kriterien) {
      if (p) {
        Text(*p, s.beschriftung, QRectF(s.mm(0.5), y, grenzeEnde, zeile), Qt::AlignLeft | Qt::AlignVCenter,
             Q(k.name));
        Text(*p, s.wert, QRectF(0, y, grenzeEnde, zeile), Qt::AlignRight | Qt::AlignVCenter, Q(GrenzeText(k)));
        Text(*p, s.wert, QRectF(0, y, messwertEnde, zeile), Qt::AlignRight | Qt::AlignVCenter,
             Q(MesswertText(k)));
        Text(*p, s.beschriftungFett, QRectF(urteilLinks, y, s.breite - urteilLinks, zeile),
             Qt::AlignLeft | Qt::AlignVCenter, Q(std::string(UrteilText(k.urteil))), UrteilFarbe(k.urteil));
        Linie(*p, QColor(0xdd, 0xdd, 0xdd), s.pt(0.35), {0, y + zeile}, {s.breite, y + zeile});
      }
      y += zeile;
    }
  }
  if (p) {
    Text(*p, s.abschnitt, QRectF(0, y, s.breite, zeile + s.mm(1)), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Gesamtergebnis:"));
    Text(*p, s.abschnitt, QRectF(urteilLinks, y, s.breite - urteilLinks, zeile + s.mm(1)),
         Qt::AlignLeft | Qt::AlignVCenter, Q(std::string(GesamtText(e))),
         e.gesamt ? UrteilFarbe(*e.gesamt) : Protokollstil::grau());
  }
  y += zeile + s.mm(2);
  QStringList anmerkungen;
  if (e.gesamt) anmerkungen << Q(std::string(kVergleichsregel));
  for (const std::string& hinweis : e.hinweise) anmerkungen << Q(hinweis);
  for (const QString& anmerkung : anmerkungen) {
    const double hoehe = Umbrochen(nullptr, geraet, s.klein, {}, s.breite, anmerkung);
    if (p) {
      p->setFont(s.klein);
      Umbrochen(p, geraet, s.klein, {0, y}, s.breite, anmerkung);
    }
    y += hoehe;
  }
  return y + s.mm(5);
}

constexpr double kDiagrammHoeheMm = 55;

double DiagrammAbschnitt(QPainter& p, const Satz& s, const ProtokollDaten& d, double y) {
  y = AbschnittZeichnen(p, s, 0, y, s.breite, QStringLiteral("Verlauf der Messreihe"));
  DiagrammZeichnen(p, QRectF(0, y + s.mm(1), s.breite, s.mm(kDiagrammHoeheMm)), d, s.stil);
  return y + s.mm(1) + s.mm(kDiagrammHoeheMm) + s.mm(7);
}

double TabellenKopfHoehe(const Satz& s) { return s.abschnittsKopf() + s.tabellenZeile() + s.mm(0.6); }

// Lines taken over under other settings than the printed ones, with a note that says which.
struct Markierungen {
  std::vector<bool> zeile;
  AndereEinstellungen welche;

  QString Fussnote() const {
    QStringList namen;
    if (welche.last) namen << QStringLiteral("Last");
    if (welche.einheit) namen << QStringLiteral("Einheit");
    if (welche.nachkommastellen) namen << QStringLiteral("Nachkomma-Stellen");
    if (namen.isEmpty()) return {};
    const QString letzter = namen.takeLast();
    const QString liste =
        namen.isEmpty() ? letzter : namen.join(QStringLiteral(", ")) + QStringLiteral(" oder ") + letzter;
    return QStringLiteral("* mit anderer %1 übernommen als oben angegeben").arg(liste);
  }
};

Markierungen MarkierungenFinden(const ProtokollDaten& d) {
  Markierungen m;
  m.zeile.reserve(d.eintraege.size());
  for (const std::string& zeile : d.eintraege) {
    const AndereEinstellungen andere = EintragPruefen(zeile, d.last, d.nachkommastellen, d.einheit);
    m.zeile.push_back(andere.Irgendeine());
    m.welche.last |= andere.last;
    m.welche.einheit |= andere.einheit;
    m.welche.nachkommastellen |= andere.nachkommastellen;
  }
  return m;
}

void TabellenblockZeichnen(QPainter& p, const Satz& s, const ProtokollDaten& d, const Markierungen& m,
                           const Spalten& sp, double x, double y, const Tabellenblock& block) {
  p.save();
  p.setClipRect(QRectF(x, y - s.mm(1), sp.blockBreite, s.hoehe - y + s.mm(1)));
  const double zh = s.tabellenZeile();
  const QColor grau = Protokollstil::grau();
  // Column head: "Messwert" ends where the ten-character value field ends, "Abweichung" where the
  // deviation field of a line in the current unit ends.
  const double wertEnde = x + sp.zeileLinks + 10 * sp.zeichen;
  const double abwEnde = x + sp.zeileLinks + (26 + QString::fromStdString(d.einheit).size()) * sp.zeichen;
  Text(p, s.tabellenKopf, QRectF(x, y, sp.nummerBreite, zh), Qt::AlignRight | Qt::AlignVCenter,
       QStringLiteral("Nr."), grau);
  Text(p, s.tabellenKopf, QRectF(x, y, wertEnde - x, zh), Qt::AlignRight | Qt::AlignVCenter,
       QStringLiteral("Messwert"), grau);
  Text(p, s.tabellenKopf, QRectF(x, y, abwEnde - x, zh), Qt::AlignRight | Qt::AlignVCenter,
       QStringLiteral("Abweichung"), grau);
  y += zh;
  Linie(p, Protokollstil::text(), s.pt(0.6), {x, y}, {x + sp.blockBreite, y});
  y += s.mm(0.6);

  for (int i = 0; i < block.anzahl; ++i) {
    const int nr = block.erste + i;
    const QRectF zeile(x, y, sp.blockBreite, zh);
    if (nr % 2 == 1) p.fillRect(zeile, Protokollstil::hell());
    Text(p, s.tabelle, QRectF(x, y, sp.nummerBreite, zh), Qt::AlignRight | Qt::AlignVCenter,
         QString::number(nr + 1), grau);
    const QString eintrag = Q(d.eintraege[static_cast<std::size_t>(nr)]);
    Text(p, s.tabelle, QRectF(x + sp.zeileLinks, y, sp.blockBreite - sp.zeileLinks, zh),
         Qt::AlignLeft | Qt::AlignVCenter,
         m.zeile[static_cast<std::size_t>(nr)] ? eintrag + QStringLiteral(" *") : eintrag);
    y += zh;
  }
  Linie(p, Protokollstil::linie(), s.pt(0.5), {x, y}, {x + sp.blockBreite, y});
  p.restore();
}

void TabelleZeichnen(QPainter& p, const Satz& s, const ProtokollDaten& d, const Markierungen& m,
                     const Spalten& sp, const Seitenplan& seite) {
  const QString titel =
      seite.ersteSeite || seite.bloecke.front().erste == 0
          ? (d.eintraege.size() == 1 ? QStringLiteral("Messreihe (1 Wert)")
                                     : QStringLiteral("Messreihe (%1 Werte)").arg(d.eintraege.size()))
          : QStringLiteral("Messreihe (Fortsetzung)");
  const double y = AbschnittZeichnen(p, s, 0, seite.tabelleOben, s.breite, titel);
  Text(p, s.klein, QRectF(0, seite.tabelleOben, s.breite, s.fmAbschnitt.height()),
       Qt::AlignRight | Qt::AlignVCenter, m.Fussnote(), Protokollstil::grau());
  for (const auto& block : seite.bloecke) {
    TabellenblockZeichnen(p, s, d, m, sp, block.spalte == 0 ? 0 : sp.zweiteSpalteLinks, y, block);
  }
}

constexpr double kUnterschriftHoeheMm = 26;

void UnterschriftZeichnen(QPainter& p, const Satz& s, double y) {
  const double linie = y + s.mm(17);
  const double datumEnde = s.mm(55);
  const double unterschriftLinks = s.mm(75);
  const double unterschriftEnde = std::min(s.breite, unterschriftLinks + s.mm(85));
  Linie(p, Protokollstil::text(), s.pt(0.6), {0, linie}, {datumEnde, linie});
  Linie(p, Protokollstil::text(), s.pt(0.6), {unterschriftLinks, linie}, {unterschriftEnde, linie});
  const double text = linie + s.mm(1);
  Text(p, s.klein, QRectF(0, text, datumEnde, s.fmKlein.height()), Qt::AlignLeft | Qt::AlignTop,
       QStringLiteral("Datum"), Protokollstil::grau());
  Text(p, s.klein, QRectF(unterschriftLinks, text, unterschriftEnde - unterschriftLinks, s.fmKlein.height()),
       Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Unterschrift"), Protokollstil::grau());
}

}  // namespace

void ProtokollSeiteEinrichten(QPagedPaintDevice& geraet) {
  geraet.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 15, 15),
                                   QPageLayout::Millimeter));
}

bool ProtokollZeichnen(QPagedPaintDevice& geraet, const ProtokollDaten& d) {
  QPainter p;
  if (!p.begin(&geraet)) return false;
  Satz s(geraet);
  if (const auto* drucker = dynamic_cast<const QPrinter*>(&geraet))
    s.gedruckt = drucker->outputFileName().isEmpty();
  const Spalten sp = SpaltenMessen(s, d);
  const Markierungen markierungen = MarkierungenFinden(d);

  // The first page's layout above the table is fixed; measure where the table may begin.
  const double kopfEnde = s.fmBanner.height() + s.mm(0.6) + s.fmTitel.height() + s.mm(2.5) + s.mm(6);
  const double einstellungenHoehe = s.abschnittsKopf() + 9 * s.ergebnisZeile() + s.mm(7);
  const double kennungHoehe = KennungBlock(nullptr, geraet, s, d, 0);
  const double pruefHoehe = PruefBlock(nullptr, geraet, s, d, 0);
  const double diagrammHoehe = s.abschnittsKopf() + s.mm(1) + s.mm(kDiagrammHoeheMm) + s.mm(7);
  Tabellenmass mass;
  mass.ersteOben = kopfEnde + kennungHoehe + einstellungenHoehe + pruefHoehe + diagrammHoehe;
  mass.folgeOben = kopfEnde;
  mass.seitenHoehe = s.hoehe;
  mass.kopfHoehe = TabellenKopfHoehe(s);
  mass.zeilenHoehe = s.tabellenZeile();
  mass.spalten = sp.anzahl;
  mass.unterschriftHoehe = s.mm(kUnterschriftHoeheMm);
  const std::vector<Seitenplan> seiten = SeitenPlanen(static_cast<int>(d.eintraege.size()), mass);

  bool ok = true;
  for (std::size_t i = 0; i < seiten.size() && ok; ++i) {
    if (i > 0 && !geraet.newPage()) {
      ok = false;
      break;
    }
    const Seitenplan& seite = seiten[i];
    double y = KopfZeichnen(p, s, d, static_cast<int>(i + 1), static_cast<int>(seiten.size()));
    if (seite.ersteSeite) {
      y = KennungBlock(&p, geraet, s, d, y);
      y = EinstellungenUndErgebnisse(p, s, d, y);
      y = PruefBlock(&p, geraet, s, d, y);
      DiagrammAbschnitt(p, s, d, y);
    }
    if (!seite.bloecke.empty()) TabelleZeichnen(p, s, d, markierungen, sp, seite);
    if (seite.unterschriftOben) UnterschriftZeichnen(p, s, *seite.unterschriftOben);
  }
  ok = p.end() && ok;
  if (auto* drucker = dynamic_cast<QPrinter*>(&geraet)) {
    ok = ok && drucker->printerState() != QPrinter::Error && drucker->printerState() != QPrinter::Aborted;
  }
  return ok;
}
