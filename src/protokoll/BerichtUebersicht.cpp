/*
 * Turns the report's data into a list of pieces, each with a gap before it, a height, a flag that
 * ties it to the next piece and a callback that paints it. Nothing is painted while the list is
 * built: texts are measured and wrapped for the device of the Satz, and the callbacks run later,
 * once a flow has given each piece a page and a position. Callbacks refer to the Satz, so it must
 * outlive the list, while row layouts and texts are copied into them. Whether an accuracy class is
 * set decides on the columns of the summary and on whether verdicts appear in it.
 */
#include "protokoll/BerichtUebersicht.h"

#include <QFontMetricsF>
#include <algorithm>

using namespace Satzbau;

namespace {

// The unit of every series when they share one, else nothing: e is typed in the unit of the series.
std::optional<std::string> GemeinsameEinheit(const Berichtsdaten& d) {
  // Checked first because front() needs at least one series.
  if (d.punkte.empty()) return std::nullopt;
  for (const Berichtspunkt& p : d.punkte)
    if (p.daten.einheit != d.punkte.front().daten.einheit) return std::nullopt;
  // A single series agrees with itself, so its unit is returned; series in kg, kg and g leave the
  // loop at the third one with nothing.
  return d.punkte.front().daten.einheit;
}

// Class, e and the kind of test side by side, each caption with its value; a long value wraps in its
// column.
void KlassenStuecke(std::vector<Stueck>& stuecke, const Satz& s, const Berichtsdaten& d) {
  stuecke.push_back(AbschnittStueck(s, s.mm(7), {{0, QStringLiteral("Genauigkeitsklasse")}}, s.breite));
  // Without a class the note replaces the whole row, so e and the kind of test are not shown
  // either.
  if (!d.pruefung.Gesetzt()) {
    AnmerkungStuecke(stuecke, s,
                     QStringLiteral("Ohne Genauigkeitsklasse: die Messreihen werden nicht beurteilt, der "
                                    "Bericht enthält keine Urteile."));
    return;
  }
  // e is kept as text, so a value of blanks counts as empty only after trimming. The dash gets no
  // unit, and when the series differ in their unit the figure stands alone rather than with the
  // unit of one of them.
  QString e = Q(d.pruefung.eichwert).trimmed();
  if (e.isEmpty())
    e = QStringLiteral("–");
  else if (const auto einheit = GemeinsameEinheit(d))
    e += QLatin1Char(' ') + Q(*einheit);
  const std::pair<QString, QString> felder[] = {
      {QStringLiteral("Klasse:"), Q(d.pruefung.klasse).trimmed()},
      {QStringLiteral("Eichwert e:"), e},
      {QStringLiteral("Prüfung:"), Q(std::string(PruefartText(d.pruefung.pruefart)))}};
  // Four edges for three fields: the last one is the right margin, so that spalten[i + 1] exists
  // for the last field too.
  const double spalten[] = {0, s.breite * 0.3, s.breite * 0.58, s.breite};
  std::vector<Zelle> zellen;
  for (std::size_t i = 0; i < std::size(felder); ++i) {
    const auto& [beschriftung, wert] = felder[i];
    // The value starts 1.5 mm after the measured end of its caption. The measurement uses the
    // caption's own font on the target device; with another font the caption could be wider than
    // its cell and wrap.
    const double links =
        spalten[i] + QFontMetricsF(s.beschriftungFett, &s.geraet).horizontalAdvance(beschriftung) + s.mm(1.5);
    zellen.push_back({spalten[i], links, s.beschriftungFett, Qt::AlignLeft, beschriftung});
    zellen.push_back({links, spalten[i + 1] - s.mm(2), s.beschriftung, Qt::AlignLeft, wert});
  }
  stuecke.push_back(ZeilenStueck(s, Tabellenzeile(s.geraet, zellen, s.ergebnisZeile()), false, false));
}

// A column has no position of its own; it results from the shares of the columns before it.
struct Spalte {
  double anteil;  // of the line's width
  QString kopf;
  Qt::Alignment ausrichtung;
};

// The limit of the criterion `name`, "–" without one.
QString Grenze(const ProtokollDaten& p, const std::string& name) {
  // Names are compared character by character, so the names passed in must be spelled exactly as
  // in the evaluated criteria. Any difference shows as a dash, just like a series without a
  // result.
  if (p.pruefergebnis)
    for (const Kriterium& k : p.pruefergebnis->kriterien)
      if (k.name == name) return Q(GrenzeText(k));
  return QStringLiteral("–");
}

// Captions up to this many lines stay in their row beside its figures.
constexpr qsizetype kBezeichnungImZeilenblock = 4;

// One row per series; each cell wraps in its column, so no text is cut whatever its length.
void TabellenStuecke(std::vector<Stueck>& stuecke, const Satz& s, const Berichtsdaten& d) {
  stuecke.push_back(AbschnittStueck(s, s.mm(7), {{0, QStringLiteral("Übersicht der Prüfpunkte")}}, s.breite));
  // This flag picks nine or six columns here and the matching cells further down; both places have
  // to change together.
  const bool mitUrteil = d.pruefung.Gesetzt();
  const Qt::Alignment l = Qt::AlignLeft, r = Qt::AlignRight;
  // The shares of each layout add up to 1. On a line of 170 mm the caption column takes 0.19 · 170
  // = 32.3 mm with a class and 0.35 · 170 = 59.5 mm without.
  const std::vector<Spalte> spalten =
      mitUrteil ? std::vector<Spalte>{{0.04, QStringLiteral("Nr."), r},
                                      {0.19, QStringLiteral("Prüfpunkt"), l},
                                      {0.11, QStringLiteral("Last"), r},
                                      {0.05, QStringLiteral("n"), r},
                                      {0.11, QStringLiteral("Abw. des Mittelw."), r},
                                      {0.115, QStringLiteral("Grenze"), r},
                                      {0.10, QStringLiteral("s"), r},
                                      {0.115, QStringLiteral("Grenze"), r},
                                      {0.17, QStringLiteral("Ergebnis"), l}}
                : std::vector<Spalte>{{0.05, QStringLiteral("Nr."), r},
                                      {0.35, QStringLiteral("Prüfpunkt"), l},
                                      {0.15, QStringLiteral("Last"), r},
                                      {0.08, QStringLiteral("n"), r},
                                      {0.19, QStringLiteral("Abw. des Mittelw."), r},
                                      {0.18, QStringLiteral("s"), r}};
  // Cells of one row: a gap after each column but the last, left-aligned text starting at its edge.
  const auto zeile = [&](const std::vector<QString>& texte, const std::vector<const QFont*>& schriften,
                         const std::vector<QColor>& farben) {
    // The three lists are read by column index without a check, so each needs an entry for every
    // column.
    std::vector<Zelle> zellen;
    double links = 0;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
      // The last column ends exactly at the margin instead of at a sum of shares, so rounding
      // cannot move the right edge.
      const double rechts = i + 1 == spalten.size() ? s.breite : links + spalten[i].anteil * s.breite;
      const double luecke = i + 1 == spalten.size() ? 0 : s.mm(2);
      // Left-aligned text after the first column moves in by 1 mm, to stand clear of the
      // right-aligned figures before it.
      const double start = spalten[i].ausrichtung == l && i > 0 ? links + s.mm(1) : links;
      zellen.push_back({start, rechts - luecke, *schriften[i], spalten[i].ausrichtung, texte[i], farben[i]});
      links = rechts;
    }
    return Tabellenzeile(s.geraet, zellen, s.ergebnisZeile());
  };

