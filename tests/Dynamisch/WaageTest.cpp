// The window with an instrument on a pseudo-terminal: each mode of sending, values that must not be
// taken over, the messages about them, a pulled device and reconnecting.

#include <QTest>
#include <fstream>
#include <iterator>
#include <string>

#include "FensterTest.h"
#include "messreihe/Reihenjournal.h"
#include "waage/Pty.h"

namespace {

class WaageImFenster : public FensterTest {
 protected:
  void SetUp() override {
    FensterTest::SetUp();
    Ueberschreibe(*F().Edit_maxLast, "2000");
    KlickePfeil(*F().UpDown_NkStellen, +1);
    ASSERT_TRUE(F().Edit_Messw->Visible());
    Z().waage.Einstellungen = Waageneinstellungen{};
    Z().waage.Einstellungen.geraet = pty.Geraet();
  }
  void TearDown() override {
    Z().waage.Trennen();
    FensterTest::TearDown();
  }
  void Verbinde(Sendeart art) {
    Z().waage.Einstellungen.sendeart = art;
    ASSERT_TRUE(Z().waage.Verbinden());
  }
  bool WarteAufZeilen(int n) {
    return QTest::qWaitFor([&] { return F().ListBox_Messr->Count() >= n; }, 5000);
  }
  // Lets the link deliver what was sent, when nothing visible is to come of it.
  static void Abwarten() { QTest::qWait(150); }

  Pty pty;
};

TEST_F(WaageImFenster, DrucktasteUebernimmtJedeZeile) {
  Verbinde(Sendeart::druckTaste);
  pty.Sende("+    997.00 g\r\n");
  pty.Sende("S S     1000,5 g\r\n");
  pty.Sende("ST,GS,+ 1002 g\r\n");
  ASSERT_TRUE(WarteAufZeilen(3));
  EXPECT_EQ(F().ListBox_Messr->Items(),
            (std::vector<std::string>{"     997.0 g           -3.0 g", "    1000.5 g            0.5 g",
                                      "    1002.0 g            2.0 g"}));
  EXPECT_EQ(F().Label_ZahlWaegZ->Caption(), "3");
  // Taken over like typed values, they are in the journal that outlives a killed window.
  std::ifstream journal(Z().dokument.Sicherungsdatei(), std::ios::binary);
  const std::string inhalt{std::istreambuf_iterator<char>(journal), {}};
  const auto stand = JournalLesen(inhalt);
  ASSERT_TRUE(stand.has_value());
  EXPECT_EQ(stand->reihe.eintraege, F().ListBox_Messr->Items());
}

TEST_F(WaageImFenster, FortlaufendFuelltNurDasFeld) {
  Verbinde(Sendeart::fortlaufend);
  pty.Sende("+ 998.0 g\r\n+ 998.5 g\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return F().Edit_Messw->Text() == "998.5"; }, 5000));
  Abwarten();
  EXPECT_EQ(F().ListBox_Messr->Count(), 0);
  Klicke(*F().Button_uebern);
  EXPECT_EQ(F().ListBox_Messr->Items(), std::vector<std::string>{"     998.5 g           -1.5 g"});
}

TEST_F(WaageImFenster, AnfrageBeimUebernehmenUndDieAntwortGiltAlsUebernahme) {
  Z().waage.Einstellungen.anfrage = "SI\r\n";
  Verbinde(Sendeart::aufAnfrage);
  Klicke(*F().Button_uebern);
  std::string gesendet;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (gesendet += pty.Empfangen()) == "SI\r\n"; }, 5000)) << gesendet;
  EXPECT_EQ(F().ListBox_Messr->Count(), 0);
  pty.Sende("S S     1001.0 g\r\n");
  ASSERT_TRUE(WarteAufZeilen(1));
  EXPECT_EQ(F().ListBox_Messr->Items(), std::vector<std::string>{"    1001.0 g            1.0 g"});
  Abwarten();
  EXPECT_EQ(pty.Empfangen(), "");  // the answer's take-over asks nothing more
}

TEST_F(WaageImFenster, GetrenntUebernimmtDerKnopfWieImmer) {
  Verbinde(Sendeart::aufAnfrage);
  Z().waage.Trennen();
  Klicke(*F().Button_uebern);
  EXPECT_EQ(F().ListBox_Messr->Count(), 1);
}

