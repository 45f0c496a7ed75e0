// What the protocol shows, read back from the PDF as text.

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "Hilfen.h"
#include "protokoll/ProtokollSpeichern.h"
#include "protokoll/ProtokollZeichnen.h"

namespace {

// Lines of the three-value protocol, blanks collapsed; settings and results stand side by side,
// so each is looked for as a part of a line.
const char* const kDreiWerteTexte[] = {
    "Dynamisches Wägen",
    "Erfassung und Auswertung von Messwerten",
    "Seite 1 von 1",
    "Gedruckt am 15.12.2026 um 14:32 Uhr",
    // Settings, each with its unit.
    " Einheit: g ",
    " Nachkomma-Stellen: 1 ",
    " Höhstlast: 2000.0 g ",
    " Last: 1000.0 g ",
    " statische Anzeige: 1000.0 g ",
    // Results with the captions of the result panel.
    " Zahl der Wägungen: 3\n",
    " min. Anzeige: 999.5 g\n",
    " max. Anzeige: 1001.0 g\n",
    " Mittelwert: 1000.33g\n",
    " Abw. des Mittelw.: 0.33g\n",
    " Standardabweichung (s): 0.76g\n",
    " 0.038 %\n",
    " math. Abweichung.: 0.71g\n",
    // The chart's axes and legend.
    "Anzeige in g",
    "Nr. der Wägung",
    "Messwerte Last Mittelwert Mittelwert ± s",
    // The series: number, value and deviation as in the entry lines.
    " Nr. Messwert Abweichung\n",
    " 1 999.5 g -0.5 g\n",
    " 2 1000.5 g 0.5 g\n",
    " 3 1001.0 g 1.0 g\n",
    " Datum Unterschrift\n",
};

void ErwarteDreiWerte(const QStringList& seiten) {
  ASSERT_EQ(seiten.size(), 1);
  const QString text = seiten.front() + QLatin1Char('\n');
  for (const char* erwartet : kDreiWerteTexte) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << "missing: " << erwartet << "\nin:\n"
                                                            << text.toStdString();
  }
}

TEST(ProtokollInhalt, DreiWerteAlsPdf) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("Protokoll.pdf"));
  ASSERT_EQ(ProtokollAlsPdfSpeichern(pfad, DreiWerte()), std::nullopt);
  ErwarteDreiWerte(PdfSeiten(pfad));
}

// The print path without a physical printer: the same drawing onto a QPrinter with PDF output.
TEST(ProtokollInhalt, DreiWerteAufDemDrucker) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("Druck.pdf"));
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(pfad);
  ProtokollSeiteEinrichten(drucker);
  ASSERT_TRUE(ProtokollZeichnen(drucker, DreiWerte()));
  ErwarteDreiWerte(PdfSeiten(pfad));
}

TEST(ProtokollInhalt, TausendWerteUeberMehrereSeiten) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("Protokoll.pdf"));
  ASSERT_EQ(ProtokollAlsPdfSpeichern(pfad, VieleWerte(1000)), std::nullopt);
  const QStringList seiten = PdfSeiten(pfad);
  ASSERT_GT(seiten.size(), 2);

  const QString alles = seiten.join(QLatin1Char('\n')) + QLatin1Char('\n');
  for (int nr = 1; nr <= 1000; ++nr) {
    // Two columns of rows may share a text line, so a row is followed by a blank or the line end.
    const QString zeile = QLatin1Char(' ') + VieleWerteZeile(nr);
    EXPECT_TRUE(alles.contains(zeile + QLatin1Char(' ')) || alles.contains(zeile + QLatin1Char('\n')))
        << "row missing: " << zeile.toStdString();
  }
  const QString gesamt = QString::number(seiten.size());
  for (int i = 0; i < seiten.size(); ++i) {
    const QString& seite = seiten[i];
    EXPECT_TRUE(seite.contains(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(gesamt))) << "page " << i + 1;
    EXPECT_TRUE(seite.contains(QStringLiteral("Dynamisches Wägen"))) << "page " << i + 1;
    EXPECT_TRUE(seite.contains(QStringLiteral(" Nr. Messwert Abweichung"))) << "table head on page " << i + 1;
    if (i > 0) {
      EXPECT_TRUE(seite.contains(QStringLiteral("Messreihe (Fortsetzung)"))) << "page " << i + 1;
    }
  }
  EXPECT_TRUE(seiten.last().contains(QStringLiteral(" Datum Unterschrift")));
}

TEST(ProtokollInhalt, DruckerDessenAusgabeNichtGeoeffnetWerdenKannMeldetFehler) {
  QTemporaryDir ordner;
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(ordner.filePath(QStringLiteral("fehlt/Druck.pdf")));
  ProtokollSeiteEinrichten(drucker);
  EXPECT_FALSE(ProtokollZeichnen(drucker, DreiWerte()));
  EXPECT_TRUE(Ordnerinhalt(ordner.path()).isEmpty());
}

}  // namespace
