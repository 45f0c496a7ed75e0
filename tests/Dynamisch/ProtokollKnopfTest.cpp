// The protocol button opens the protocol of exactly what the window shows.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "FensterTest.h"
#include "protokoll/ProtokollDialog.h"

namespace {

class ProtokollKnopf : public FensterTest {
 protected:
  void SetUp() override {
    FensterTest::SetUp();
    Ueberschreibe(*F().Edit_maxLast, "2000");
    KlickePfeil(*F().UpDown_NkStellen, +1);
    for (const char* wert : {"999.5", "1000.5", "1001"}) {
      Ueberschreibe(*F().Edit_Messw, wert);
      Klicke(*F().Button_uebern);
    }
    ASSERT_TRUE(F().Button_Protokoll->Visible());
  }

  // Runs `was` on the protocol dialog once it is open, from inside its event loop.
  void ImDialog(std::function<void(ProtokollDialog&)> was) {
    QTimer::singleShot(0, [was] {
      auto* dialog = qobject_cast<ProtokollDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      was(*dialog);
    });
  }

  static void KlickeKnopf(ProtokollDialog& dialog, const char* name) {
    auto* knopf = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(knopf, nullptr) << name;
    QTest::mouseClick(knopf, Qt::LeftButton);
  }
};

TEST_F(ProtokollKnopf, AbbrechenLaesstAllesWieEsWar) {
  const auto reihe = F().ListBox_Messr->Items();
  ImDialog([](ProtokollDialog& d) { KlickeKnopf(d, "Button_Abbrechen"); });
  Klicke(*F().Button_Protokoll);
  EXPECT_EQ(F().ListBox_Messr->Items(), reihe);
  EXPECT_EQ(F().Label_ZahlWaegZ->Caption(), "3");
}

TEST_F(ProtokollKnopf, PdfZeigtDieWerteUndErgebnisseDesFensters) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath("Protokoll.pdf");
  ImDialog([pfad](ProtokollDialog& d) {
    d.setPfadFrage([pfad](QWidget*, const QString&) { return pfad; });
    KlickeKnopf(d, "Button_PdfSpeichern");
  });
  Klicke(*F().Button_Protokoll);
  ASSERT_TRUE(QFile::exists(pfad));

  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", pfad, "-"});
  ASSERT_TRUE(pdftotext.waitForFinished(30'000));
  const std::string text = pdftotext.readAllStandardOutput().toStdString();
  for (const char* erwartet : {"999.5 g", "1000.5 g", "1001.0 g", "1000.33g", "0.76g", "0.038 %", "0.71g",
                               "2000.0", "Seite 1 von 1"})
    EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet;
}

// A load changed after the last take-over leaves the window's labels older than the settings: the
// protocol shows the series evaluated afresh and says so.
TEST_F(ProtokollKnopf, NachGeaenderterLastNeuAusgewertetMitHinweis) {
  Ueberschreibe(*F().Edit_Last, "900");
  ASSERT_EQ(F().Label_AbwMittelwZ->Caption(), "    0.33g");  // the window's label stays as it was
  QString hinweis;
  ImDialog([&hinweis](ProtokollDialog& d) {
    if (auto* label = d.findChild<QLabel*>("Hinweis_Neuauswertung")) hinweis = label->text();
    KlickeKnopf(d, "Button_Abbrechen");
  });
  Klicke(*F().Button_Protokoll);
  EXPECT_EQ(hinweis,
            QStringLiteral("Die Ergebnisse im Fenster waren älter als die Einstellungen; das Protokoll zeigt "
                           "die Messreihe neu ausgewertet."));
}

TEST_F(ProtokollKnopf, OhneAenderungKeinHinweis) {
  bool hinweis = true;
  ImDialog([&hinweis](ProtokollDialog& d) {
    hinweis = d.findChild<QLabel*>("Hinweis_Neuauswertung") != nullptr;
    KlickeKnopf(d, "Button_Abbrechen");
  });
  Klicke(*F().Button_Protokoll);
  EXPECT_FALSE(hinweis);
}

// What the operator types into the identification form stays with the series for the next protocol.
TEST_F(ProtokollKnopf, KennungBleibtBeiDerMessreihe) {
  ImDialog([](ProtokollDialog& d) {
    auto* feld = d.findChild<QLineEdit*>(QStringLiteral("Feld_Seriennummer"));
    ASSERT_NE(feld, nullptr);
    QTest::keyClicks(feld, "KW3-0147");
    KlickeKnopf(d, "Button_Abbrechen");
  });
  Klicke(*F().Button_Protokoll);
  EXPECT_EQ(Z().dokument.Zustand().Kennung.seriennummer, "KW3-0147");
  QString wieder;
  ImDialog([&wieder](ProtokollDialog& d) {
    wieder = d.findChild<QLineEdit*>(QStringLiteral("Feld_Seriennummer"))->text();
    KlickeKnopf(d, "Button_Abbrechen");
  });
  Klicke(*F().Button_Protokoll);
  EXPECT_EQ(wieder, QStringLiteral("KW3-0147"));
}

}  // namespace
