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

struct Spalte {
  double anteil;  // of the line's width, at least
  QString kopf;
  Qt::Alignment ausrichtung;
  bool zahl;  // a number never breaks: its column is as wide as its widest text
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

// The cells of one series' row.
struct Reihenzeile {
  std::vector<QString> texte;
  std::vector<bool> fett;  // drawn in bold (the verdict)
  std::vector<QColor> farben;
};

std::vector<Spalte> Spalten(bool mitUrteil) {
  const Qt::Alignment l = Qt::AlignLeft, r = Qt::AlignRight;
  if (mitUrteil)
    return {{0.04, QStringLiteral("Nr."), r, true},
            {0.19, QStringLiteral("Prüfpunkt"), l, false},
            {0.11, QStringLiteral("Last"), r, true},
            {0.05, QStringLiteral("n"), r, true},
            {0.11, QStringLiteral("Abw. des Mittelw."), r, true},
            {0.115, QStringLiteral("Grenze"), r, true},
            {0.10, QStringLiteral("s"), r, true},
            {0.115, QStringLiteral("Grenze"), r, true},
            {0.17, QStringLiteral("Ergebnis"), l, false}};
  return {{0.05, QStringLiteral("Nr."), r, true},
          {0.35, QStringLiteral("Prüfpunkt"), l, false},
          {0.15, QStringLiteral("Last"), r, true},
          {0.08, QStringLiteral("n"), r, true},
          {0.19, QStringLiteral("Abw. des Mittelw."), r, true},
          {0.18, QStringLiteral("s"), r, true}};
}

Reihenzeile ZeileDerReihe(const Berichtsdaten& d, std::size_t i, bool mitUrteil) {
  const ProtokollDaten& p = d.punkte[i].daten;
  const QString einheit = QLatin1Char(' ') + Q(p.einheit);
  Reihenzeile z;
  z.texte = {QString::number(i + 1), Q(d.punkte[i].bezeichnung).trimmed(), Q(p.last).trimmed() + einheit,
             Q(p.zahlWaeg), Q(p.abwMittelw)};
  if (mitUrteil) {
    z.texte.push_back(Grenze(p, "Abweichung des Mittelwerts"));
    z.texte.push_back(Q(p.standardAbw));
    z.texte.push_back(Grenze(p, "Standardabweichung (s)"));
    z.texte.push_back(p.pruefblock ? Q(p.pruefblock->gesamt) : QStringLiteral("–"));
  } else {
    z.texte.push_back(Q(p.standardAbw));
  }
  for (QString& text : z.texte) text = text.trimmed();
  z.fett.assign(z.texte.size(), false);
  z.farben.assign(z.texte.size(), Protokollstil::text());
  z.farben[0] = Protokollstil::grau();
  if (mitUrteil) {
    z.fett[8] = true;
    z.farben[5] = z.farben[7] = Protokollstil::grau();
    z.farben[8] = p.pruefblock && p.pruefblock->gesamtUrteil ? UrteilFarbe(*p.pruefblock->gesamtUrteil)
                                                             : Protokollstil::grau();
  }
  return z;
}

// Fonts and the right edges of the columns that hold every number of the rows in one line.
struct Tabellenmasse {
  QFont zahl;  // of the number cells
  QFont kopf;
  std::vector<double> rechts;
};

// The least widths of the columns in these fonts: a number column as wide as its widest text, with
// its share of the line as well when `mitAnteilen`; a text column as its widest word (up to 30 mm).
std::vector<double> Mindestbreiten(const Satz& s, const std::vector<Spalte>& spalten,
                                   const std::vector<Reihenzeile>& zeilen, const Tabellenmasse& m,
                                   bool mitAnteilen) {
  const auto wortBreite = [&s](const QFont& schrift, const QString& text) {
    const QFontMetricsF fm(schrift, &s.geraet);
    double breite = 0;
    for (const QString& wort : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      breite = std::max(breite, fm.horizontalAdvance(wort));
    return breite;
  };
  const QFontMetricsF fmZahl(m.zahl, &s.geraet);
  std::vector<double> breiten;
  for (std::size_t i = 0; i < spalten.size(); ++i) {
    // The gap after the column, the indent of a left-aligned text, and room for the layout's rounding.
    const double rand = (i + 1 < spalten.size() ? s.mm(2) : 0) +
                        (spalten[i].ausrichtung == Qt::AlignLeft && i > 0 ? s.mm(1) : 0) + s.pt(1);
    double inhalt = wortBreite(m.kopf, spalten[i].kopf);
    for (const Reihenzeile& z : zeilen)
      inhalt = std::max(
          inhalt,
          spalten[i].zahl
              ? fmZahl.horizontalAdvance(z.texte[i])
              : std::min(wortBreite(z.fett[i] ? s.beschriftungFett : s.beschriftung, z.texte[i]), s.mm(30)));
    breiten.push_back(inhalt + rand);
    if (spalten[i].zahl && mitAnteilen)
      breiten.back() = std::max(breiten.back(), spalten[i].anteil * s.breite);
  }
  return breiten;
}

// The columns at their shares of the line, a number column widened to its widest text; when the
// numbers leave the text columns too little, the number columns without their shares, and then the
// table's fonts smaller step by step. What is left goes to the text columns by their shares.
Tabellenmasse Masse(const Satz& s, const std::vector<Spalte>& spalten,
                    const std::vector<Reihenzeile>& zeilen) {
  Tabellenmasse m;
  for (double faktor = 1;; faktor -= 0.05) {
    m.zahl = s.wert;
    m.zahl.setPointSizeF(s.wert.pointSizeF() * faktor);
    m.kopf = s.tabellenKopf;
    m.kopf.setPointSizeF(s.tabellenKopf.pointSizeF() * std::max(faktor, 0.8));
    for (const bool mitAnteilen : {true, false}) {
      std::vector<double> breiten = Mindestbreiten(s, spalten, zeilen, m, mitAnteilen);
      double zahlen = 0, texte = 0, anteile = 0;
      for (std::size_t i = 0; i < spalten.size(); ++i) {
        (spalten[i].zahl ? zahlen : texte) += breiten[i];
        if (!spalten[i].zahl) anteile += spalten[i].anteil;
      }
      const double frei = s.breite - zahlen;
      if (frei < texte && faktor > 0.5) continue;
      for (std::size_t i = 0; i < spalten.size(); ++i)
        if (!spalten[i].zahl) breiten[i] = std::max(breiten[i], frei * spalten[i].anteil / anteile);
      double rechts = 0;
      for (const double breite : breiten) m.rechts.push_back(rechts += breite);
      m.rechts.back() = std::max(m.rechts.back(), s.breite);
      return m;
    }
  }
}

// One row per series; a number never breaks, a text cell wraps in its column, so no text is cut
// whatever its length. A table that runs over a page has its column head on every page.
void TabellenStuecke(std::vector<Stueck>& stuecke, const Satz& s, const Berichtsdaten& d) {
  stuecke.push_back(AbschnittStueck(s, s.mm(7), {{0, QStringLiteral("Übersicht der Prüfpunkte")}}, s.breite));
  const bool mitUrteil = d.pruefung.Gesetzt();
  const std::vector<Spalte> spalten = Spalten(mitUrteil);
  std::vector<Reihenzeile> reihen;
  for (std::size_t i = 0; i < d.punkte.size(); ++i) reihen.push_back(ZeileDerReihe(d, i, mitUrteil));
  const Tabellenmasse masse = Masse(s, spalten, reihen);

  // Cells of one row: a gap after each column but the last, left-aligned text starting at its edge.
  const auto links = [&](std::size_t i) { return i == 0 ? 0.0 : masse.rechts[i - 1]; };
  const auto zeile = [&](const std::vector<QString>& texte, const std::vector<QFont>& schriften,
                         const std::vector<QColor>& farben) {
    std::vector<Zelle> zellen;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
      const double luecke = i + 1 == spalten.size() ? 0 : s.mm(2);
      const double start = spalten[i].ausrichtung == Qt::AlignLeft && i > 0 ? links(i) + s.mm(1) : links(i);
      zellen.push_back(
          {start, masse.rechts[i] - luecke, schriften[i], spalten[i].ausrichtung, texte[i], farben[i]});
    }
    return Tabellenzeile(s.geraet, zellen, s.ergebnisZeile());
  };

  // Where the caption's column holds its text: the second column, as `zeile` sets it.
  const double bezeichnungLinks = links(1) + s.mm(1);
  const double bezeichnungRechts = masse.rechts[1] - s.mm(2);

  std::vector<QString> koepfe;
  for (const Spalte& sp : spalten) koepfe.push_back(sp.kopf);
  const Tabellenzeile kopf = zeile(koepfe, std::vector<QFont>(spalten.size(), masse.kopf),
                                   std::vector<QColor>(spalten.size(), Protokollstil::grau()));
  const std::size_t kopfStueck = stuecke.size();
  stuecke.push_back({s.mm(1), kopf.hoehe(), true, [&s, kopf](QPainter& p, double oben) {
                       kopf.zeichnen(p, oben);
                       Linie(p, Protokollstil::text(), s.pt(0.6), {0, oben + kopf.hoehe()},
                             {s.breite, oben + kopf.hoehe()});
                     }});

  for (Reihenzeile& z : reihen) {
    std::vector<QFont> schriften;
    for (std::size_t i = 0; i < spalten.size(); ++i)
      schriften.push_back(spalten[i].zahl ? masse.zahl : z.fett[i] ? s.beschriftungFett : s.beschriftung);
    // A caption of many lines continues line by line below its row, so that it may go on over a page.
    QStringList bezeichnung =
        Zeilenumbruch(s.geraet, s.beschriftung, bezeichnungRechts - bezeichnungLinks, z.texte[1]);
    if (bezeichnung.size() <= kBezeichnungImZeilenblock) bezeichnung = QStringList{z.texte[1]};
    z.texte[1] = bezeichnung.front();
    stuecke.push_back(ZeilenStueck(s, zeile(z.texte, schriften, z.farben), bezeichnung.size() > 1,
                                   bezeichnung.size() == 1));
    stuecke.back().kopf = kopfStueck;
    for (qsizetype k = 1; k < bezeichnung.size(); ++k) {
      const bool letzte = k + 1 == bezeichnung.size();
      stuecke.push_back({0, s.fmBeschriftung.height() + (letzte ? s.mm(1) : 0), false,
                         [&s, text = bezeichnung[k], letzte, bezeichnungLinks, bezeichnungRechts](
                             QPainter& p, double oben) {
                           const double hoehe = s.fmBeschriftung.height();
                           Text(p, s.beschriftung,
                                QRectF(bezeichnungLinks, oben, bezeichnungRechts - bezeichnungLinks, hoehe),
                                Qt::AlignLeft | Qt::AlignVCenter, text);
                           if (letzte) ZeilenLinie(p, s, 0, s.breite, oben + hoehe + s.mm(1));
                         },
                         kopfStueck});
    }
  }
}

QColor GesamtFarbe(Gesamturteil urteil) {
  switch (urteil) {
    case Gesamturteil::bestanden:
      return UrteilFarbe(Urteil::bestanden);
    case Gesamturteil::nichtBestanden:
      return UrteilFarbe(Urteil::nichtBestanden);
    case Gesamturteil::bedingtBestanden:
      return UrteilFarbe(Urteil::bedingtBestanden);
    case Gesamturteil::bedingtNichtBestanden:
      return UrteilFarbe(Urteil::bedingtNichtBestanden);
    case Gesamturteil::keinePruefung:
      break;
  }
  return Protokollstil::grau();
}

constexpr double kUnterschriftHoeheMm = 24;
constexpr double kUnterschriftLinks = 0.58;  // of the line's width

// Lines for place, date and signature, side by side; the signature's piece stays with the name and
// function of who authorises the report, which follow below it.
Stueck UnterschriftStueck(const Satz& s) {
  return {s.mm(6), s.mm(kUnterschriftHoeheMm), true, [&s](QPainter& p, double oben) {
            const double linie = oben + s.mm(17);
            const std::pair<double, QString> felder[] = {
                {0.0, QStringLiteral("Ort")},
                {0.34, QStringLiteral("Datum")},
                {kUnterschriftLinks, QStringLiteral("Unterschrift")}};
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

// "Name und Funktion:" under the signature with the authorising person line by line, so that a long
// text flows on; empty, a line to fill in by hand.
void FreigabeStuecke(std::vector<Stueck>& stuecke, const Satz& s, const QString& freigabe) {
  const double links = kUnterschriftLinks * s.breite;
  const QString beschriftung = QStringLiteral("Name und Funktion:");
  const double textLinks =
      links + QFontMetricsF(s.beschriftungFett, &s.geraet).horizontalAdvance(beschriftung) + s.mm(2);
  const QStringList zeilen =
      Zeilenumbruch(s.geraet, s.beschriftung, s.breite - textLinks, freigabe.trimmed());
  const double hoehe = s.fmBeschriftung.height();
  for (qsizetype k = 0; k < zeilen.size(); ++k)
    stuecke.push_back(
        {0, hoehe, k + 1 < zeilen.size(),
         [&s, k, zeile = zeilen[k], links, textLinks, beschriftung, hoehe](QPainter& p, double oben) {
           if (k == 0)
             Text(p, s.beschriftungFett, QRectF(links, oben, textLinks - links, hoehe),
                  Qt::AlignLeft | Qt::AlignVCenter, beschriftung);
           if (zeile.isEmpty())
             Linie(p, Protokollstil::grau(), s.pt(0.5), {textLinks, oben + hoehe}, {s.breite, oben + hoehe});
           else
             Text(p, s.beschriftung, QRectF(textLinks, oben, s.breite - textLinks, hoehe),
                  Qt::AlignLeft | Qt::AlignVCenter, zeile);
         }});
}

}  // namespace

void UebersichtStuecke(std::vector<Stueck>& stuecke, const Satz& s, const Berichtsdaten& d) {
  KennungStuecke(stuecke, s, d.kennung, true);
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
    const std::size_t erstes = stuecke.size();
    AnmerkungStuecke(stuecke, s, Q(d.gruende[i]));
    if (i == 0) stuecke[erstes].abstand = s.mm(1);
  }
  for (std::size_t i = 0; i < d.aussagen.size(); ++i) {
    const std::size_t erstes = stuecke.size();
    AnmerkungStuecke(stuecke, s, Q(d.aussagen[i]));
    if (i == 0) stuecke[erstes].abstand = s.mm(4);
  }
  // The days of the test, from the series' files, apart from the day the report is made; an unknown
  // day gets a line to fill in by hand.
  const std::pair<QString, QString> daten[] = {
      {QStringLiteral("Datum der Prüfung:"), Q(d.pruefdatum)},
      {QStringLiteral("Datum des Berichts:"), d.zeitpunkt.toString(QStringLiteral("dd.MM.yyyy"))}};
  const QFontMetricsF fmFett(s.beschriftungFett, &s.geraet);
  const double datumLinks =
      std::max(fmFett.horizontalAdvance(daten[0].first), fmFett.horizontalAdvance(daten[1].first)) + s.mm(2);
  for (std::size_t i = 0; i < std::size(daten); ++i) {
    const auto& [beschriftung, tag] = daten[i];
    const Tabellenzeile zeile(s.geraet,
                              {{0, datumLinks, s.beschriftungFett, Qt::AlignLeft, beschriftung},
                               {datumLinks, s.breite, s.beschriftung, Qt::AlignLeft, tag}},
                              s.ergebnisZeile());
    const bool leer = tag.isEmpty();
    stuecke.push_back(
        {i == 0 ? s.mm(6) : 0, zeile.hoehe(), true, [&s, zeile, leer, datumLinks](QPainter& p, double oben) {
           zeile.zeichnen(p, oben);
           const double linie = oben + zeile.hoehe() - s.mm(1);
           if (leer) Linie(p, Protokollstil::grau(), s.pt(0.5), {datumLinks, linie}, {s.mm(80), linie});
         }});
  }
  stuecke.push_back(UnterschriftStueck(s));
  FreigabeStuecke(stuecke, s, Q(d.kennung.freigabe));
}