TEST_F(WaageImFenster, AndereEinheitWirdEinmalGemeldetUndNichtUebernommen) {
  Verbinde(Sendeart::druckTaste);
  dialoge.Antworte("OK");
  pty.Sende("+ 1.5 kg\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoge.Gesehen().empty(); }, 5000));
  pty.Sende("+ 1.6 kg\r\n");
  Abwarten();
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  EXPECT_EQ(dialoge.Gesehen()[0].titel, "Warnung");
  EXPECT_EQ(dialoge.Gesehen()[0].text,
            "Die Waage sendet in „kg“, eingestellt ist „g“: Messwert nicht übernommen.");
  EXPECT_EQ(F().ListBox_Messr->Count(), 0);
  EXPECT_EQ(F().Edit_Messw->Text(), "    1000.0");
}

// Each line as an operator would have typed it: the field's rules decide.
TEST_F(WaageImFenster, UnruhigeUndUngueltigeWerteWerdenNichtUebernommen) {
  Verbinde(Sendeart::druckTaste);
  pty.Sende("US,GS,+ 5 g\r\nS D     6 g\r\n");
  Abwarten();
  EXPECT_EQ(F().Edit_Messw->Text(), "    1000.0");
  pty.Sende("-      3.0 g\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return F().Edit_Messw->Text() == "-3.0"; }, 5000));
  EXPECT_EQ(F().Edit_Messw->Color(), clFuchsia);
  EXPECT_FALSE(F().Button_uebern->Visible());
  EXPECT_EQ(F().ListBox_Messr->Count(), 0);
  EXPECT_TRUE(dialoge.Gesehen().empty());
}

TEST_F(WaageImFenster, GezogenesGeraetWirdGemeldetDasFensterBleibtBedienbarNeuVerbindenGeht) {
  Verbinde(Sendeart::druckTaste);
  dialoge.Antworte("OK");
  pty.Ziehen();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoge.Gesehen().empty(); }, 5000));
  EXPECT_EQ(dialoge.Gesehen()[0].text,
            "Die Verbindung zur Waage an „" + pty.Geraet() +
                "“ ist unterbrochen: das Gerät wurde entfernt oder antwortet nicht mehr.");
  EXPECT_FALSE(Z().waage.Verbunden());

  Ueberschreibe(*F().Edit_Messw, "999");
  Klicke(*F().Button_uebern);
  EXPECT_EQ(F().ListBox_Messr->Count(), 1);

  Pty neu;
  Z().waage.Einstellungen.geraet = neu.Geraet();
  WaehleMenue(F(), *Z().waage.Menu_Waage, *Z().waage.Menu_WaageVerbinden);
  ASSERT_TRUE(Z().waage.Verbunden());
  neu.Sende("+ 1001.0 g\r\n");
  ASSERT_TRUE(WarteAufZeilen(2));
}

TEST_F(WaageImFenster, GeraetDasEsNichtGibtWirdGemeldet) {
  Z().waage.Einstellungen.geraet = "/dev/gibt-es-nicht";
  dialoge.Antworte("OK");
  EXPECT_FALSE(Z().waage.Verbinden());
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  EXPECT_EQ(dialoge.Gesehen()[0].text,
            "Die Waage an „/dev/gibt-es-nicht“ ist nicht zu finden: das Gerät gibt es nicht.");
}

TEST_F(WaageImFenster, FlutWirdGedrosseltUndMitDerZahlDerVerworfenenGemeldet) {
  Verbinde(Sendeart::druckTaste);
  dialoge.Antworte("OK");
  dialoge.Antworte("OK");
  std::string flut;
  for (int i = 0; i < 2000; ++i) flut += "+ 1000.0 g\r\n";
  pty.Sende(flut);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialoge.Gesehen().size() == 2; }, 10000));
  Abwarten();
  const int genommen = F().ListBox_Messr->Count();
  EXPECT_LE(genommen, kZeilenJeSekunde + 5);
  EXPECT_EQ(dialoge.Gesehen()[1].text, "Die Flut von Zeilen der Waage ist vorbei: " + std::to_string(2000 - genommen) +
                                           " Zeilen wurden verworfen.");
}

// Lines sent while one of the link's messages is open are taken over in order once it is closed.
struct Meldungsfall {
  const char* name;
  std::string ausloeser;                     // the line that opens the first message
  std::vector<std::string> waehrendOffen;    // sent while it is open
  std::size_t meldungen;                     // boxes in all
  std::vector<std::string> uebernommen;      // the values in the list, in order
};

void PrintTo(const Meldungsfall& f, std::ostream* os) { *os << f.name; }

class WaageWaehrendEinerMeldung : public WaageImFenster, public testing::WithParamInterface<Meldungsfall> {};

