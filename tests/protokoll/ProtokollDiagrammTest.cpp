// The chart's values are read back from the entry lines; a line that cannot be read is left out of
// the chart but stays in the table.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Hilfen.h"
#include "protokoll/ProtokollDiagramm.h"
#include "protokoll/ProtokollSpeichern.h"

namespace {

ProtokollDaten MitAbsurderZeile() {
  ProtokollDaten d = DreiWerte();
  // 9.9E+9999 lies beyond the double range: reading it raises EOverflow.
  d.eintraege.insert(d.eintraege.begin() + 2, Blanks("·9.9E+9999·g·····9.9E+9999·g"));
  DarstellungAufbereiten(d);
  return d;
}

TEST(ProtokollDiagramm, UeberlaufzeileWirdAusgelassen) {
  const DiagrammDaten dd = MitAbsurderZeile().diagramm;
  ASSERT_EQ(dd.punkte.size(), 3u);
  EXPECT_EQ(dd.punkte[0].nummer, 1);
  EXPECT_EQ(dd.punkte[0].wert, 999.5);
  EXPECT_EQ(dd.punkte[1].nummer, 2);
  EXPECT_EQ(dd.punkte[1].wert, 1000.5);
  EXPECT_EQ(dd.punkte[2].nummer, 4);
  EXPECT_EQ(dd.punkte[2].wert, 1001.0);
  ASSERT_TRUE(dd.last.has_value());
  EXPECT_EQ(*dd.last, 1000.0);
  // Mean 3001/3 and s = √(7/12) of the three drawable values.
  ASSERT_TRUE(dd.mittelwert.has_value());
  EXPECT_NEAR(static_cast<double>(*dd.mittelwert), 1000.3333333333333, 1e-12);
  ASSERT_TRUE(dd.s.has_value());
  EXPECT_NEAR(static_cast<double>(*dd.s), 0.76376261582597333, 1e-12);
}

TEST(ProtokollDiagramm, EinzelnerWertHatKeinBand) {
  ProtokollDaten d = DreiWerte();
  d.eintraege.resize(1);
  DarstellungAufbereiten(d);
  const DiagrammDaten& dd = d.diagramm;
  EXPECT_EQ(dd.punkte.size(), 1u);
  EXPECT_FALSE(dd.s.has_value());
}

TEST(ProtokollDiagramm, ProtokollMitUeberlaufzeileEntsteht) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("Protokoll.pdf"));
  ASSERT_EQ(ProtokollAlsPdfSpeichern(pfad, MitAbsurderZeile()), std::nullopt);
  const QStringList seiten = PdfSeiten(pfad);
  ASSERT_FALSE(seiten.isEmpty());
  EXPECT_TRUE(seiten.front().contains(QStringLiteral(" 3 9.9E+9999 g 9.9E+9999 g")))
      << seiten.front().toStdString();
  EXPECT_TRUE(seiten.front().contains(QStringLiteral(" 4 1001.0 g 1.0 g"))) << seiten.front().toStdString();
}

// Values too large for their differences to be scaled (at 1e15 the step between doubles is 0.125):
// the chart says so, and the protocol still comes out whole.
TEST(ProtokollDiagramm, NichtDarstellbareWerteErgebenHinweis) {
  ProtokollDaten d = DreiWerte();
  d.eintraege = {"1000000000000000.0 g     0.0 g", "1000000000000000.2 g     0.2 g"};
  d.last = "1000000000000000.0";
  DarstellungAufbereiten(d);
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("Protokoll.pdf"));
  ASSERT_EQ(ProtokollAlsPdfSpeichern(pfad, d), std::nullopt);
  const QStringList seiten = PdfSeiten(pfad);
  ASSERT_EQ(seiten.size(), 1);
  EXPECT_TRUE(seiten.front().contains(
      QStringLiteral("Die Werte der Messreihe lassen sich nicht als Diagramm darstellen.")));
  // Hand-made lines at the edge of double precision: they may carry the mark of other settings.
  EXPECT_TRUE(seiten.front().contains(QStringLiteral(" 2 1000000000000000.2 g 0.2 g")));
}

}  // namespace
