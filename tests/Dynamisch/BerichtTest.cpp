// The test report in the window: series added from the main window with their captions, the summary
// and the overall verdict, a series of another instrument refused, the steps that ask first, a series
// brought back into the main window, the report saved and opened again.

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>

#include <ctime>

#include "Dynamisch/Bericht/Berichtsnummer.h"
#include "FensterTest.h"
#include "messreihe-auswerten/Prozess.h"
#include "protokoll/ProtokollDaten.h"
#include "pruefung/Pruefberichtsdatei.h"

namespace {

class Bericht : public FensterTest {
 protected:
  void SetUp() override {
    FensterTest::SetUp();
    Z().pruefung.Einstellungen = {.klasse = "XIII(1)", .eichwert = "0.5", .pruefart = Pruefart::erst, .mindestzahl = ""};
    Z().dokument.Zustand().Kennung.pruefling = "Kontrollwaage KW-3";
    Z().dokument.Zustand().Kennung.seriennummer = "4711";
    Ueberschreibe(*F().Edit_maxLast, "1000");
    KlickePfeil(*F().UpDown_NkStellen, +1);
  }
  Pruefberichte& B() { return Z().berichte; }
  // A series at `last`, typed as the operator does.
  void TippeReihe(const char* last, std::initializer_list<const char*> werte) {
    Ueberschreibe(*F().Edit_Last, last);
    for (const char* wert : werte) {
      Ueberschreibe(*F().Edit_Messw, wert);
      Klicke(*F().Button_uebern);
    }
  }
  // Clicks a button of the report window that opens the caption's dialog, and types the caption in.
  void MitPruefpunkt(TButton& knopf, const QString& pruefpunkt) {
    bool gesehen = false;
    QTimer warten;
    warten.setInterval(5);
    QObject::connect(&warten, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || dialog->objectName() != "Dialog_Pruefpunkt") return;
      warten.stop();
      gesehen = true;
      auto* feld = dialog->findChild<QLineEdit*>("Edit_Pruefpunkt");
      feld->selectAll();
      QTest::keyClicks(feld, pruefpunkt);
      QTest::keyClick(feld, Qt::Key_Return);
    });
    warten.start();
    Klicke(knopf);
    EXPECT_TRUE(gesehen);
  }
  TForm_Bericht& Fenster() { return *B().Fenster(); }
};

TEST_F(Bericht, ZweiReihenMitPruefpunktenErgebenDieZusammenfassung) {
  WaehleMenue(F(), *Z().pruefung.Menu_Pruefung, *B().Menu_Pruefbericht);
  ASSERT_NE(B().Fenster(), nullptr);
  TippeReihe("500", {"500", "500", "500.5", "499.5"});
  MitPruefpunkt(*Fenster().Button_Hinzufuegen, "nahe Max/2");
  dialoge.Antworte("&Ja");
  Klicke(*F().Button_alleMesswLoe);
  EXPECT_EQ(B().Bericht().punkte.size(), 1u);
  EXPECT_EQ(B().Bericht().kennung.seriennummer, "4711");
  EXPECT_EQ(B().Bericht().pruefung.klasse, "XIII(1)");
  TippeReihe("1000", {"1000", "1000.5", "999.5"});
  MitPruefpunkt(*Fenster().Button_Hinzufuegen, "nahe Max");

  ASSERT_EQ(Fenster().Grid_Reihen->RowCount(), 2);
  EXPECT_EQ(Fenster().Grid_Reihen->Cell(0, 0), "nahe Max/2");
  EXPECT_EQ(Fenster().Grid_Reihen->Cell(1, 1), "1000 g");
  EXPECT_EQ(Fenster().Grid_Reihen->Cell(2, 1), "3");
  EXPECT_EQ(Fenster().Label_Gesamt->Caption(), "Gesamturteil: bestanden");
  EXPECT_TRUE(B().Geaendert());
}

TEST_F(Bericht, ReiheEinesAnderenPrueflingsWirdAbgelehnt) {
  TippeReihe("500", {"500", "500.5"});
  ASSERT_TRUE(B().ReiheHinzufuegen("nahe Max/2"));
  Z().dokument.Zustand().Kennung.seriennummer = "0815";
  dialoge.Antworte("OK");
  EXPECT_FALSE(B().ReiheHinzufuegen("nahe Max"));
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  EXPECT_NE(dialoge.Gesehen()[0].text.find("4711"), std::string::npos) << dialoge.Gesehen()[0].text;
  EXPECT_NE(dialoge.Gesehen()[0].text.find("0815"), std::string::npos) << dialoge.Gesehen()[0].text;
  EXPECT_EQ(B().Bericht().punkte.size(), 1u);
}

