// The protocol button opens the protocol of exactly what the window shows.

#include <QApplication>
#include <QFile>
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

}  // namespace
