// The dialog "Waage…" from the menu: settings taken over and remembered, connecting and disconnecting
// in it, and texts it refuses.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <functional>

#include "FensterTest.h"
#include "dateien/Benutzerordner.h"
#include "waage/Pty.h"
#include "waage/WaagenSpeicher.h"

namespace {

class WaagenDialog : public FensterTest {
 protected:
  void SetUp() override {
    FensterTest::SetUp();
    Z().waage.Einstellungen = Waageneinstellungen{};
  }
  void TearDown() override {
    Z().waage.Trennen();
    FensterTest::TearDown();
  }

  // Opens the dialog from the menu and runs `was` in it; `was` closes it.
  void ImDialog(std::function<void(QDialog&)> was) {
    bool gelaufen = false;
    QTimer warten;
    warten.setInterval(5);
    QObject::connect(&warten, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || dialog->objectName() != "Dialog_Waage") return;
      warten.stop();
      gelaufen = true;
      was(*dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    warten.start();
    WaehleMenue(F(), *Z().waage.Menu_Waage, *Z().waage.Menu_WaageEinstellen);
    EXPECT_TRUE(gelaufen);
  }

  static void Tippe(QDialog& d, const char* name, const QString& text) {
    auto* feld = d.findChild<QLineEdit*>(name);
    if (!feld) feld = d.findChild<QComboBox*>(name)->lineEdit();
    ASSERT_NE(feld, nullptr) << name;
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Backspace);
    QTest::keyClicks(feld, text);
  }
  static void Waehle(QDialog& d, const char* name, const QString& eintrag) {
    auto* liste = d.findChild<QComboBox*>(name);
    ASSERT_NE(liste, nullptr) << name;
    const int index = liste->findText(eintrag);
    ASSERT_GE(index, 0) << eintrag.toStdString();
    liste->setCurrentIndex(index);
  }
  static void Druecke(QDialog& d, const char* name) {
    auto* knopf = d.findChild<QPushButton*>(name);
    ASSERT_NE(knopf, nullptr) << name;
    QTest::mouseClick(knopf, Qt::LeftButton);
  }
  static std::string Hinweis(QDialog& d) { return d.findChild<QLabel*>("Hinweis")->text().toStdString(); }
};

TEST_F(WaagenDialog, OkUebernimmtUndMerktDieEinstellungen) {
  ImDialog([](QDialog& d) {
    Tippe(d, "ComboBox_Geraet", "/dev/ttyUSB7");
    Tippe(d, "ComboBox_Baud", "19200");
    Waehle(d, "ComboBox_Datenbits", "7");
    Waehle(d, "ComboBox_Paritaet", "gerade");
    Waehle(d, "ComboBox_Stoppbits", "2");
    Waehle(d, "ComboBox_Zeilenende", "LF");
    Waehle(d, "ComboBox_Sendeart", "auf Anfrage beim Übernehmen");
    Tippe(d, "Edit_Anfrage", "SI\\r\\n");
    Tippe(d, "Edit_Unruhemarken", "US;S D;?");
    Waehle(d, "ComboBox_Protokoll", "Befehlssatz der Laborwaagen (S S, S D, S I, ES)");
    Tippe(d, "Edit_Antwortzeit", "0,5");
    Druecke(d, "OK");
  });
  Waageneinstellungen erwartet;
  erwartet.geraet = "/dev/ttyUSB7";
  erwartet.baud = 19200;
  erwartet.datenbits = 7;
  erwartet.paritaet = Paritaet::gerade;
  erwartet.stoppbits = 2;
  erwartet.zeilenende = Zeilenende::lf;
  erwartet.sendeart = Sendeart::aufAnfrage;
  erwartet.anfrage = "SI\r\n";
  erwartet.unruheMarken = {"US", "S D", "?"};
  erwartet.protokoll = Protokoll::befehlssatz;
  erwartet.antwortzeitMs = 500;
  EXPECT_EQ(Z().waage.Einstellungen, erwartet);
  EXPECT_EQ(WaageneinstellungenLaden(), erwartet);
  EXPECT_FALSE(Z().waage.Verbunden());
}

TEST_F(WaagenDialog, AbgelehnteTexteHaltenDenDialogOffen) {
  const Waageneinstellungen vorher = Z().waage.Einstellungen;
  ImDialog([](QDialog& d) {
    Tippe(d, "ComboBox_Geraet", "/dev/ttyUSB0");
    for (const auto& [feld, text, hinweis] :
         {std::tuple{"ComboBox_Baud", "96OO", "Baudrate: eine ganze Zahl von 1 bis 4000000 erwartet."},
          std::tuple{"ComboBox_Baud", "0", "Baudrate: eine ganze Zahl von 1 bis 4000000 erwartet."},
          std::tuple{"Edit_Anfrage", "S\\", "Anfrage: nach \\ nur r, n, t, \\ oder xNN."},
          std::tuple{"Edit_Antwortzeit", "0", "Antwortzeit: Sekunden von 0.1 bis 60 erwartet."},
          std::tuple{"Edit_Antwortzeit", "61", "Antwortzeit: Sekunden von 0.1 bis 60 erwartet."},
          std::tuple{"Edit_Antwortzeit", "3 s", "Antwortzeit: Sekunden von 0.1 bis 60 erwartet."},
          std::tuple{"ComboBox_Geraet", "",
                     "Gerät: bitte angeben, z. B. /dev/ttyUSB0 oder tcp://192.168.0.20:4001."}}) {
      Tippe(d, "ComboBox_Baud", "9600");
      Tippe(d, "Edit_Anfrage", "S\\r\\n");
      Tippe(d, "Edit_Antwortzeit", "3");
      Tippe(d, feld, text);
      Druecke(d, "OK");
      EXPECT_TRUE(d.isVisible()) << text;
      EXPECT_EQ(Hinweis(d), hinweis);
    }
    Druecke(d, "Abbrechen");
  });
  EXPECT_EQ(Z().waage.Einstellungen, vorher);
}

// Settings kept before there were protocols: the instrument is read as before, in "frei", and the
// dialog shows the default time.
TEST_F(WaagenDialog, GemerkteEinstellungenOhneProtokollSindFrei) {
  {
    QSettings s(QString::fromStdString(Einstellungsdatei()), QSettings::IniFormat);
    s.clear();
    s.setValue("Waage/Geraet", "/dev/ttyUSB3");
    s.setValue("Waage/Sendeart", "aufAnfrage");
  }
  const Waageneinstellungen e = WaageneinstellungenLaden();
  EXPECT_EQ(e.geraet, "/dev/ttyUSB3");
  EXPECT_EQ(e.sendeart, Sendeart::aufAnfrage);
  EXPECT_EQ(e.protokoll, Protokoll::frei);
  EXPECT_EQ(e.antwortzeitMs, 3000);
  Z().waage.Einstellungen = e;
  ImDialog([](QDialog& d) {
    EXPECT_EQ(d.findChild<QComboBox*>("ComboBox_Protokoll")->currentText(),
              "frei (eine Zahl mit Einheit je Zeile)");
    EXPECT_EQ(d.findChild<QLineEdit*>("Edit_Antwortzeit")->text(), "3");
  });
}

// While connected the dialog says what the instrument last said.
TEST_F(WaagenDialog, ZeigtDenZustandDerWaage) {
  Pty pty;
  Z().waage.Einstellungen.geraet = pty.Geraet();
  Z().waage.Einstellungen.protokoll = Protokoll::kommagetrennt;
  ASSERT_TRUE(Z().waage.Verbinden());
  Ueberschreibe(*F().Edit_maxLast, "2000");
  dialoge.Antworte("OK");
  pty.Sende("OL,+999999.9  g\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoge.Gesehen().empty(); }, 5000));
  ImDialog([](QDialog& d) { EXPECT_EQ(Hinweis(d), "Verbunden. Waage: Überlast."); });
  pty.Sende("ST,+01000.00  g\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return F().ListBox_Messr->Count() == 1; }, 5000));
  ImDialog([](QDialog& d) { EXPECT_EQ(Hinweis(d), "Verbunden. Waage: Stillstand."); });
}

TEST_F(WaagenDialog, VerbindenUndTrennenImDialog) {
  Pty pty;
  ImDialog([&](QDialog& d) {
    EXPECT_EQ(Hinweis(d), "Nicht verbunden.");
    Tippe(d, "ComboBox_Geraet", QString::fromStdString(pty.Geraet()));
    Druecke(d, "Button_Verbinden");
    EXPECT_EQ(Hinweis(d), "Verbunden mit „" + pty.Geraet() + "“.");
    EXPECT_TRUE(Z().waage.Verbunden());
    Druecke(d, "Button_Trennen");
    EXPECT_EQ(Hinweis(d), "Getrennt.");
    EXPECT_FALSE(Z().waage.Verbunden());
    Tippe(d, "ComboBox_Geraet", "/dev/gibt-es-nicht");
    Druecke(d, "Button_Verbinden");
    EXPECT_EQ(Hinweis(d), "Die Waage an „/dev/gibt-es-nicht“ ist nicht zu finden: das Gerät gibt es nicht.");
    Tippe(d, "ComboBox_Geraet", QString::fromStdString(pty.Geraet()));
    Druecke(d, "Button_Verbinden");
    Druecke(d, "OK");
  });
  EXPECT_TRUE(Z().waage.Verbunden());
  Ueberschreibe(*F().Edit_maxLast, "10");
  pty.Sende("+ 5 g\r\n");
  EXPECT_TRUE(QTest::qWaitFor([&] { return F().ListBox_Messr->Count() == 1; }, 5000));
}

}  // namespace