TEST_F(Bericht, EntfernenFragtUndVerschiebenUndUmbenennenAendernDieReihenfolge) {
  TippeReihe("500", {"500", "500.5"});
  ASSERT_TRUE(B().ReiheHinzufuegen("A"));
  ASSERT_TRUE(B().ReiheHinzufuegen("B"));
  ASSERT_TRUE(B().ReiheHinzufuegen("C"));
  B().Verschieben(2, -1);
  B().Umbenennen(0, "A2");
  const auto namen = [&] {
    std::string text;
    for (const Pruefpunkt& p : B().Bericht().punkte) text += p.bezeichnung + " ";
    return text;
  };
  EXPECT_EQ(namen(), "A2 C B ");
  dialoge.Antworte("&Nein");
  EXPECT_FALSE(B().Entfernen(1));
  dialoge.Antworte("&Ja");
  EXPECT_TRUE(B().Entfernen(1));
  EXPECT_EQ(namen(), "A2 B ");
}

TEST_F(Bericht, GespeichertUndWiederGeoeffnetUndEineReiheZurueckInsHauptfenster) {
  TippeReihe("500", {"500", "500.5", "499.5"});
  const auto zeilen = F().ListBox_Messr->Items();
  ASSERT_TRUE(B().ReiheHinzufuegen("nahe Max/2"));
  QTemporaryDir ordner;
  const std::string pfad = ordner.filePath("bericht.pruefbericht").toStdString();
  ASSERT_TRUE(B().Speichern(pfad));
  EXPECT_FALSE(B().Geaendert());
  ASSERT_TRUE(B().Neu());  // saved: no question
  EXPECT_TRUE(B().Bericht().punkte.empty());
  // Named on the command line, a report opens in its own window and leaves the series alone.
  ASSERT_TRUE(DateiOeffnen(Z(), pfad));
  EXPECT_TRUE(B().Fenster()->Visible());
  EXPECT_EQ(F().ListBox_Messr->Items(), zeilen);
  ASSERT_EQ(B().Bericht().punkte.size(), 1u);
  EXPECT_EQ(B().Bericht().punkte[0].reihe.eintraege, zeilen);

  // The main window's series, one value longer now, has been saved nowhere: bringing the report's
  // back asks first.
  TippeReihe("500", {"501"});
  dialoge.Antworte("&Ja");
  ASSERT_TRUE(B().ZumHauptfenster(0));
  EXPECT_EQ(dialoge.Gesehen().size(), 1u);
  EXPECT_EQ(F().ListBox_Messr->Items(), zeilen);
  EXPECT_EQ(F().Label_ZahlWaegZ->Caption(), "3");
}

TEST_F(Bericht, DasDokumentTraegtDiePruefsummeDerGespeichertenDatei) {
  TippeReihe("500", {"500", "500.5", "499.5"});
  ASSERT_TRUE(B().ReiheHinzufuegen("nahe Max/2"));
  QTemporaryDir ordner;
  const std::string pdf = ordner.filePath("bericht.pdf").toStdString();
  dialoge.Antworte("OK");
  EXPECT_FALSE(B().AlsPdfSpeichern(pdf));  // not saved yet: no fingerprint to print
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  EXPECT_EQ(dialoge.Gesehen()[0].text,
            "Speichern Sie den Prüfbericht zuerst: das Dokument trägt die Prüfsumme der gespeicherten Datei.");

  const std::string pfad = ordner.filePath("bericht.pruefbericht").toStdString();
  ASSERT_TRUE(B().Speichern(pfad));
  ASSERT_TRUE(B().AlsPdfSpeichern(pdf));
  QProcess text;
  text.start("pdftotext", {QString::fromStdString(pdf), "-"});
  ASSERT_TRUE(text.waitForFinished());
  const std::string inhalt = text.readAllStandardOutput().toStdString();
  QFile datei(QString::fromStdString(pfad));
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const std::string sha = QCryptographicHash::hash(datei.readAll(), QCryptographicHash::Sha256).toHex().left(16).toStdString();
  EXPECT_NE(inhalt.find(sha), std::string::npos) << inhalt;
  EXPECT_NE(inhalt.find("nahe Max/2"), std::string::npos);
  EXPECT_NE(inhalt.find("Kontrollwaage KW-3"), std::string::npos);
}

