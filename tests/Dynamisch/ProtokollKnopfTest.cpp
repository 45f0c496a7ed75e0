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

class ProtokollFenster : public FensterTest {
 protected:
  // Sets the maximum capacity (its half the load) and the decimals and takes the values over.
  void Messreihe(int nachkommastellen, const char* hoechstlast, std::initializer_list<const char*> werte) {
    Ueberschreibe(*F().Edit_maxLast, hoechstlast);
    for (int i = 0; i < nachkommastellen; ++i) KlickePfeil(*F().UpDown_NkStellen, +1);
    for (const char* wert : werte) {
      Ueberschreibe(*F().Edit_Messw, wert);
      Klicke(*F().Button_uebern);
    }
    ASSERT_TRUE(F().Button_Protokoll->Visible());
  }

  // The text of the protocol saved as a PDF from the protocol dialog.
  std::string ProtokollText() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("Protokoll.pdf");
    ImDialog([pfad](ProtokollDialog& d) {
      d.setPfadFrage([pfad](QWidget*, const QString&) { return pfad; });
      KlickeKnopf(d, "Button_PdfSpeichern");
    });
    Klicke(*F().Button_Protokoll);
    EXPECT_TRUE(QFile::exists(pfad));
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", pfad, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(30'000));
    return pdftotext.readAllStandardOutput().toStdString();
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

class ProtokollKnopf : public ProtokollFenster {
 protected:
  void SetUp() override {
    ProtokollFenster::SetUp();
    Messreihe(1, "2000", {"999.5", "1000.5", "1001"});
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
  const std::string text = ProtokollText();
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

// The head names the series file the window's series was opened from, as the batch program's does.
TEST_F(ProtokollKnopf, KopfNenntDieGeoeffneteReihendatei) {
  EXPECT_NE(ProtokollText().find("Erfassung und Auswertung von Messwerten"), std::string::npos);
  QTemporaryDir ordner;
  const std::string pfad = ordner.filePath("Waage 3 – März.messreihe").toStdString();
  ASSERT_TRUE(Z().dokument.Speichern(pfad));
  ASSERT_TRUE(Z().dokument.NeueMessreihe());
  ASSERT_TRUE(Z().dokument.Oeffnen(pfad));
  const std::string text = ProtokollText();
  EXPECT_NE(text.find("Messreihe „Waage 3 – März.messreihe“"), std::string::npos) << text;
  EXPECT_EQ(text.find(ordner.path().toStdString()), std::string::npos) << text;
}

// A value typed with one decimal more than shown and lying on a rounding tie: the value text and the
// deviation round in opposite directions, and the line still belongs to the load printed above it.
using ProtokollMarken = ProtokollFenster;

TEST_F(ProtokollMarken, WertAufEinemRundungsgleichstandBleibtUnmarkiert) {
  Messreihe(3, "100000", {"50000", "49999.6875"});
  ASSERT_EQ(F().ListBox_Messr->Items()[1], " 49999.688 g         -0.313 g");
  const std::string text = ProtokollText();
  EXPECT_EQ(text.find("mit anderer"), std::string::npos) << text;
  EXPECT_NE(text.find("49999.688 g"), std::string::npos) << text;
}

TEST_F(ProtokollMarken, EineSpaeterGeaenderteLastMarkiertDieZeilenDavor) {
  Messreihe(3, "100000", {"50000", "49999.6875"});
  Ueberschreibe(*F().Edit_Last, "50000.01");
  for (const char* wert : {"50000.01", "50000.02"}) {
    Ueberschreibe(*F().Edit_Messw, wert);
    Klicke(*F().Button_uebern);
  }
  EXPECT_NE(ProtokollText().find("* mit anderer Last übernommen als oben angegeben"), std::string::npos);
}

}  // namespace