  // Where the caption's column holds its text: the second column, as `zeile` sets it.
  const double bezeichnungLinks = spalten[0].anteil * s.breite + s.mm(1);
  // Repeats the arithmetic of `zeile`, because captions are wrapped to this width before the row
  // is built. With a class and a line of 170 mm the text runs from 7.8 to 37.1 mm. If the two
  // drift apart, the first line wraps again in its cell and the continuation lines no longer stand
  // under it.
  const double bezeichnungRechts = (spalten[0].anteil + spalten[1].anteil) * s.breite - s.mm(2);

  std::vector<QString> koepfe;
  for (const Spalte& sp : spalten) koepfe.push_back(sp.kopf);
  const Tabellenzeile kopf = zeile(koepfe, std::vector<const QFont*>(spalten.size(), &s.tabellenKopf),
                                   std::vector<QColor>(spalten.size(), Protokollstil::grau()));
  // Tied to the next piece, so the head is not left alone at the foot of a page. The row is copied
  // into the callback because the local one is gone when the page is painted.
  stuecke.push_back({s.mm(1), kopf.hoehe(), true, [&s, kopf](QPainter& p, double oben) {
                       kopf.zeichnen(p, oben);
                       Linie(p, Protokollstil::text(), s.pt(0.6), {0, oben + kopf.hoehe()},
                             {s.breite, oben + kopf.hoehe()});
                     }});