// A statement switched off in the menu "Bericht" is kept in the report file and left out of the
// document; the other stays.
TEST_F(Bericht, AussageImMenueAusgeschaltet) {
  WaehleMenue(F(), *Z().pruefung.Menu_Pruefung, *B().Menu_Pruefbericht);
  ASSERT_NE(B().Fenster(), nullptr);
  TippeReihe("500", {"500", "500.5", "499.5"});
  ASSERT_TRUE(B().ReiheHinzufuegen("nahe Max/2"));
  ASSERT_TRUE(Fenster().Menu_AussageAuszuege->Checked());
  WaehleMenue(Fenster(), *Fenster().Menu_Bericht, *Fenster().Menu_AussageAuszuege);
  EXPECT_FALSE(Fenster().Menu_AussageAuszuege->Checked());
  EXPECT_TRUE(B().Geaendert());
  QTemporaryDir ordner;
  const std::string pfad = ordner.filePath("bericht.pruefbericht").toStdString();
  ASSERT_TRUE(B().Speichern(pfad));
  QFile datei(QString::fromStdString(pfad));
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const std::string inhalt = datei.readAll().toStdString();
  EXPECT_NE(inhalt.find("Aussage Auszüge: nein\n"), std::string::npos) << inhalt;
  const std::string pdf = ordner.filePath("bericht.pdf").toStdString();
  ASSERT_TRUE(B().AlsPdfSpeichern(pdf));
  QProcess text;
  text.start("pdftotext", {QString::fromStdString(pdf), "-"});
  ASSERT_TRUE(text.waitForFinished());
  const std::string dokument = QString::fromUtf8(text.readAllStandardOutput()).simplified().toStdString();
  EXPECT_NE(dokument.find(kAussageGegenstand), std::string::npos) << dokument;
  EXPECT_EQ(dokument.find("auszugsweise"), std::string::npos) << dokument;
}

// The number offered goes on from the last one the lab gave, within the year.
TEST(Berichtsnummer, FolgtDerLetztenImJahr) {
  EXPECT_EQ(NaechsteBerichtsnummer("", 2027), "2027-0001");
  EXPECT_EQ(NaechsteBerichtsnummer("2027-0041", 2027), "2027-0042");
  EXPECT_EQ(NaechsteBerichtsnummer("2027-9999", 2027), "2027-10000");
  EXPECT_EQ(NaechsteBerichtsnummer("2026-0117", 2027), "2027-0001");
  EXPECT_EQ(NaechsteBerichtsnummer("2027-A7", 2027), "2027-0001");
}

// "Bericht > Berichtsnummer…" offers the next number; taken, it stands in the report and on every
// page, and the next report is offered the one after.
TEST_F(Bericht, NummerAusDemMenueAufJederSeite) {
  TSettings().WriteString("Bericht/Letzte Nummer", "2027-0041");
  WaehleMenue(F(), *Z().pruefung.Menu_Pruefung, *B().Menu_Pruefbericht);
  ASSERT_NE(B().Fenster(), nullptr);
  TippeReihe("500", {"500", "500.5", "499.5"});
  ASSERT_TRUE(B().ReiheHinzufuegen("nahe Max/2"));
  QString angeboten;
  QTimer warten;
  warten.setInterval(5);
  QObject::connect(&warten, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->objectName() != "Dialog_Berichtsnummer") return;
    warten.stop();
    auto* feld = dialog->findChild<QLineEdit*>("Edit_Berichtsnummer");
    angeboten = feld->text();
    QTest::keyClick(feld, Qt::Key_Return);
  });
  warten.start();
  WaehleMenue(Fenster(), *Fenster().Menu_Bericht, *Fenster().Menu_Nummer);
  const std::time_t jetzt = std::time(nullptr);
  const std::string erwartet = NaechsteBerichtsnummer("2027-0041", std::localtime(&jetzt)->tm_year + 1900);
  EXPECT_EQ(angeboten.toStdString(), erwartet);
  EXPECT_EQ(TSettings().ReadString("Bericht/Letzte Nummer"), erwartet);

  QTemporaryDir ordner;
  ASSERT_TRUE(B().Speichern(ordner.filePath("bericht.pruefbericht").toStdString()));
  const std::string pdf = ordner.filePath("bericht.pdf").toStdString();
  ASSERT_TRUE(B().AlsPdfSpeichern(pdf));
  QProcess text;
  text.start("pdftotext", {QString::fromStdString(pdf), "-"});
  ASSERT_TRUE(text.waitForFinished());
  const QStringList seiten =
      QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(seiten.size(), 2);
  for (const QString& seite : seiten)
    EXPECT_TRUE(seite.contains(QString::fromStdString("Bericht Nr. " + erwartet + " · Seite"))) << seite.toStdString();
}

