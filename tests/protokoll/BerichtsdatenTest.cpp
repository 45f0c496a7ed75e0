// The days of the test on the report's first page: from the first day a series was created to the
// last day one was changed, as the series' files say; a line to fill in when none says.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Hilfen.h"
#include "protokoll/BerichtsdatenAus.h"
#include "protokoll/Berichtsdokument.h"

namespace {

Pruefpunkt Punkt(const char* erstellt, const char* geaendert) {
  Pruefpunkt p;
  p.bezeichnung = "Prüfpunkt";
  for (const auto& [schluessel, wert] : {std::pair{"Einheit", "g"},
                                         {"Nachkommastellen", "1"},
                                         {"Höhstlast", "2000"},
                                         {"Last", "1000"},
                                         {"statische Anzeige", "1000"}})
    p.reihe.Setzen(schluessel, wert);
  if (*erstellt) p.reihe.Setzen("Erstellt", erstellt);
  if (*geaendert) p.reihe.Setzen("Geändert", geaendert);
  p.reihe.eintraege = {"     999.5 g          -0.5 g", "    1000.5 g           0.5 g"};
  return p;
}

struct Datumsfall {
  const char* name;
  std::vector<Pruefpunkt> punkte;
  const char* pruefdatum;
};

void PrintTo(const Datumsfall& f, std::ostream* os) { *os << f.name; }

class Pruefdatum : public testing::TestWithParam<Datumsfall> {};

TEST_P(Pruefdatum, AusDenReihendateienAufDerErstenSeite) {
  Pruefbericht bericht;
  bericht.punkte = GetParam().punkte;
  const Berichtsdaten daten =
      BerichtsdatenAus(bericht, "3f2a9c41d07be865", QDateTime(QDate(2027, 1, 5), QTime(8, 0)));
  EXPECT_EQ(daten.pruefdatum, GetParam().pruefdatum);

  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("Bericht.pdf"));
  ASSERT_EQ(BerichtAlsPdfSpeichern(pfad, daten), std::nullopt);
  const QString erste = PdfSeiten(pfad).front();
  EXPECT_TRUE(erste.contains(
      QStringLiteral("Datum der Prüfung: %1").arg(QString::fromUtf8(GetParam().pruefdatum)).trimmed() +
      QLatin1Char('\n')))
      << erste.toStdString();
  EXPECT_TRUE(erste.contains(QStringLiteral("Datum des Berichts: 05.01.2027\n"))) << erste.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Pruefdatum,
    testing::Values(
        Datumsfall{"EinTag", {Punkt("2026-12-15T09:00:00+0100", "2026-12-15T11:20:00+0100")}, "15.12.2026"},
        Datumsfall{"UeberDreiTage",
                   {Punkt("2026-12-16T09:00:00+0100", "2026-12-16T10:00:00+0100"),
                    Punkt("2026-12-15T14:00:00+0100", "2026-12-17T16:30:00+0100"), Punkt("", "")},
                   "15.12.2026 bis 17.12.2026"},
        Datumsfall{"OhneZeiten", {Punkt("", ""), Punkt("kein Datum", "")}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
