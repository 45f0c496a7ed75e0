// Each addition on its own: a bare main window with just that one attached, driven as the operator
// does. What each needs of the window are its controls and seams; none needs another addition.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Dialoge.h"
#include "Dynamisch/Archiv/Archivanbindung.h"
#include "Dynamisch/Bericht/Pruefberichte.h"
#include "Dynamisch/Datei/Reihendokument.h"
#include "Dynamisch/Eingabe/Barrierefreiheit.h"
#include "Dynamisch/Eingabe/Bearbeitung.h"
#include "Dynamisch/Eingabe/Hinweise.h"
#include "Dynamisch/Eingabe/Tastaturfluss.h"
#include "Dynamisch/Hauptfenster/Leistenhinweise.h"
#include "Dynamisch/Pruefung/Klassenpruefung.h"
#include "Dynamisch/Waage/Waagenanbindung.h"
#include "Eingabe.h"
#include "archiv/Archivwahl.h"
#include "waage/Pty.h"

namespace {

// The window alone, shown as at start, set up for values: maximum capacity 2000 g, one decimal.
class Allein : public ::testing::Test {
 protected:
  void SetUp() override {
    F().Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F().Widget()));
    Ueberschreibe(*F().Edit_maxLast, "2000");
    KlickePfeil(*F().UpDown_NkStellen, +1);
  }
  TForm_Haupt& F() { return *fenster_; }
  void Uebernimm(const char* wert) {
    Ueberschreibe(*F().Edit_Messw, wert);
    Klicke(*F().Button_uebern);
  }

  Dialoge dialoge;

 private:
  std::unique_ptr<TForm_Haupt> fenster_ = std::make_unique<TForm_Haupt>();
};

TEST_F(Allein, OhneZusaetzeHatDasFensterKeinMenueUndNimmtWerteUeber) {
  EXPECT_EQ(F().Menu(), nullptr);
  Uebernimm("999.5");
  EXPECT_EQ(F().ListBox_Messr->Count(), 1);
  EXPECT_EQ(F().Werte().Anzahl(), 1u);
}

TEST_F(Allein, BearbeitungNimmtDieUebernahmeZurueck) {
  auto& bearbeitung = F().Anhaengen<Bearbeitung>();
  Uebernimm("999.5");
  Uebernimm("1000.5");
  WaehleMenue(F(), *bearbeitung.Menu_Bearbeiten, *bearbeitung.Menu_Rueckgaengig);
  EXPECT_EQ(F().ListBox_Messr->Items(), (std::vector<std::string>{"     999.5 g           -0.5 g"}));
  EXPECT_EQ(F().Label_ZahlWaegZ->Caption(), "1");
  WaehleMenue(F(), *bearbeitung.Menu_Bearbeiten, *bearbeitung.Menu_Wiederholen);
  EXPECT_EQ(F().ListBox_Messr->Count(), 2);
  bearbeitung.VerlaufLeeren();
  EXPECT_FALSE(bearbeitung.Menu_Rueckgaengig->Enabled());
}

TEST_F(Allein, TastaturflussUebernimmtMitReturnUndHaeltDenFokusAufWunsch) {
  auto& tastatur = F().Anhaengen<Tastaturfluss>();
  Ueberschreibe(*F().Edit_Messw, "999.5");
  Taste(*F().Edit_Messw, Qt::Key_Return);
  EXPECT_EQ(F().ListBox_Messr->Count(), 1);
  EXPECT_EQ(F().ActiveControl(), F().Edit_Messw);
  EXPECT_TRUE(F().Edit_Messw->Widget()->property("selectedText").toString().size() > 0);

  F().Edit_Last->SetFocus();
  tastatur.OhneFokuswechsel([&] { F().Button_uebern->Click(); });
  EXPECT_EQ(F().ListBox_Messr->Count(), 2);
  EXPECT_EQ(F().ActiveControl(), F().Edit_Last);
}

TEST_F(Allein, HinweiseBegruendenEinFuchsiafarbenesFeld) {
  auto& hinweise = F().Anhaengen<Hinweise>();
  Ueberschreibe(*F().Edit_Messw, "1,5");
  EXPECT_EQ(F().Edit_Messw->Hint(), "Dezimalpunkt statt Komma verwenden");
  // Coloured without typing, as a series put back does it.
  F().Edit_Last->SetColor(clFuchsia);
  hinweise.Auffrischen();
  EXPECT_EQ(F().Edit_Last->Hint(), "Zahl größer oder gleich 0 erwartet");
}

