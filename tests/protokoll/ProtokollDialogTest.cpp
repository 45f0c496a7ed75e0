// The protocol dialog driven as a user does: its buttons are clicked, and every dialog it opens is
// answered by the test.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <stdexcept>

#include "Hilfen.h"
#include "protokoll/ProtokollDialog.h"

namespace {

class ProtokollDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    dialog.setDruckerFrage([this](QWidget*, QPrinter& drucker) {
      ++druckerFragen;
      if (druckziel.isEmpty()) return false;
      drucker.setOutputFormat(QPrinter::PdfFormat);
      drucker.setOutputFileName(druckziel);
      return true;
    });
    dialog.setPfadFrage([this](QWidget*, const QString& vorschlag) {
      vorgeschlagen = vorschlag;
      return pdfziel;
    });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }

  void klicke(const char* knopf) {
    auto* k = dialog.findChild<QPushButton*>(QString::fromLatin1(knopf));
    ASSERT_NE(k, nullptr) << knopf;
    QTest::mouseClick(k, Qt::LeftButton);
  }

  // Answers the next message box with OK and returns its text through `text`.
  void meldungBestaetigen(QString* text) {
    BeiModalem<QMessageBox>([text](QMessageBox* box) {
      *text = box->text();
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
  }

  QTemporaryDir ordner;
  ProtokollDialog dialog{DreiWerte()};
  QString pdfziel;
  QString druckziel;
  QString vorgeschlagen;
  int druckerFragen = 0;
};

TEST_F(ProtokollDialogTest, ZeigtDieVorschau) {
  auto* vorschau = dialog.findChild<QPrintPreviewWidget*>();
  ASSERT_NE(vorschau, nullptr);
  EXPECT_EQ(vorschau->pageCount(), 1);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Protokoll der Messreihe"));
}

TEST_F(ProtokollDialogTest, AlsPdfSpeichernSchreibtDieDatei) {
  pdfziel = ordner.filePath(QStringLiteral("Messung.pdf"));
  klicke("Button_PdfSpeichern");
  EXPECT_TRUE(vorgeschlagen.endsWith(QStringLiteral("/Protokoll_2026-12-15_1432.pdf")))
      << vorgeschlagen.toStdString();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const QStringList seiten = PdfSeiten(pdfziel);
  ASSERT_EQ(seiten.size(), 1);
  EXPECT_TRUE(seiten.front().contains(QStringLiteral(" 3 1001.0 g 1.0 g\n")));
}

TEST_F(ProtokollDialogTest, AbbrechenSchreibtNichts) {
  pdfziel = ordner.filePath(QStringLiteral("Messung.pdf"));
  klicke("Button_Abbrechen");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(Ordnerinhalt(ordner.path()).isEmpty());
}

TEST_F(ProtokollDialogTest, AbgebrocheneDateiwahlLaesstDenDialogOffen) {
  klicke("Button_PdfSpeichern");  // the file question answers with no path
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(Ordnerinhalt(ordner.path()).isEmpty());
}

TEST_F(ProtokollDialogTest, SpeicherfehlerZeigtMeldungMitDateiUndGrund) {
  pdfziel = ordner.filePath(QStringLiteral("fehlt/Messung.pdf"));
  QString meldung;
  meldungBestaetigen(&meldung);
  klicke("Button_PdfSpeichern");
  EXPECT_TRUE(meldung.contains(pdfziel)) << meldung.toStdString();
  EXPECT_TRUE(meldung.contains(QStringLiteral("Grund: Der Ordner"))) << meldung.toStdString();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(Ordnerinhalt(ordner.path()).isEmpty());
}

TEST_F(ProtokollDialogTest, DruckenGibtAufDemDruckerAus) {
  druckziel = ordner.filePath(QStringLiteral("Druck.pdf"));
  klicke("Button_Drucken");
  EXPECT_EQ(druckerFragen, 1);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const QStringList seiten = PdfSeiten(druckziel);
  ASSERT_EQ(seiten.size(), 1);
  EXPECT_TRUE(seiten.front().contains(QStringLiteral(" Mittelwert: 1000.33g\n")));
}

TEST_F(ProtokollDialogTest, AbgebrochenerDruckdialogDrucktNichts) {
  klicke("Button_Drucken");
  EXPECT_EQ(druckerFragen, 1);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(Ordnerinhalt(ordner.path()).isEmpty());
}

TEST_F(ProtokollDialogTest, DruckfehlerZeigtMeldung) {
  druckziel = ordner.filePath(QStringLiteral("fehlt/Druck.pdf"));
  QString meldung;
  meldungBestaetigen(&meldung);
  klicke("Button_Drucken");
  EXPECT_TRUE(meldung.contains(druckziel)) << meldung.toStdString();
  EXPECT_TRUE(meldung.contains(QStringLiteral("Grund:"))) << meldung.toStdString();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(Ordnerinhalt(ordner.path()).isEmpty());
}

// Printing into a file follows the rule of every file the program writes: when a write fails, the
// old file stays and the failure is reported.
TEST_F(ProtokollDialogTest, DruckInDateiErsetztDieAlteDateiNurGanz) {
  druckziel = ordner.filePath(QStringLiteral("Druck.pdf"));
  {
    QFile alt(druckziel);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alter Druck");
  }
  QString meldung;
  meldungBestaetigen(&meldung);
  {
    const Dateigroessengrenze grenze(4096);
    klicke("Button_Drucken");
  }
  EXPECT_TRUE(meldung.contains(QStringLiteral("„%1“").arg(druckziel))) << meldung.toStdString();
  EXPECT_TRUE(meldung.contains(QStringLiteral("Grund: Die Datei würde größer, als das System erlaubt.")))
      << meldung.toStdString();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Ordnerinhalt(ordner.path()), QStringList{QStringLiteral("Druck.pdf 11")});
}

