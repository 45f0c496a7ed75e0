// The block "Prüfergebnis" of the protocol, read back from the PDF: there with a class, absent
// without one.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Hilfen.h"
#include "protokoll/ProtokollSpeichern.h"

namespace {

QString Text(const ProtokollDaten& d) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("Protokoll.pdf"));
  EXPECT_EQ(ProtokollAlsPdfSpeichern(pfad, d), std::nullopt);
  return PdfSeiten(pfad).join(QLatin1Char('\n')) + QLatin1Char('\n');
}

TEST(ProtokollPruefung, BlockMitKriterienUndGesamtergebnis) {
  ProtokollDaten d = DreiWerte();  // 999.5, 1000.5, 1001.0 against 1000: mean error 0.33, s 0.76
  d.pruefung = {"XIII(0.5)", "1", Pruefart::betrieb, "5"};
  ErgebnisseAuswerten(d);
  const QString text = Text(d);
  for (const char* erwartet :
       {" Prüfergebnis\n", " Klasse: XIII(0.5) (x): 0.5 e: 1 g in Betrieb (Verkehrsfehlergrenzen)\n",
        " Kriterium Grenze Messwert Ergebnis\n",
        // 1 000 e: second band, ±2 e in service; s ≤ 0.5 × 1.0 g.
        " Abweichung des Mittelwerts ±2.00 g 0.33 g bestanden\n",
        " Standardabweichung (s) ≤ 0.50 g 0.76 g nicht bestanden\n", " Zahl der Wägungen ≥ 5 3 nicht bestanden\n",
        " Gesamtergebnis: nicht bestanden\n",
        " Verglichen werden die angezeigten Werte; ein Wert genau auf der Grenze gilt als bestanden.\n"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\nin:\n" << text.toStdString();
}

// Under a guard band the block names the rule applied and its test equipment, each figure carries its U,
// and the sentence of simple acceptance is not claimed.
TEST(ProtokollPruefung, SchutzbandNenntRegelPruefmittelUndU) {
  ProtokollDaten d = DreiWerte();
  d.pruefung = {"XIII(0.5)", "1", Pruefart::betrieb, "3"};
  d.pruefung.unsicherheit.regel = "schutzband";
  d.pruefung.unsicherheit.klasse = "F1";
  ErgebnisseAuswerten(d);
  const QString text = Text(d);
  for (const char* erwartet : {" Entscheidungsregel: Schutzband w = U (ILAC-G8:09/2019, 4.2.2)\n",
                               " Prüfmittel: Gewichtsstücke F1", "(U = ", " Bestanden nur, wenn der Messwert"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\nin:\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Verglichen werden"))) << text.toStdString();
}

TEST(ProtokollPruefung, OhneUrteilNenntDenGrund) {
  ProtokollDaten d = DreiWerte();
  d.einheit = "lb";
  d.pruefung = {"Y(a)", "1", Pruefart::erst, ""};
  ErgebnisseAuswerten(d);
  const QString text = Text(d);
  for (const char* erwartet : {" Gesamtergebnis: keine Prüfung\n",
                               " Keine Prüfung: die Einheit „lb“ ist keine Masseneinheit (mg, g, kg, t).\n"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\nin:\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Verglichen werden"))) << text.toStdString();
}

TEST(ProtokollPruefung, OhneKlasseKeinBlock) {
  EXPECT_FALSE(Text(DreiWerte()).contains(QStringLiteral("Prüfergebnis")));
}

}  // namespace
