// Characters the document cannot carry as typed are named: one no font has (an unassigned code
// point), one beyond the Basic Multilingual Plane (lost from the PDF's text layer); German text and
// the symbols of a lab's texts pass.

#include <gtest/gtest.h>

#include "protokoll/ProtokollStil.h"
#include "protokoll/Zeichenpruefung.h"

namespace {

const QList<QFont> kSchriften{Protokollstil::sans(9.5), Protokollstil::fest(9.5)};

TEST(Zeichenpruefung, DeutscherTextGehtDurch) {
  const Zeichenbefund b = ZeichenPruefen(
      {QStringLiteral("Jürgen Müller, Straße 5"), QStringLiteral("21,5 °C ± 0,5 µm – „g“")}, kSchriften);
  EXPECT_TRUE(b.leer());
  EXPECT_EQ(ZeichenHinweis(b), QString());
}

TEST(Zeichenpruefung, NenntZeichenOhneSchriftUndOhneTextschicht) {
  const QString ohneSchrift = QString(QChar(0x0378));  // no character is assigned there
  const char32_t notenschluessel = 0x1D11E;            // beyond the BMP
  const Zeichenbefund b = ZeichenPruefen(
      {QStringLiteral("Waage ") + ohneSchrift + ohneSchrift, QString::fromUcs4(&notenschluessel, 1)},
      kSchriften);
  EXPECT_EQ(b.ohneSchrift.count(0x0378), 1);
  const QString hinweis = ZeichenHinweis(b);
  EXPECT_TRUE(hinweis.contains(QStringLiteral("„\u0378“ (U+0378)"))) << hinweis.toStdString();
  EXPECT_TRUE(hinweis.startsWith(QStringLiteral("Diese Zeichen hat keine installierte Schrift")))
      << hinweis.toStdString();
  // A font may draw the clef or not: either way the note names it.
  EXPECT_TRUE(hinweis.contains(QStringLiteral("(U+1D11E)"))) << hinweis.toStdString();
}

}  // namespace
