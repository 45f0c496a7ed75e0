// What the protocol shows, read back from the PDF as text.

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>
#include <vector>

#include "Hilfen.h"
#include "protokoll/ProtokollSpeichern.h"
#include "protokoll/ProtokollZeichnen.h"

namespace {

// Lines of the three-value protocol, blanks collapsed; settings and results stand side by side,
// so each is looked for as a part of a line.
const char* const kDreiWerteTexte[] = {
    "Prüfprotokoll – Dynamisches Wägen",
    "Erfassung und Auswertung von Messwerten",
    "Seite 1 von 1",
    "Erstellt am 15.12.2026 um 14:32 Uhr",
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
    " s bezogen auf die Höhstlast: 0.038 %\n",
    " s bezogen auf die Last: 0.076 %\n",
    " math. Abweichung.: 0.71g\n",
    // The identification of the test, empty here: captions with lines to fill in.
    " Prüfling und Prüfung\n",
    " Prüfling: Seriennummer:\n",
    " Ort: Prüfer:\n",
    " Prüfgewichte: Umgebung:\n",
    " Bemerkung:\n",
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

// The protocol as a record of its own: the identification at the top, long texts wrapped, never cut.
TEST(ProtokollInhalt, KennungDerPruefung) {
  ProtokollDaten d = DreiWerte();
  const std::string bemerkung =
      "Prüfung nach Reparatur der Wägezelle. " + std::string(260, 'Q') + " Ende der Bemerkung";
  d.kennung = {"Muster-Waagen KW 3000",
               "KW3-0147",
               "Prüfstelle Nord",
               "Jürgen Müller",
               "E2-Satz, Kalibrierschein 2026-0815",
               "21,5 °C, 45 % rF",
               bemerkung};
  d.reihendatei = "KW3-0147.messreihe";
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("Protokoll.pdf"));
  ASSERT_EQ(ProtokollAlsPdfSpeichern(pfad, d), std::nullopt);
  const QStringList seiten = PdfSeiten(pfad);
  ASSERT_EQ(seiten.size(), 1);
  QString text = seiten.front();
  for (const char* erwartet :
       {" Prüfling: Muster-Waagen KW 3000 Seriennummer: KW3-0147\n",
        " Ort: Prüfstelle Nord Prüfer: Jürgen Müller\n",
        " Prüfgewichte: E2-Satz, Kalibrierschein 2026-0815 Umgebung: 21,5 °C, 45 % rF\n",
        " Bemerkung: Prüfung nach Reparatur der Wägezelle.", "Ende der Bemerkung\n",
        "Messreihe „KW3-0147.messreihe“ Erstellt am 15.12.2026 um 14:32 Uhr\n"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\nin:\n" << text.toStdString();
  // Every character of the remark is on the page, over several lines.
  EXPECT_EQ(text.count(QLatin1Char('Q')), 260) << text.toStdString();
}

struct Konsistenzfall {
  const char* name;
  const char* last;
  const char* hoechstlast;
  std::vector<const char*> erwartet;
  std::vector<const char*> nichtErwartet;
};

void PrintTo(const Konsistenzfall& f, std::ostream* os) { *os << f.name; }

class Konsistenz : public testing::TestWithParam<Konsistenzfall> {};

// The protocol evaluates what it prints with what it prints beside it.
TEST_P(Konsistenz, ErgebnisseGehoerenZuDenEinstellungen) {
  ProtokollDaten d = DreiWerte();  // taken over against 1000.0
  d.last = GetParam().last;
  d.hoechstlast = GetParam().hoechstlast;
  ErgebnisseAuswerten(d);
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("Protokoll.pdf"));
  ASSERT_EQ(ProtokollAlsPdfSpeichern(pfad, d), std::nullopt);
  const QString text = PdfSeiten(pfad).join(QLatin1Char('\n'));
  for (const char* erwartet : GetParam().erwartet)
    EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\nin:\n" << text.toStdString();
  for (const char* fehlt : GetParam().nichtErwartet)
    EXPECT_FALSE(text.contains(QString::fromUtf8(fehlt))) << fehlt << "\nin:\n" << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Konsistenz,
    testing::Values(
        Konsistenzfall{
            "GleicheLast",
            "    1000.0",
            "    2000.0",
            {" Abw. des Mittelw.: 0.33g\n", " s bezogen auf die Last: 0.076 %\n", " 1 999.5 g -0.5 g\n"},
            {"*"}},
        // The lines keep their deviations against 1000; they are marked, the results are against 900.
        Konsistenzfall{"LastGeaendert",
                       "     900.0",
                       "    2000.0",
                       {" Last: 900.0 g ", " Abw. des Mittelw.: 100.33g\n", " 1 999.5 g -0.5 g *\n",
                        "* mit anderer Last übernommen als oben angegeben"},
                       {" Abw. des Mittelw.: 0.33g"}},
        // An arithmetic error is printed as the error report's text, never as a number.
        Konsistenzfall{"HoechstlastNull",
                       "    1000.0",
                       "0",
                       {" Standardabweichung (s): 0.76g\n", " Gleitkommadivision durch Null.\n"},
                       {"0.038 %", "0.000 %"}}),
    [](const auto& info) { return std::string(info.param.name); });

// With the fingerprint of a saved series file every page has a foot that names it; the pages give
// it their room, and still no row is lost.
class TausendWerte : public testing::TestWithParam<std::string> {};

TEST_P(TausendWerte, UeberMehrereSeiten) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("Protokoll.pdf"));
  ProtokollDaten daten = VieleWerte(1000);
  daten.pruefsumme = GetParam();
  ASSERT_EQ(ProtokollAlsPdfSpeichern(pfad, daten), std::nullopt);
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
    EXPECT_EQ(seite.contains(QStringLiteral("Prüfsumme der Messreihendatei (SHA-256, erste 16 Stellen): 3f2a9c41d07be865")),
              !GetParam().empty())
        << "page " << i + 1;
  }
  EXPECT_TRUE(seiten.last().contains(QStringLiteral(" Datum Unterschrift")));
}

INSTANTIATE_TEST_SUITE_P(ProtokollInhalt, TausendWerte, testing::Values("", "3f2a9c41d07be865"),
                         [](const auto& info) { return info.param.empty() ? "OhnePruefsumme" : "MitPruefsumme"; });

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