// A character of the identification that the document shows as an empty box is named once the PDF
// is saved.
TEST_F(Bericht, PdfNenntZeichenOhneSchrift) {
  Z().dokument.Zustand().Kennung.ort = "Halle \u0378";
  TippeReihe("500", {"500", "500.5", "499.5"});
  ASSERT_TRUE(B().ReiheHinzufuegen("nahe Max/2"));
  QTemporaryDir ordner;
  ASSERT_TRUE(B().Speichern(ordner.filePath("bericht.pruefbericht").toStdString()));
  dialoge.Antworte("OK");
  ASSERT_TRUE(B().AlsPdfSpeichern(ordner.filePath("bericht.pdf").toStdString()));
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  EXPECT_NE(dialoge.Gesehen()[0].text.find("„\u0378“ (U+0378)"), std::string::npos)
      << dialoge.Gesehen()[0].text;
}

// The same series, once put into a report in the window and once saved as files and put together by
// the batch program: the same evaluation, line by line, but for the fingerprint of each file.
TEST_F(Bericht, ImFensterGebautGleichDemVomStapelprogrammGebauten) {
  QTemporaryDir ordner;
  std::vector<std::string> argumente{"--bericht", ordner.filePath("stapel.pruefbericht").toStdString()};
  std::vector<std::string> dateien;
  const std::pair<const char*, std::vector<const char*>> reihen[] = {
      {"500", {"500", "500.5", "499.5", "500"}}, {"1000", {"1000", "1000.5", "999.5"}}};
  int nummer = 0;
  for (const auto& [last, werte] : reihen) {
    if (nummer > 0) {
      dialoge.Antworte("&Ja");
      Klicke(*F().Button_alleMesswLoe);
    }
    Ueberschreibe(*F().Edit_Last, last);
    for (const char* wert : werte) {
      Ueberschreibe(*F().Edit_Messw, wert);
      Klicke(*F().Button_uebern);
    }
    const std::string punkt = "Punkt " + std::to_string(++nummer);
    ASSERT_TRUE(B().ReiheHinzufuegen(punkt));
    dateien.push_back(ordner.filePath(QString::fromStdString(punkt + ".messreihe")).toStdString());
    ASSERT_TRUE(Z().dokument.Speichern(dateien.back()));
    argumente.insert(argumente.end(), {"--pruefpunkt", punkt});
  }
  argumente.insert(argumente.end(), dateien.begin(), dateien.end());
  const std::string fenster = ordner.filePath("fenster.pruefbericht").toStdString();
  ASSERT_TRUE(B().Speichern(fenster));

  const Lauf stapel = Ausfuehren(MESSREIHE_AUSWERTEN, argumente);
  const Lauf ausFenster = Ausfuehren(MESSREIHE_AUSWERTEN, {fenster});
  ASSERT_EQ(stapel.status, 0) << stapel.fehler;
  ASSERT_EQ(ausFenster.status, 0) << ausFenster.fehler;
  const auto ohnePruefsumme = [](const std::string& text) { return text.substr(0, text.rfind("Prüfsumme: ")); };
  EXPECT_EQ(ohnePruefsumme(ausFenster.aus), ohnePruefsumme(stapel.aus));
  EXPECT_NE(ausFenster.aus.find("Prüfpunkt: Punkt 2"), std::string::npos) << ausFenster.aus;
}

// The protocol of a series names its file by the fingerprint while the series stands as saved there.
TEST_F(Bericht, ProtokollTraegtDiePruefsummeDerGespeichertenReihe) {
  TippeReihe("500", {"500", "500.5"});
  const auto pruefsumme = [&] {
    ProtokollDaten daten;
    F().ProtokollErgaenzen(daten);
    return daten.pruefsumme;
  };
  EXPECT_EQ(pruefsumme(), "");  // saved nowhere
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath("reihe.messreihe");
  ASSERT_TRUE(Z().dokument.Speichern(pfad.toStdString()));
  QFile datei(pfad);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  EXPECT_EQ(pruefsumme(),
            QCryptographicHash::hash(datei.readAll(), QCryptographicHash::Sha256).toHex().left(16).toStdString());
  TippeReihe("500", {"499.5"});
  EXPECT_EQ(pruefsumme(), "");  // changed since
}

TEST_F(Bericht, GeaenderterBerichtFragtVorNeu) {
  TippeReihe("500", {"500"});
  ASSERT_TRUE(B().ReiheHinzufuegen("nahe Max/2"));
  dialoge.Antworte("&Nein");
  EXPECT_FALSE(B().Neu());
  EXPECT_EQ(B().Bericht().punkte.size(), 1u);
}

}  // namespace