// An error inside a button's work is shown, like every error of the window, and never reaches Qt.
TEST_F(ProtokollDialogTest, FehlerImKnopfWirdGemeldet) {
  dialog.setPfadFrage(
      [](QWidget*, const QString&) -> QString { throw std::runtime_error("Ordnerliste unlesbar"); });
  QString meldung;
  meldungBestaetigen(&meldung);
  klicke("Button_PdfSpeichern");
  EXPECT_EQ(meldung, QStringLiteral("Ordnerliste unlesbar"));
  EXPECT_TRUE(dialog.isVisible());
}

// Prüfer, Ort, Prüfgewichte, the laboratory and the method carry over to the next series once a
// protocol was made; the serial number and the customer do not. Each edit reaches the protocol's data.
TEST_F(ProtokollDialogTest, KennungUndIhreVorgaben) {
  auto* pruefer = dialog.findChild<QLineEdit*>(QStringLiteral("Feld_Prüfer"));
  auto* seriennummer = dialog.findChild<QLineEdit*>(QStringLiteral("Feld_Seriennummer"));
  auto* bemerkung = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Feld_Bemerkung"));
  ASSERT_NE(pruefer, nullptr);
  ASSERT_NE(seriennummer, nullptr);
  ASSERT_NE(bemerkung, nullptr);
  auto* labor = dialog.findChild<QLineEdit*>(QStringLiteral("Feld_Prüflaboratorium"));
  auto* auftraggeber = dialog.findChild<QLineEdit*>(QStringLiteral("Feld_Auftraggeber"));
  ASSERT_NE(labor, nullptr);
  ASSERT_NE(auftraggeber, nullptr);
  QTest::keyClicks(labor, "Labor Nord, Hafenstr. 3, Hamburg");
  QTest::keyClicks(auftraggeber, "Molkerei eG");
  QTest::keyClicks(pruefer, "A. Muster");
  QTest::keyClicks(seriennummer, "KW3-0147");
  QTest::keyClicks(bemerkung, "nach Reparatur");
  EXPECT_EQ(dialog.kennung().pruefer, "A. Muster");
  EXPECT_EQ(dialog.kennung().bemerkung, "nach Reparatur");

  pdfziel = ordner.filePath(QStringLiteral("Protokoll.pdf"));
  klicke("Button_PdfSpeichern");
  ASSERT_EQ(dialog.result(), QDialog::Accepted);

  ProtokollDialog naechster(DreiWerte());
  EXPECT_EQ(naechster.kennung().pruefer, "A. Muster");
  EXPECT_EQ(naechster.kennung().seriennummer, "");
  // The laboratory belongs to the lab and is remembered; the customer belongs to the test.
  EXPECT_EQ(naechster.kennung().labor, "Labor Nord, Hafenstr. 3, Hamburg");
  EXPECT_EQ(naechster.kennung().auftraggeber, "");
  EXPECT_EQ(naechster.findChild<QLineEdit*>(QStringLiteral("Feld_Prüfer"))->text(),
            QStringLiteral("A. Muster"));
}

// Enters a whole path as the file name of the file dialog and clicks its "Speichern" button.
void DateinameEingeben(QFileDialog* d, const QString& pfad) {
  auto* feld = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* knoepfe = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  ASSERT_NE(feld, nullptr);
  ASSERT_NE(knoepfe, nullptr);
  feld->setText(pfad);  // typed keys would open the completer's popup
  auto* speichern = knoepfe->button(QDialogButtonBox::Save);
  ASSERT_NE(speichern, nullptr);
  EXPECT_EQ(speichern->text(), QStringLiteral("Speichern"));
  QTest::mouseClick(speichern, Qt::LeftButton);
}

// The real file dialog: it proposes the name with date and time, and asks before it replaces a file.
class Dateiwahl : public testing::Test {
 protected:
  QTemporaryDir ordner;
  ProtokollDaten daten = DreiWerte();
};

