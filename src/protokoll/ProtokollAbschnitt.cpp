#include "protokoll/ProtokollAbschnitt.h"

#include <QFontMetricsF>
#include <algorithm>
#include <optional>

#include "protokoll/ProtokollDiagramm.h"
#include "protokoll/ProtokollSeitenplan.h"

using namespace Satzbau;

namespace {

// Columns of the series table: number, then the entry line as the list shows it.
struct Spalten {
  double nummerBreite;  // right edge of the number, from the block's left
  double zeileLinks;    // where the entry line starts
  double zeichen;       // advance of one character of the fixed-pitch font
  double blockBreite;
  double zweiteSpalteLinks;
  int anzahl;               // 1 or 2
  int zeilenJeEintrag = 1;  // more when a long unit makes an entry line wider than the page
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

// Settings and results side by side, row by row; the block is kept together.
void EinstellungenUndErgebnisse(std::vector<Stueck>& stuecke, const Satz& s, const ProtokollDaten& d,
                                double davor) {
  const double abstand = s.mm(10);
  const double halb = (s.breite - abstand) / 2;
  const double xRechts = halb + abstand;
  const QString einheit = Q(d.einheit);
  auto mitEinheit = [&](const std::string& text) { return Q(text) + QLatin1Char(' ') + einheit; };
  auto links = [&](const QString& beschriftung, const QString& wert) {
    return Wertzeile(s, 0, halb, beschriftung, wert);
  };
  auto rechts = [&](const QString& beschriftung, const std::string& wert, bool fett = false) {
    return Wertzeile(s, xRechts, halb, beschriftung, Q(wert), fett);
  };
  const std::vector<Tabellenzeile> einstellungen{
      links(QStringLiteral("Einheit:"), einheit),
      links(QStringLiteral("Nachkomma-Stellen:"), QString::number(d.nachkommastellen)),
      links(QStringLiteral("Höhstlast:"), mitEinheit(d.hoechstlast)),
      links(QStringLiteral("Last:"), mitEinheit(d.last)),
      links(QStringLiteral("statische Anzeige:"), mitEinheit(d.statAnzeige)),
  };
  const std::vector<Tabellenzeile> ergebnisse{
      rechts(QStringLiteral("Zahl der Wägungen:"), d.zahlWaeg, true),
      rechts(QStringLiteral("min. Anzeige:"), d.minAnz),
      rechts(QStringLiteral("max. Anzeige:"), d.maxAnz),
      rechts(QStringLiteral("Mittelwert:"), d.mittelwert),
      rechts(QStringLiteral("Abw. des Mittelw.:"), d.abwMittelw),
      rechts(QStringLiteral("Standardabweichung (s):"), d.standardAbw, true),
      rechts(QStringLiteral("s bezogen auf die Höhstlast:"), d.standardAbwProz),
      rechts(QStringLiteral("s bezogen auf die Last:"), d.standardAbwProzLast),
      rechts(QStringLiteral("math. Abweichung.:"), d.mathAbw),
  };
  stuecke.push_back(AbschnittStueck(
      s, davor, {{0, QStringLiteral("Einstellungen")}, {xRechts, QStringLiteral("Ergebnisse")}}, halb));
  const std::size_t n = std::max(einstellungen.size(), ergebnisse.size());
  for (std::size_t i = 0; i < n; ++i) {
    const Tabellenzeile* l = i < einstellungen.size() ? &einstellungen[i] : nullptr;
    const Tabellenzeile* r = i < ergebnisse.size() ? &ergebnisse[i] : nullptr;
    const double hoehe = std::max(l ? l->hoehe() : 0, r ? r->hoehe() : 0);
    std::optional<Tabellenzeile> lk, rk;
    if (l) lk = *l;
    if (r) rk = *r;
    stuecke.push_back({0, hoehe, i + 1 < n, [&s, lk, rk, hoehe, halb, xRechts](QPainter& p, double oben) {
                         if (lk) {
                           lk->zeichnen(p, oben);
                           ZeilenLinie(p, s, 0, halb, oben + hoehe);
                         }
                         if (rk) {
                           rk->zeichnen(p, oben);
                           ZeilenLinie(p, s, xRechts, halb, oben + hoehe);
                         }
                       }});
  }
}

// The verdict against the limits of the accuracy class: the settings in one line, a row per
// criterion, the overall verdict in bold, the rule of comparison and the notes. Absent without a
// class. The columns are as wide as their texts; a text too long for its column wraps in it.
void PruefStuecke(std::vector<Stueck>& stuecke, const Satz& s, const Pruefblock& e, double davor) {
  stuecke.push_back(AbschnittStueck(s, davor, {{0, QStringLiteral("Prüfergebnis")}}, s.breite));
  const double zeile = s.ergebnisZeile();
  const std::pair<QString, QString> einstellungen[] = {{QStringLiteral("Klasse:"), Q(e.klasse)},
                                                       {QStringLiteral("(x):"), Q(e.faktor)},
                                                       {QStringLiteral("e:"), Q(e.eichwert)},
                                                       {QString(), Q(e.pruefart)}};
  const auto breiteVon = [&s](const QFont& schrift, const QString& text) {
    return QFontMetricsF(schrift, &s.geraet).horizontalAdvance(text);
  };
  // In one line at fixed places while each fits before the next; else one per line.
  const double spalten[] = {0, s.mm(45), s.mm(72), s.mm(108), s.breite + s.mm(2)};
  std::vector<Zelle> zellen;
  bool eineZeile = true;
  for (std::size_t i = 0; i < std::size(einstellungen); ++i) {
    const auto& [beschriftung, wert] = einstellungen[i];
    const double links =
        spalten[i] + (beschriftung.isEmpty() ? 0 : breiteVon(s.beschriftungFett, beschriftung) + s.mm(1.5));
    eineZeile = eineZeile && links + breiteVon(s.beschriftung, wert) <= spalten[i + 1] - s.mm(2);
    zellen.push_back({spalten[i], links, s.beschriftungFett, Qt::AlignLeft, beschriftung});
    zellen.push_back({links, spalten[i + 1] - s.mm(2), s.beschriftung, Qt::AlignLeft, wert});
  }
  if (eineZeile) {
    stuecke.push_back(ZeilenStueck(s, Tabellenzeile(s.geraet, zellen, zeile), true, false));
  } else {
    for (std::size_t i = 0; i < zellen.size(); i += 2) {
      const double links = zellen[i + 1].links - zellen[i].links;
      zellen[i].links = 0;
      zellen[i].rechts = links;
      zellen[i + 1].links = links;
      zellen[i + 1].rechts = s.breite;
      stuecke.push_back(
          ZeilenStueck(s, Tabellenzeile(s.geraet, {zellen[i], zellen[i + 1]}, zeile), true, false));
    }
  }

  // Criterion name, limit (right-aligned), figure (right-aligned), verdict.
  const QString gesamt = Q(e.gesamt);
  double urteilBreite =
      std::max(breiteVon(s.tabellenKopf, QStringLiteral("Ergebnis")), breiteVon(s.abschnitt, gesamt));
  double grenzeBreite = breiteVon(s.tabellenKopf, QStringLiteral("Grenze"));
  double messwertBreite = breiteVon(s.tabellenKopf, QStringLiteral("Messwert"));
  double nameBreite = breiteVon(s.tabellenKopf, QStringLiteral("Kriterium"));
  for (const Pruefzeile& k : e.kriterien) {
    nameBreite = std::max(nameBreite, breiteVon(s.beschriftung, Q(k.name)));
    urteilBreite = std::max(urteilBreite, breiteVon(s.beschriftungFett, Q(k.ergebnis)));
    grenzeBreite = std::max(grenzeBreite, breiteVon(s.wert, Q(k.grenze)));
    messwertBreite = std::max(messwertBreite, breiteVon(s.wert, Q(k.messwert)));
  }
  // Figures too wide for the room beside the names share at least a quarter of the line and wrap.
  urteilBreite = std::min(urteilBreite, s.breite / 4);
  const double urteilLinks = std::min(s.mm(147), s.breite - urteilBreite);
  const double platz = std::max(s.breite / 4, urteilLinks - s.mm(7 + 4 + 4 + 0.5) - nameBreite);
  if (grenzeBreite + messwertBreite > platz) {
    const double anteil = platz / (grenzeBreite + messwertBreite);
    grenzeBreite *= anteil;
    messwertBreite *= anteil;
  }
  const double messwertEnde = urteilLinks - s.mm(7);
  const double grenzeEnde = std::min(s.mm(108), messwertEnde - messwertBreite - s.mm(4));
  const double nameEnde = grenzeEnde - grenzeBreite - s.mm(4);
  const auto tabellenzeile = [&](const QFont& name, const QFont& zahl, const QFont& urteil, const QString& a,
                                 const QString& b, const QString& c, const QString& u, const QColor& farbe,
                                 const QColor& urteilFarbe) {
    return Tabellenzeile(s.geraet,
                         {{s.mm(0.5), nameEnde, name, Qt::AlignLeft, a, farbe},
                          {grenzeEnde - grenzeBreite, grenzeEnde, zahl, Qt::AlignRight, b, farbe},
                          {messwertEnde - messwertBreite, messwertEnde, zahl, Qt::AlignRight, c, farbe},
                          {urteilLinks, s.breite, urteil, Qt::AlignLeft, u, urteilFarbe}},
                         zeile);
  };
  if (!e.kriterien.empty()) {
    const QColor grau = Protokollstil::grau();
    const Tabellenzeile kopf = tabellenzeile(
        s.tabellenKopf, s.tabellenKopf, s.tabellenKopf, QStringLiteral("Kriterium"), QStringLiteral("Grenze"),
        QStringLiteral("Messwert"), QStringLiteral("Ergebnis"), grau, grau);
    stuecke.push_back({s.mm(1), kopf.hoehe(), true, [&s, kopf](QPainter& p, double oben) {
                         kopf.zeichnen(p, oben);
                         Linie(p, Protokollstil::text(), s.pt(0.6), {0, oben + kopf.hoehe()},
                               {s.breite, oben + kopf.hoehe()});
                       }});
    for (const Pruefzeile& k : e.kriterien) {
      stuecke.push_back(ZeilenStueck(
          s,
          tabellenzeile(s.beschriftung, s.wert, s.beschriftungFett, Q(k.name), Q(k.grenze), Q(k.messwert),
                        Q(k.ergebnis), Protokollstil::text(), UrteilFarbe(k.urteil)),
          true, true));
    }
  }
  const Tabellenzeile gesamtZeile(
      s.geraet,
      {{0, urteilLinks - s.mm(2), s.abschnitt, Qt::AlignLeft, QStringLiteral("Gesamtergebnis:")},
       {urteilLinks, s.breite, s.abschnitt, Qt::AlignLeft, gesamt,
        e.gesamtUrteil ? UrteilFarbe(*e.gesamtUrteil) : Protokollstil::grau()}},
      zeile + s.mm(1));
  stuecke.push_back(ZeilenStueck(s, gesamtZeile, false, false, e.kriterien.empty() ? s.mm(1) : 0));
  for (std::size_t i = 0; i < e.anmerkungen.size(); ++i) {
    const std::size_t erstes = stuecke.size();
    AnmerkungStuecke(stuecke, s, Q(e.anmerkungen[i]));
    if (i == 0) stuecke[erstes].abstand = s.mm(1);
  }
}

constexpr double kDiagrammHoeheMm = 55;

// The chart with its caption, never split.
Stueck DiagrammStueck(const Satz& s, const ProtokollDaten& d, double davor) {
  return {davor, s.abschnittsKopf() + s.mm(1) + s.mm(kDiagrammHoeheMm), false,
          [&s, &d](QPainter& p, double oben) {
            const double y =
                AbschnittZeichnen(p, s, 0, oben, s.breite, QStringLiteral("Verlauf der Messreihe"));
            DiagrammZeichnen(p, QRectF(0, y + s.mm(1), s.breite, s.mm(kDiagrammHoeheMm)), d, s.stil);
          }};
}

double TabellenKopfHoehe(const Satz& s) { return s.abschnittsKopf() + s.tabellenZeile() + s.mm(0.6); }

// Entry line `nr` with its mark, in as many lines as its column needs.
QStringList Eintragszeilen(const Satz& s, const ProtokollDaten& d, const Spalten& sp, std::size_t nr) {
  const std::vector<bool>& markiert = d.markierungen.zeile;  // shorter when the data was never prepared
  QString eintrag = Q(d.eintraege[nr]);
  if (nr < markiert.size() && markiert[nr]) eintrag += QStringLiteral(" *");
  const double breite = sp.blockBreite - sp.zeileLinks;
  if (s.fmTabelle.horizontalAdvance(eintrag) <= breite) return {eintrag};
  return Zeilenumbruch(s.geraet, s.tabelle, breite, eintrag);
}

int ZeilenJeEintrag(const Satz& s, const ProtokollDaten& d, const Spalten& sp) {
  int zeilen = 1;
  for (std::size_t nr = 0; nr < d.eintraege.size(); ++nr)
    zeilen = std::max(zeilen, static_cast<int>(Eintragszeilen(s, d, sp, nr).size()));
  return zeilen;
}

void TabellenblockZeichnen(QPainter& p, const Satz& s, const ProtokollDaten& d, const Spalten& sp, double x,
                           double y, const Tabellenblock& block) {
  p.save();
  p.setClipRect(QRectF(x, y - s.mm(1), sp.blockBreite, s.hoehe - y + s.mm(1)));
  const double zh = s.tabellenZeile();
  const QColor grau = Protokollstil::grau();
  // Column head: "Messwert" ends where the ten-character value field ends, "Abweichung" where the
  // deviation field of a line in the current unit ends.
  const double wertEnde = x + sp.zeileLinks + 10 * sp.zeichen;
  const double abwEnde = std::min(
      x + sp.blockBreite, x + sp.zeileLinks + (26 + QString::fromStdString(d.einheit).size()) * sp.zeichen);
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
    const QRectF zeile(x, y, sp.blockBreite, zh * sp.zeilenJeEintrag);
    if (nr % 2 == 1) p.fillRect(zeile, Protokollstil::hell());
    Text(p, s.tabelle, QRectF(x, y, sp.nummerBreite, zh), Qt::AlignRight | Qt::AlignVCenter,
         QString::number(nr + 1), grau);
    for (const QString& teil : Eintragszeilen(s, d, sp, static_cast<std::size_t>(nr))) {
      Text(p, s.tabelle, QRectF(x + sp.zeileLinks, y, sp.blockBreite - sp.zeileLinks, zh),
           Qt::AlignLeft | Qt::AlignVCenter, teil);
      y += zh;
    }
    y = zeile.bottom();
  }
  Linie(p, Protokollstil::linie(), s.pt(0.5), {x, y}, {x + sp.blockBreite, y});
  p.restore();
}

void TabelleZeichnen(QPainter& p, const Satz& s, const ProtokollDaten& d, const Spalten& sp,
                     const Seitenplan& seite) {
  const QString titel =
      seite.ersteSeite || seite.bloecke.front().erste == 0
          ? (d.eintraege.size() == 1 ? QStringLiteral("Messreihe (1 Wert)")
                                     : QStringLiteral("Messreihe (%1 Werte)").arg(d.eintraege.size()))
          : QStringLiteral("Messreihe (Fortsetzung)");
  const double y = AbschnittZeichnen(p, s, 0, seite.tabelleOben, s.breite, titel);
  Text(p, s.klein, QRectF(0, seite.tabelleOben, s.breite, s.fmAbschnitt.height()),
       Qt::AlignRight | Qt::AlignVCenter, Q(d.markierungen.fussnote), Protokollstil::grau());
  for (const auto& block : seite.bloecke) {
    TabellenblockZeichnen(p, s, d, sp, block.spalte == 0 ? 0 : sp.zweiteSpalteLinks, y, block);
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

struct Protokollabschnitt::Plan {
  const Satz& s;
  const ProtokollDaten& d;
  bool mitUnterschrift;
  Spalten sp{};
  std::vector<Stueck> stuecke;
  Flussplan fluss;
  std::vector<Seitenplan> tabelle;
};

Protokollabschnitt::Protokollabschnitt(const Satz& s, const ProtokollDaten& d, std::vector<Stueck> davor,
                                       double oben, double unten, bool mitUnterschrift)
    : plan_(new Plan{s, d, mitUnterschrift}) {
  Plan& p = *plan_;
  p.sp = SpaltenMessen(s, d);
  p.sp.zeilenJeEintrag = ZeilenJeEintrag(s, d, p.sp);

  // Everything above the series table flows over as many pages as it needs; the table follows.
  p.stuecke = std::move(davor);
  EinstellungenUndErgebnisse(p.stuecke, s, d, s.mm(5));
  if (d.pruefblock) PruefStuecke(p.stuecke, s, *d.pruefblock, s.mm(7));
  p.stuecke.push_back(DiagrammStueck(s, d, d.pruefblock ? s.mm(5) : s.mm(7)));
  p.fluss = FlussPlanen(p.stuecke, oben, unten);

  Tabellenmass mass;
  mass.ersteOben = p.fluss.ende.y + s.mm(7);
  mass.folgeOben = oben;
  mass.seitenHoehe = unten;
  mass.kopfHoehe = TabellenKopfHoehe(s);
  mass.zeilenHoehe = s.tabellenZeile() * p.sp.zeilenJeEintrag;
  mass.spalten = p.sp.anzahl;
  mass.unterschriftHoehe = mitUnterschrift ? s.mm(kUnterschriftHoeheMm) : 0;
  p.tabelle = SeitenPlanen(static_cast<int>(d.eintraege.size()), mass);
}

Protokollabschnitt::~Protokollabschnitt() = default;

int Protokollabschnitt::seiten() const {
  return plan_->fluss.ende.seite + static_cast<int>(plan_->tabelle.size());
}

void Protokollabschnitt::seiteZeichnen(QPainter& p, int i) const {
  const Plan& plan = *plan_;
  SeiteZeichnen(p, plan.stuecke, plan.fluss, i);
  const int tabelleAb = plan.fluss.ende.seite;
  if (i < tabelleAb) return;
  const Seitenplan& seite = plan.tabelle[static_cast<std::size_t>(i - tabelleAb)];
  if (!seite.bloecke.empty()) TabelleZeichnen(p, plan.s, plan.d, plan.sp, seite);
  if (plan.mitUnterschrift && seite.unterschriftOben)
    UnterschriftZeichnen(p, plan.s, *seite.unterschriftOben);
}