  for (std::size_t i = 0; i < d.punkte.size(); ++i) {
    const ProtokollDaten& p = d.punkte[i].daten;
    const QString einheit = QLatin1Char(' ') + Q(p.einheit);
    // The five cells that both layouts begin with, in the order of the columns. Only the load gets
    // the unit added here; the other figures are shown as they were prepared.
    std::vector<QString> texte{QString::number(i + 1), Q(d.punkte[i].bezeichnung).trimmed(),
                               Q(p.last).trimmed() + einheit, Q(p.zahlWaeg), Q(p.abwMittelw)};
    std::vector<const QFont*> schriften{&s.wert, &s.beschriftung, &s.wert, &s.wert, &s.wert};
    // Sized by the columns, so the indices 5, 7 and 8 set below exist only in the layout with a
    // class.
    std::vector<QColor> farben(spalten.size(), Protokollstil::text());
    farben[0] = Protokollstil::grau();
    if (mitUrteil) {
      texte.push_back(Grenze(p, "Abweichung des Mittelwerts"));
      texte.push_back(Q(p.standardAbw));
      texte.push_back(Grenze(p, "Standardabweichung (s)"));
      texte.push_back(p.pruefblock ? Q(p.pruefblock->gesamt) : QStringLiteral("–"));
      schriften.insert(schriften.end(), {&s.wert, &s.wert, &s.wert, &s.beschriftungFett});
      // The two limit columns step back in grey behind the measured figures.
      farben[5] = farben[7] = Protokollstil::grau();
      // Text and colour are decided separately: a series can have an overall text without a
      // verdict, and that text then stays grey.
      if (p.pruefblock && p.pruefblock->gesamtUrteil)
        farben[8] = UrteilFarbe(*p.pruefblock->gesamtUrteil);
      else
        farben[8] = Protokollstil::grau();
    } else {
      texte.push_back(Q(p.standardAbw));
      schriften.push_back(&s.wert);
    }
    // A caption of many lines continues line by line below its row, so that it may go on over a page.
    QStringList bezeichnung =
        Zeilenumbruch(s.geraet, s.beschriftung, bezeichnungRechts - bezeichnungLinks, texte[1]);
    // Up to four lines the whole text goes back into one cell, which wraps it itself. From five
    // lines on the list stays split: six lines give the row with the first one and five pieces
    // below it. A wrap without any line also ends here, so front() has something to return.
    if (bezeichnung.size() <= kBezeichnungImZeilenblock) bezeichnung = QStringList{texte[1]};
    texte[1] = bezeichnung.front();
    // A row with continuation lines is tied to the first of them and draws no rule, as the rule
    // belongs under the last line.
    stuecke.push_back(
        ZeilenStueck(s, zeile(texte, schriften, farben), bezeichnung.size() > 1, bezeichnung.size() == 1));
    for (qsizetype k = 1; k < bezeichnung.size(); ++k) {
      const bool letzte = k + 1 == bezeichnung.size();
      // No gap before and no tie to the next piece: the lines join closely, yet a page may end
      // between any two of them. The last one is 1 mm higher to make room for the rule.
      stuecke.push_back({0, s.fmBeschriftung.height() + (letzte ? s.mm(1) : 0), false,
                         [&s, text = bezeichnung[k], letzte, bezeichnungLinks, bezeichnungRechts](
                             QPainter& p, double oben) {
                           const double hoehe = s.fmBeschriftung.height();
                           Text(p, s.beschriftung,
                                QRectF(bezeichnungLinks, oben, bezeichnungRechts - bezeichnungLinks, hoehe),
                                Qt::AlignLeft | Qt::AlignVCenter, text);
                           if (letzte) ZeilenLinie(p, s, 0, s.breite, oben + hoehe + s.mm(1));
                         }});
    }
  }
}