TEST_F(Dateiwahl, SchlaegtNamenMitDatumVorUndSpeichert) {
  ProtokollDialog dialog(daten);
  dialog.show();
  const QString ziel = ordner.filePath(QStringLiteral("Messung.pdf"));
  QString vorgeschlagen;
  BeiModalem<QFileDialog>([&](QFileDialog* d) {
    vorgeschlagen = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    DateinameEingeben(d, ziel);
  });
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Button_PdfSpeichern")), Qt::LeftButton);
  EXPECT_EQ(vorgeschlagen, QStringLiteral("Protokoll_2026-12-15_1432.pdf"));
  EXPECT_TRUE(QFile::exists(ziel));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(Dateiwahl, VorhandeneDateiBleibtBeiNein) {
  const QString ziel = ordner.filePath(QStringLiteral("Messung.pdf"));
  {
    QFile alt(ziel);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("altes Protokoll");
  }
  ProtokollDialog dialog(daten);
  dialog.show();
  QString frage;
  BeiModalem<QFileDialog>([&](QFileDialog* d) {
    BeiModalem<QMessageBox>([&](QMessageBox* box) {
      frage = box->text();
      // Back in the file dialog after "&Nein": the user gives up.
      BeiModalem<QFileDialog>([](QFileDialog* wieder) { wieder->reject(); });
      QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    });
    DateinameEingeben(d, ziel);
  });
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Button_PdfSpeichern")), Qt::LeftButton);
  EXPECT_TRUE(frage.contains(ziel)) << frage.toStdString();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Ordnerinhalt(ordner.path()), QStringList{QStringLiteral("Messung.pdf 15")});
}

}  // namespace

namespace {

struct Bildschirm {
  int breite, hoehe;
};

class DialogGroesse : public testing::TestWithParam<Bildschirm> {};

TEST_P(DialogGroesse, PasstAufDenBildschirmUndZeigtSeineKnoepfe) {
  const Bildschirm b = GetParam();
  const QRect flaeche(0, 0, b.breite, b.hoehe - 40);  // a task bar takes 40 pixels
  const QSize groesse = ProtokollDialogGroesse(flaeche);
  EXPECT_LE(groesse.height() + 48, flaeche.height());
  EXPECT_LE(groesse.width() + 16, flaeche.width());

  ProtokollDialog dialog{DreiWerte()};
  dialog.resize(groesse);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.size(), groesse);
  for (const char* name : {"Button_Drucken", "Button_PdfSpeichern", "Button_Abbrechen"}) {
    const auto* knopf = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(knopf, nullptr) << name;
    EXPECT_TRUE(dialog.rect().contains(QRect(knopf->mapTo(&dialog, QPoint(0, 0)), knopf->size()))) << name;
  }
  EXPECT_GT(dialog.findChild<QWidget*>(QStringLiteral("Vorschau_Protokoll"))->height(), 300);
  dialog.reject();
}

INSTANTIATE_TEST_SUITE_P(Tabelle, DialogGroesse,
                         testing::Values(Bildschirm{1366, 768}, Bildschirm{1024, 768}),
                         [](const testing::TestParamInfo<Bildschirm>& info) {
                           return std::to_string(info.param.breite) + "x" + std::to_string(info.param.hoehe);
                         });

TEST(DialogGroesse, AufGrossemBildschirmWieVorgesehen) {
  // Room for the identification form beside the preview.
  EXPECT_EQ(ProtokollDialogGroesse(QRect(0, 0, 1920, 1040)), QSize(1060, 900));
}

}  // namespace

namespace {

// A character the document cannot draw is named above the preview as soon as it is entered, and the
// note goes when it is deleted.
TEST_F(ProtokollDialogTest, NenntZeichenDieDasDokumentNichtTraegt) {
  auto* hinweis = dialog.findChild<QLabel*>(QStringLiteral("Hinweis_Zeichen"));
  auto* pruefling = dialog.findChild<QLineEdit*>(QStringLiteral("Feld_Prüfling"));
  ASSERT_NE(hinweis, nullptr);
  ASSERT_NE(pruefling, nullptr);
  EXPECT_FALSE(hinweis->isVisible());
  QTest::keyClicks(pruefling, "Waage ");
  // Pasted, as such a character rarely comes from a keyboard.
  QGuiApplication::clipboard()->setText(QStringLiteral("\u0378"));
  QTest::keyClick(pruefling, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(hinweis->isVisible());
  EXPECT_TRUE(hinweis->text().contains(QStringLiteral("„\u0378“ (U+0378)"))) << hinweis->text().toStdString();
  QTest::keyClick(pruefling, Qt::Key_Backspace);
  EXPECT_FALSE(hinweis->isVisible());
}

}  // namespace
