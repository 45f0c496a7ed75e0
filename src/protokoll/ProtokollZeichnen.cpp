#include "protokoll/ProtokollZeichnen.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "protokoll/ProtokollAbschnitt.h"
#include "protokoll/ProtokollSatz.h"

using namespace Satzbau;

namespace {

// Head of every page; the content begins at InhaltOben below it.
void KopfZeichnen(QPainter& p, const Satz& s, const ProtokollDaten& d, int seite, int seiten) {
  const QRectF zeile1(0, 0, s.breite, s.fmBanner.height());
  // The title names what the document is.
  Text(p, s.banner, zeile1, Qt::AlignLeft | Qt::AlignVCenter,
       QStringLiteral("Prüfprotokoll – Dynamisches Wägen"));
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
  std::vector<Stueck> kennung;
  KennungStuecke(kennung, s, d.kennung, false);
  const bool fuss = !d.pruefsumme.empty();
  const double unten = fuss ? s.hoehe - FussHoehe(s) : s.hoehe;
  const Protokollabschnitt abschnitt(s, d, std::move(kennung), InhaltOben(s), unten, true);
  const int seiten = abschnitt.seiten();

  bool ok = true;
  for (int i = 0; i < seiten && ok; ++i) {
    if (i > 0 && !geraet.newPage()) {
      ok = false;
      break;
    }
    KopfZeichnen(p, s, d, i + 1, seiten);
    if (fuss) FussZeichnen(p, s, QStringLiteral("Messreihendatei"), d.pruefsumme, QDateTime());
    abschnitt.seiteZeichnen(p, i);
  }
  ok = p.end() && ok;
  if (auto* drucker = dynamic_cast<QPrinter*>(&geraet)) {
    ok = ok && drucker->printerState() != QPrinter::Error && drucker->printerState() != QPrinter::Aborted;
  }
  return ok;
}