TEST_P(WaageWaehrendEinerMeldung, KeinGuterWertGehtVerloren) {
  const Meldungsfall& f = GetParam();
  Verbinde(Sendeart::druckTaste);
  dialoge.Antworte("OK", [&] {
    for (const std::string& zeile : f.waehrendOffen) pty.Sende(zeile + "\r\n");
    Abwarten();
    EXPECT_EQ(F().ListBox_Messr->Count(), 0);  // nothing taken over unseen
  });
  for (std::size_t i = 1; i < f.meldungen; ++i) dialoge.Antworte("OK");
  pty.Sende(f.ausloeser + "\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return F().ListBox_Messr->Count() >= int(f.uebernommen.size()); }, 10000))
      << F().ListBox_Messr->Count();
  Abwarten();
  std::vector<std::string> werte;
  for (std::string_view zeile : F().ListBox_Messr->Items()) werte.emplace_back(zeile.substr(0, 10));
  EXPECT_EQ(werte, f.uebernommen);
  EXPECT_EQ(dialoge.Gesehen().size(), f.meldungen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WaageWaehrendEinerMeldung,
    testing::Values(
        Meldungsfall{"FuenfNachEinerFalschenEinheit",
                     "+ 1.5 kg",
                     {"+ 1001.0 g", "+ 1002.0 g", "+ 1003.0 g", "+ 1004.0 g", "+ 1005.0 g"},
                     1,
                     {"    1001.0", "    1002.0", "    1003.0", "    1004.0", "    1005.0"}},
        // A control byte opens the first box; an unreadable line and a wrong unit among ten good ones
        // open two more, each after the one before.
        Meldungsfall{"ZehnGuteUnterDreiSchlechten",
                     "+ 99\x01 g",
                     {"+ 1001.0 g", "+ 1002.0 g", "+ 1003.0 g", "+ 5.0 kg", "+ 1004.0 g", "+ 1005.0 g", "+ 1006.0 g",
                      "+ 1007.0 g", "ES", "+ 1008.0 g", "+ 1009.0 g", "+ 1010.0 g"},
                     3,
                     {"    1001.0", "    1002.0", "    1003.0", "    1004.0", "    1005.0", "    1006.0", "    1007.0",
                      "    1008.0", "    1009.0", "    1010.0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaageImFenster, AufAnfrageNurDieErsteAntwortAufEineOffeneAnfrage) {
  Z().waage.Einstellungen.anfrage = "SI\r\n";
  Verbinde(Sendeart::aufAnfrage);
  const std::string ohneAnfrage =
      "Die Waage sendet ohne Anfrage: solche Zeilen werden nicht übernommen. Einen Messwert fragt „übernehmen“ an.";
  dialoge.Antworte("OK");
  for (int i = 0; i < 6; ++i) pty.Sende("+ 100" + std::to_string(i) + ".0 g\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoge.Gesehen().empty(); }, 5000));
  Abwarten();
  EXPECT_EQ(F().ListBox_Messr->Count(), 0);
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);  // said once
  EXPECT_EQ(dialoge.Gesehen()[0].text, ohneAnfrage);

  // One click, two answers: the first is taken over, the second is not.
  dialoge.Antworte("OK");
  Klicke(*F().Button_uebern);
  pty.Sende("S S     1011.0 g\r\nS S     1012.0 g\r\n");
  ASSERT_TRUE(WarteAufZeilen(1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialoge.Gesehen().size() == 2; }, 5000));
  Abwarten();
  EXPECT_EQ(F().ListBox_Messr->Items(), std::vector<std::string>{"    1011.0 g           11.0 g"});
  EXPECT_EQ(dialoge.Gesehen()[1].text, ohneAnfrage);
}

// Typing into another field while a value arrives: the keys stay in that field.
TEST_F(WaageImFenster, WertDerWaageNimmtDemBedienerDenFokusNicht) {
  Verbinde(Sendeart::druckTaste);
  ASSERT_TRUE(Aktiviere(F()));
  Klicke(*F().Edit_maxLast);
  Taste(*F().Edit_maxLast, Qt::Key_End);
  Taste(*F().Edit_maxLast, Qt::Key_Backspace);  // "2000.0" becomes "2000."
  pty.Sende("+ 1001.0 g\r\n");
  ASSERT_TRUE(WarteAufZeilen(1));
  TasteAmFokus(Qt::Key_5);
  EXPECT_EQ(F().ActiveControl(), F().Edit_maxLast);
  EXPECT_EQ(F().Edit_maxLast->Text(), "    2000.5");
  EXPECT_EQ(F().ListBox_Messr->Count(), 1);
}

TEST_F(WaageImFenster, VerbindenIstWaehrendDerVerbindungGesperrt) {
  Verbinde(Sendeart::druckTaste);
  WaehleMenue(F(), *Z().waage.Menu_Waage, *Z().waage.Menu_WaageVerbinden);  // disabled: the menu closes
  EXPECT_FALSE(Z().waage.Menu_WaageVerbinden->Enabled());
  EXPECT_TRUE(Z().waage.Menu_WaageTrennen->Enabled());
  Z().waage.Trennen();
  WaehleMenue(F(), *Z().waage.Menu_Waage, *Z().waage.Menu_WaageTrennen);
  EXPECT_TRUE(Z().waage.Menu_WaageVerbinden->Enabled());
}

}  // namespace

class WaageOhneReihe : public FensterTest {};

TEST_F(WaageOhneReihe, OhneSichtbaresMessfeldKeinWert) {
  Pty pty;
  Z().waage.Einstellungen = Waageneinstellungen{};
  Z().waage.Einstellungen.geraet = pty.Geraet();
  ASSERT_TRUE(Z().waage.Verbinden());
  dialoge.Antworte("OK");
  pty.Sende("+ 5 g\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoge.Gesehen().empty(); }, 5000));
  EXPECT_EQ(dialoge.Gesehen()[0].text,
            "Messwert der Waage nicht übernommen: erst Höchstlast und Last eingeben.");
  EXPECT_EQ(F().ListBox_Messr->Count(), 0);
  Z().waage.Trennen();
}