// Maps the report's verdict to the colours of the single verdicts, so that both look alike;
// without a test it is grey. There is no default label, so compilers that warn about incomplete
// switches will point at a newly added value.
QColor GesamtFarbe(Gesamturteil urteil) {
  switch (urteil) {
    case Gesamturteil::bestanden:
      return UrteilFarbe(Urteil::bestanden);
    case Gesamturteil::nichtBestanden:
      return UrteilFarbe(Urteil::nichtBestanden);
    case Gesamturteil::keinePruefung:
      break;
  }
  return Protokollstil::grau();
}

// Has to cover what the callback paints: the line at 17 mm and the captions from 18 mm on, which
// leaves them 6 mm.
constexpr double kUnterschriftHoeheMm = 24;

// Lines for place, date and signature of the tester, side by side.
Stueck UnterschriftStueck(const Satz& s) {
  return {s.mm(6), s.mm(kUnterschriftHoeheMm), false, [&s](QPainter& p, double oben) {
            const double linie = oben + s.mm(17);
            const std::pair<double, QString> felder[] = {{0.0, QStringLiteral("Ort")},
                                                         {0.34, QStringLiteral("Datum")},
                                                         {0.58, QStringLiteral("Unterschrift des Prüfers")}};
            // Each line ends 8 mm before the next field and the last one at the margin. On 170 mm
            // that gives 0 to 49.8, 57.8 to 90.6 and 98.6 to 170 mm.
            for (std::size_t i = 0; i < std::size(felder); ++i) {
              const double links = felder[i].first * s.breite;
              const double rechts =
                  i + 1 < std::size(felder) ? felder[i + 1].first * s.breite - s.mm(8) : s.breite;
              Linie(p, Protokollstil::text(), s.pt(0.6), {links, linie}, {rechts, linie});
              Text(p, s.klein, QRectF(links, linie + s.mm(1), rechts - links, s.fmKlein.height()),
                   Qt::AlignLeft | Qt::AlignTop, felder[i].second, Protokollstil::grau());
            }
          }};
}

}  // namespace

// Pieces are appended in reading order and entries already in the list stay, so the order of the
// calls is the order on paper.
void UebersichtStuecke(std::vector<Stueck>& stuecke, const Satz& s, const Berichtsdaten& d) {
  KennungStuecke(stuecke, s, d.kennung);
  KlassenStuecke(stuecke, s, d);
  TabellenStuecke(stuecke, s, d);

  const double zeile = s.ergebnisZeile() + s.mm(1);
  const double urteilLinks = s.mm(45);
  stuecke.push_back(ZeilenStueck(
      s,
      Tabellenzeile(
          s.geraet,
          {{0, urteilLinks - s.mm(2), s.abschnitt, Qt::AlignLeft, QStringLiteral("Gesamtergebnis:")},
           {urteilLinks, s.breite, s.abschnitt, Qt::AlignLeft, Q(d.gesamt), GesamtFarbe(d.gesamturteil)}},
          zeile),
      false, false, s.mm(5)));
  for (std::size_t i = 0; i < d.gruende.size(); ++i) {
    // A reason may take several pieces, so the position of its first one is noted before they are
    // appended. An index is used because a reference would not survive the growth of the vector.
    // It counts on at least one piece being added.
    const std::size_t erstes = stuecke.size();
    AnmerkungStuecke(stuecke, s, Q(d.gruende[i]));
    if (i == 0) stuecke[erstes].abstand = s.mm(1);
  }
  const QString datum = QStringLiteral("Datum des Berichts:");
  const double datumLinks = QFontMetricsF(s.beschriftungFett, &s.geraet).horizontalAdvance(datum) + s.mm(2);
  // Tied to the next piece, so the date and the lines for the signature stay on one page.
  stuecke.push_back(ZeilenStueck(s,
                                 Tabellenzeile(s.geraet,
                                               {{0, datumLinks, s.beschriftungFett, Qt::AlignLeft, datum},
                                                {datumLinks, s.breite, s.beschriftung, Qt::AlignLeft,
                                                 d.zeitpunkt.toString(QStringLiteral("dd.MM.yyyy"))}},
                                               s.ergebnisZeile()),
                                 true, false, s.mm(6)));
  stuecke.push_back(UnterschriftStueck(s));
}
