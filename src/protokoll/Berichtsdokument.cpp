#include "protokoll/Berichtsdokument.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <memory>

#include "dateien/AtomareDatei.h"
#include "protokoll/BerichtUebersicht.h"
#include "protokoll/ProtokollAbschnitt.h"
#include "protokoll/ProtokollZeichnen.h"

using namespace Satzbau;

namespace {

// "Prüfling: … · Seriennummer: …" in one line of `breite`. Long values are shortened, the serial
// number to no less than half of the room, so that both captions stay; the whole texts stand in
// the identification on the first page.
QString Kennzeile(const Satz& s, const Pruefkennung& k, double breite) {
  const QString vorn = QStringLiteral("Prüfling: ");
  const QString mitte = QStringLiteral("  ·  Seriennummer: ");
  const QString pruefling = Q(k.pruefling).simplified();
  const QString seriennummer = Q(k.seriennummer).simplified();
  const QFontMetricsF& fm = s.fmTitel;
  const double frei = breite - fm.horizontalAdvance(vorn + mitte);
  const double nummer = std::min(fm.horizontalAdvance(seriennummer),
                                 std::max(frei / 2, frei - fm.horizontalAdvance(pruefling)));
  return vorn + fm.elidedText(pruefling, Qt::ElideRight, frei - nummer) + mitte +
         fm.elidedText(seriennummer, Qt::ElideRight, nummer);
}

void KopfZeichnen(QPainter& p, const Satz& s, const Berichtsdaten& d, int seite, int seiten) {
  const QRectF zeile1(0, 0, s.breite, s.fmBanner.height());
  Text(p, s.banner, zeile1, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Prüfbericht"));
  // The report's number beside the page's, a line to fill in without one; the last page says that
  // nothing follows, so that a missing page shows.
  const QString nummer = d.nummer.empty() ? QStringLiteral("________________")
                                          : s.fmKlein.elidedText(Q(d.nummer).simplified(), Qt::ElideMiddle, s.mm(60));
  Text(p, s.klein, zeile1, Qt::AlignRight | Qt::AlignVCenter,
       QStringLiteral("Bericht Nr. %1 · Seite %2 von %3").arg(nummer).arg(seite).arg(seiten) +
           (seite == seiten ? QStringLiteral(" – Ende des Prüfberichts") : QString()));
  const QRectF zeile2(0, zeile1.bottom() + s.mm(0.6), s.breite, s.fmTitel.height());
  Text(p, s.titel, zeile2, Qt::AlignLeft | Qt::AlignVCenter, Kennzeile(s, d.kennung, s.breite));
  const double y = zeile2.bottom() + s.mm(2.5);
  Linie(p, Protokollstil::text(), s.pt(0.9), {0, y}, {s.breite, y});
}

// The title of a series' section, line by line across the page; it stays with what follows.
std::vector<Stueck> TitelStuecke(const Satz& s, const QFont& schrift, int nr, int anzahl,
                                 const std::string& bezeichnung) {
  const QString titel =
      QStringLiteral("Prüfpunkt %1 von %2: %3").arg(nr).arg(anzahl).arg(Q(bezeichnung).trimmed());
  const QStringList zeilen = Zeilenumbruch(s.geraet, schrift, s.breite, titel);
  const double hoehe = QFontMetricsF(schrift, &s.geraet).height();
  std::vector<Stueck> stuecke;
  for (qsizetype i = 0; i < zeilen.size(); ++i) {
    const bool letzte = i + 1 == zeilen.size();
    stuecke.push_back({0, hoehe + (letzte ? s.mm(1.5) : 0), true,
                       [&s, &schrift, zeile = zeilen[i], hoehe, letzte](QPainter& p, double oben) {
                         Text(p, schrift, QRectF(0, oben, s.breite, hoehe), Qt::AlignLeft | Qt::AlignVCenter,
                              zeile);
                         if (letzte)
                           Linie(p, Protokollstil::text(), s.pt(0.6), {0, oben + hoehe + s.mm(1)},
                                 {s.breite, oben + hoehe + s.mm(1)});
                       }});
  }
  return stuecke;
}

}  // namespace

bool BerichtZeichnen(QPagedPaintDevice& geraet, const Berichtsdaten& d) {
  QPainter p;
  if (!p.begin(&geraet)) return false;
  const Satz s(geraet);
  const QFont titelSchrift = Protokollstil::sans(13, true);
  const double oben = InhaltOben(s);
  const double unten = s.hoehe - FussHoehe(s);

  std::vector<Stueck> uebersicht;
  UebersichtStuecke(uebersicht, s, d);
  const Flussplan fluss = FlussPlanen(uebersicht, oben, unten);
  int seiten = fluss.ende.seite + 1;
  std::vector<std::unique_ptr<Protokollabschnitt>> abschnitte;
  const int anzahl = static_cast<int>(d.punkte.size());
  for (int i = 0; i < anzahl; ++i) {
    const Berichtspunkt& punkt = d.punkte[static_cast<std::size_t>(i)];
    abschnitte.push_back(std::make_unique<Protokollabschnitt>(
        s, punkt.daten, TitelStuecke(s, titelSchrift, i + 1, anzahl, punkt.bezeichnung), oben, unten, false));
    seiten += abschnitte.back()->seiten();
  }

  int seite = 0;
  bool ok = true;
  const auto neueSeite = [&] {
    if (seite > 0 && !geraet.newPage()) return false;
    ++seite;
    KopfZeichnen(p, s, d, seite, seiten);
    FussZeichnen(p, s, QStringLiteral("Berichtsdatei"), d.pruefsumme, d.zeitpunkt);
    return true;
  };
  for (int i = 0; i <= fluss.ende.seite && ok; ++i) {
    ok = neueSeite();
    if (ok) SeiteZeichnen(p, uebersicht, fluss, i);
  }
  for (const auto& abschnitt : abschnitte)
    for (int i = 0; i < abschnitt->seiten() && ok; ++i) {
      ok = neueSeite();
      if (ok) abschnitt->seiteZeichnen(p, i);
    }
  ok = p.end() && ok;
  if (auto* drucker = dynamic_cast<QPrinter*>(&geraet)) {
    ok = ok && drucker->printerState() != QPrinter::Error && drucker->printerState() != QPrinter::Aborted;
  }
  return ok;
}

std::optional<QByteArray> BerichtAlsPdf(const Berichtsdaten& daten) {
  QByteArray bytes;
  QBuffer puffer(&bytes);
  puffer.open(QIODevice::WriteOnly);
  bool gezeichnet = false;
  {
    QPdfWriter pdf(&puffer);
    pdf.setTitle(QStringLiteral("Prüfbericht"));
    pdf.setCreator(QStringLiteral("Dynamisches Wägen"));
    ProtokollSeiteEinrichten(pdf);
    gezeichnet = BerichtZeichnen(pdf, daten);
  }
  if (!gezeichnet) return std::nullopt;
  return bytes;
}

std::optional<QString> BerichtAlsPdfSpeichern(const QString& pfad, const Berichtsdaten& daten) {
  const auto meldung = [&pfad](const QString& grund) {
    return QStringLiteral("Der Prüfbericht konnte nicht als Datei „%1“ gespeichert werden.\n\nGrund: %2")
        .arg(QDir::toNativeSeparators(pfad), grund);
  };
  const auto pdf = BerichtAlsPdf(daten);
  if (!pdf) return meldung(QStringLiteral("Der Prüfbericht konnte nicht erzeugt werden."));
  const auto fehler =
      AtomarSpeichern(QFile::encodeName(pfad).toStdString(), std::string_view(pdf->data(), pdf->size()));
  if (!fehler) return std::nullopt;
  return meldung(QString::fromStdString(fehler->grund));
}