TEST_F(Allein, BarrierefreiheitBenenntFelderNachIhrenBeschriftungen) {
  F().Anhaengen<Barrierefreiheit>();
  EXPECT_EQ(F().Edit_maxLast->Widget()->accessibleName().toStdString(), "Höhstlast");
  EXPECT_EQ(F().Label_MittelwertZ->Widget()->accessibleName().toStdString(), "Mittelwert");
}

TEST_F(Allein, WaagenanbindungTraegtWerteDerWaageEin) {
  auto& waage = F().Anhaengen<Waagenanbindung>(F().Anhaengen<Leistenhinweise>());
  Pty pty;
  waage.Einstellungen = Waageneinstellungen{};
  waage.Einstellungen.geraet = pty.Geraet();
  ASSERT_TRUE(waage.Verbinden());
  pty.Sende("+    997.00 g\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return F().ListBox_Messr->Count() == 1; }, 5000));
  EXPECT_EQ(F().ListBox_Messr->Item(0), "     997.0 g           -3.0 g");
  // A value in another unit is said, not taken over.
  dialoge.Antworte("OK");
  pty.Sende("+    998.00 kg\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoge.Gesehen().empty(); }, 5000));
  EXPECT_EQ(F().ListBox_Messr->Count(), 1);
  waage.Trennen();
}

TEST_F(Allein, KlassenpruefungUrteiltUeberDieReihe) {
  auto& pruefung = F().Anhaengen<Klassenpruefung>();
  pruefung.Einstellungen = {
      .klasse = "XIII(1)", .eichwert = "0.5", .pruefart = Pruefart::erst, .mindestzahl = "2"};
  pruefung.FensterZeigen();
  ASSERT_NE(pruefung.Fenster(), nullptr);
  const std::string vorher = pruefung.Fenster()->Label_Gesamt->Caption();
  Uebernimm("999.5");
  Uebernimm("1000.5");
  // Followed after the event, without being asked.
  EXPECT_NE(pruefung.Fenster()->Label_Gesamt->Caption(), vorher);
  EXPECT_EQ(pruefung.Fenster()->Label_Gesamt->Caption(), "Prüfergebnis: bestanden");
  pruefung.Fenster()->Close();
}

TEST_F(Allein, ReihendokumentSpeichertOeffnetUndSichert) {
  auto& dokument = F().Anhaengen<Reihendokument>();
  EXPECT_TRUE(std::filesystem::exists(dokument.Sicherungsdatei()));
  Uebernimm("999.5");
  Uebernimm("1000.5");
  dokument.Zustand().Kennung.seriennummer = "SN 4711";
  QTemporaryDir ordner;
  const std::string pfad = ordner.filePath("reihe.messreihe").toStdString();
  ASSERT_TRUE(dokument.Speichern(pfad));

  ASSERT_TRUE(dokument.NeueMessreihe());  // saved: no question
  EXPECT_EQ(F().ListBox_Messr->Count(), 0);
  EXPECT_EQ(dokument.Zustand().Kennung.seriennummer, "");
  ASSERT_TRUE(dokument.Oeffnen(pfad));
  EXPECT_EQ(F().ListBox_Messr->Count(), 2);
  EXPECT_EQ(F().Label_ZahlWaegZ->Caption(), "2");
  EXPECT_EQ(dokument.Zustand().Kennung.seriennummer, "SN 4711");
  EXPECT_EQ(dokument.Dateiname(), pfad);
  EXPECT_TRUE(dialoge.Gesehen().empty());
}

TEST_F(Allein, PruefberichteNehmenAufWasManIhnenGibt) {
  // Its menu entry goes where it is told, here into a menu of the test's own.
  TMenuItem* menue = Menueleiste(F())->Items()->Add("Menu_Test", "Test");
  auto& berichte = F().Anhaengen<Pruefberichte>(*menue);
  EXPECT_EQ(menue->Items(0), berichte.Menu_Pruefbericht);
  EXPECT_FALSE(berichte.ReiheHinzufuegen("nahe Min"));  // no series handed to it yet

  Reihendatei reihe;
  reihe.kopf = {{"Einheit", "g"}, {"Nachkommastellen", "1"}, {"Höhstlast", "2000"}, {"Last", "1000"},
                {"Seriennummer", "4711"}};
  reihe.eintraege = {"     999.5 g           -0.5 g", "    1000.5 g            0.5 g"};
  berichte.AktuelleReihe = [&reihe] { return reihe; };
  ASSERT_TRUE(berichte.ReiheHinzufuegen("nahe Min"));
  EXPECT_EQ(berichte.Bericht().kennung.seriennummer, "4711");
  berichte.FensterZeigen();
  EXPECT_EQ(berichte.Fenster()->Grid_Reihen->Cell(2, 0), "2");
  EXPECT_EQ(berichte.Fenster()->Label_Gesamt->Caption(), "Gesamturteil: keine Prüfung");  // no class
  EXPECT_FALSE(berichte.ZumHauptfenster(0));  // nowhere to put it
  berichte.Fenster()->Close();
}

// A lasting trouble goes before passing news, on every bar handed over, and the news shows again
// once the trouble is over.
TEST_F(Allein, LeistenhinweiseZeigenDenWichtigsten) {
  using A = Leistenhinweise::Absender;
  auto& hinweise = F().Anhaengen<Leistenhinweise>();
  TForm zweites;
  TMainMenu* zweiteLeiste = zweites.CreateMainMenu("MainMenu_Zweites");
  hinweise.Setzen(A::archiv, "Archiv: alles abgelegt", "archiviert");
  hinweise.LeisteHinzufuegen(zweiteLeiste);
  EXPECT_EQ(zweiteLeiste->Hinweis(), "Archiv: alles abgelegt");
  hinweise.Setzen(A::sicherung, "Sicherung gestört – nicht gespeichert", "kein Platz");
  hinweise.Setzen(A::archiv, "Archiv: 1 Datensatz wartet");
  for (TMainMenu* leiste : {F().Menu(), zweiteLeiste}) {
    EXPECT_EQ(leiste->Hinweis(), "Sicherung gestört – nicht gespeichert");
    EXPECT_EQ(leiste->HinweisErklaerung(), "kein Platz");
  }
  hinweise.Setzen(A::sicherung, "");
  EXPECT_EQ(F().Menu()->Hinweis(), "Archiv: 1 Datensatz wartet");
  EXPECT_EQ(F().Menu()->HinweisErklaerung(), "");
  hinweise.Setzen(A::archiv, "");
  EXPECT_EQ(zweiteLeiste->Hinweis(), "");
}

TEST_F(Allein, ArchivanbindungLegtAbWasManIhrAlsGespeichertMeldet) {
  QTemporaryDir ordner;
  const std::string archivdatei = ordner.filePath("archiv.sqlite").toStdString();
  qputenv(kArchivVariable, QByteArray::fromStdString(archivdatei));
  // Its entries go after the one it is given, here in a menu of the test's own.
  TMenuItem* menue = Menueleiste(F())->Items()->Add("Menu_Test", "Test");
  TMenuItem* davor = menue->Add("Menu_Davor", "Davor");
  auto& archiv = F().Anhaengen<Archivanbindung>(F().Anhaengen<Leistenhinweise>(), *menue, *davor);
  ASSERT_EQ(menue->Count(), 5);
  EXPECT_EQ(menue->Items(2), archiv.Menu_Archivieren);
  EXPECT_TRUE(archiv.BeimSpeichern());
  WaehleMenue(F(), *menue, *archiv.Menu_Archivieren);  // no file handed to it: nothing to do
  EXPECT_EQ(archiv.Offen(), 0);

  Reihendatei reihe;
  reihe.kopf = {{"Einheit", "g"}, {"Nachkommastellen", "1"},     {"Höhstlast", "2000"},
                {"Last", "1000"}, {"statische Anzeige", "1000"}, {"Seriennummer", "4711"}};
  reihe.eintraege = {"     999.5 g           -0.5 g", "    1000.5 g            0.5 g"};
  const std::string pfad = ordner.filePath("waage.messreihe").toStdString();
  std::ofstream(pfad, std::ios::binary) << ReihendateiText(reihe);
  archiv.Gespeichert(pfad);
  ASSERT_TRUE(QTest::qWaitFor([&] { return archiv.Offen() == 0; }, 30000));
  EXPECT_EQ(F().Menu()->Hinweis(), "Archiv: alles abgelegt");
  EXPECT_EQ(F().Menu()->HinweisErklaerung(), "„waage.messreihe“ ist archiviert.");
  EXPECT_TRUE(std::filesystem::exists(archivdatei));
  qunsetenv(kArchivVariable);
}

}  // namespace
