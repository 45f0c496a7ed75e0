// The window with an instrument on a pseudo-terminal: each mode of sending, each protocol family,
// values that must not be taken over, the messages about them, requests with their answers and their
// time, a pulled device and reconnecting.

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

// An unstable value is said once; a stable one is taken as an operator would have typed it: the
// field's rules decide.
TEST_F(WaageImFenster, UnruhigeUndUngueltigeWerteWerdenNichtUebernommen) {
  Verbinde(Sendeart::druckTaste);
  dialoge.Antworte("OK");
  pty.Sende("US,GS,+ 5 g\r\nS D     6 g\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoge.Gesehen().empty(); }, 5000));
  Abwarten();
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  EXPECT_EQ(dialoge.Gesehen()[0].text,
            "Waage nicht im Stillstand – kein Messwert übernommen („US,GS,+ 5 g“).");
  EXPECT_EQ(F().Edit_Messw->Text(), "    1000.0");
  pty.Sende("-      3.0 g\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return F().Edit_Messw->Text() == "-3.0"; }, 5000));
  EXPECT_EQ(F().Edit_Messw->Color(), clFuchsia);
  EXPECT_FALSE(F().Button_uebern->Visible());
  EXPECT_EQ(F().ListBox_Messr->Count(), 0);
  EXPECT_EQ(dialoge.Gesehen().size(), 1u);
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

// A print-key session in each family: only the stable weighings enter the series, each refusal is said.
struct Familiensitzung {
  const char* name;
  Protokoll protokoll;
  std::vector<std::string> zeilen;
  std::vector<std::string> uebernommen;  // the values in the list, in order
  std::vector<std::string> meldungen;
};

void PrintTo(const Familiensitzung& f, std::ostream* os) { *os << f.name; }

class WaageInJederFamilie : public WaageImFenster, public testing::WithParamInterface<Familiensitzung> {};

TEST_P(WaageInJederFamilie, NurStabileWaegungenInDieReihe) {
  const Familiensitzung& f = GetParam();
  Z().waage.Einstellungen.protokoll = f.protokoll;
  Verbinde(Sendeart::druckTaste);
  for (std::size_t i = 0; i < f.meldungen.size(); ++i) dialoge.Antworte("OK");
  for (const std::string& zeile : f.zeilen) pty.Sende(zeile + "\r\n");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return F().ListBox_Messr->Count() >= int(f.uebernommen.size()) && dialoge.Offen() == 0; },
      10000));
  Abwarten();
  std::vector<std::string> werte, meldungen;
  for (std::string_view zeile : F().ListBox_Messr->Items()) werte.emplace_back(zeile.substr(0, 10));
  for (const GesehenerDialog& d : dialoge.Gesehen()) meldungen.push_back(d.text);
  EXPECT_EQ(werte, f.uebernommen);
  EXPECT_EQ(meldungen, f.meldungen);
}

INSTANTIATE_TEST_SUITE_P(
    Sitzungen, WaageInJederFamilie,
    testing::Values(
        Familiensitzung{"Frei",
                        Protokoll::frei,
                        {"   1000 g", "+    123.56 g", "T     +   12.00 g", "   1500", "N     +  1001.5 g"},
                        {"    1000.0", "     123.6", "    1001.5"},
                        {"Unlesbare Zeile von der Waage: „T     +   12.00 g“",
                         "Die Waage sendet keine Einheit: Messwert nicht übernommen."}},
        Familiensitzung{
            "Befehlssatz",
            Protokoll::befehlssatz,
            {"S D     100.01 g", "S S     1000.5 g", "S +", "S -", "EL", "S S     -1.5 g"},
            {"    1000.5"},
            {"Waage nicht im Stillstand – kein Messwert übernommen („S D     100.01 g“).",
             "Überlast – kein Messwert übernommen („S +“).", "Unterlast – kein Messwert übernommen („S -“).",
             "Fehler der Waage: EL – kein Messwert übernommen („EL“)."}},
        // Two presses of the print key, each a block with counter and sum around the weighing.
        Familiensitzung{
            "FesteBreiteDruckbloecke",
            Protokoll::festeBreite,
            {"n     +        1    ", "G#    +   1255.7 g  ", "*G    +   1255.7 g  ", "n     +        2    ",
             "G#    +  999.5[6] g  ", "*G    +   2255.3 g  ", "Stat     High       "},
            {"    1255.7", "     999.6"},
            {"Überlast – kein Messwert übernommen („Stat     High“)."}},
        Familiensitzung{"Kommagetrennt",
                        Protokoll::kommagetrennt,
                        {"US,+01000.00  g", "ST,+01000.00  g", "ST,TR,+0002.00  g", "QT,+00001234 PC",
                         "ST;+01001,25;  g"},
                        {"    1000.0", "    1001.3"},
                        {"Waage nicht im Stillstand – kein Messwert übernommen („US,+01000.00  g“).",
                         "Tara-Wert, kein Messwert – kein Messwert übernommen („ST,TR,+0002.00  g“).",
                         "Zeile ohne Messwert – kein Messwert übernommen („QT,+00001234 PC“)."}}),
    [](const auto& info) { return std::string(info.param.name); });

// Request mode: the button is disabled while the request is open; an answer that is not a value is
// said, an unanswered request too, and the next click asks again.
TEST_F(WaageImFenster, AnfrageOhneAntwortUnruhigeAntwortDannStabile) {
  Z().waage.Einstellungen.protokoll = Protokoll::befehlssatz;
  Z().waage.Einstellungen.antwortzeitMs = 300;
  Verbinde(Sendeart::aufAnfrage);
  const std::string hinweis = F().Button_uebern->Hint();
  dialoge.Antworte("OK", [&] { EXPECT_TRUE(F().Button_uebern->Enabled()); });
  Klicke(*F().Button_uebern);
  EXPECT_FALSE(F().Button_uebern->Enabled());
  EXPECT_EQ(F().Button_uebern->Hint(), "Die Anfrage an die Waage läuft; ihre Antwort wird übernommen.");
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialoge.Gesehen().size() == 1; }, 5000));
  EXPECT_EQ(dialoge.Gesehen()[0].text, "Die Waage hat nicht geantwortet.");
  EXPECT_TRUE(F().Button_uebern->Enabled());
  EXPECT_EQ(F().Button_uebern->Hint(), hinweis);
  EXPECT_EQ(pty.Empfangen(), "S\r\n");

  dialoge.Antworte("OK");
  Klicke(*F().Button_uebern);
  pty.Sende("S D     1000.2 g\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialoge.Gesehen().size() == 2; }, 5000));
  EXPECT_EQ(dialoge.Gesehen()[1].text,
            "Waage nicht im Stillstand – kein Messwert übernommen („S D     1000.2 g“).");
  EXPECT_TRUE(F().Button_uebern->Enabled());

  Klicke(*F().Button_uebern);
  pty.Sende("S S     1000.1 g\r\n");
  ASSERT_TRUE(WarteAufZeilen(1));
  EXPECT_EQ(F().ListBox_Messr->Items(), std::vector<std::string>{"    1000.1 g            0.1 g"});
  EXPECT_TRUE(F().Button_uebern->Enabled());
  EXPECT_EQ(dialoge.Gesehen().size(), 2u);
}

// An answer after the time is no answer to the request: it is not taken over.
TEST_F(WaageImFenster, SpaeteAntwortWirdNichtUebernommen) {
  Z().waage.Einstellungen.antwortzeitMs = 200;
  Verbinde(Sendeart::aufAnfrage);
  dialoge.Antworte("OK", [&] { pty.Sende("S S     1000.1 g\r\n"); });
  dialoge.Antworte("OK");
  Klicke(*F().Button_uebern);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialoge.Gesehen().size() == 2; }, 5000));
  EXPECT_EQ(dialoge.Gesehen()[0].text, "Die Waage hat nicht geantwortet.");
  EXPECT_EQ(dialoge.Gesehen()[1].text,
            "Die Waage sendet ohne Anfrage: solche Zeilen werden nicht übernommen. Einen Messwert fragt "
            "„übernehmen“ an.");
  EXPECT_EQ(F().ListBox_Messr->Count(), 0);
}

// While connected the right of the menu bar says what the instrument last said; a notice another
// addition shows there stays.
TEST_F(WaageImFenster, ZustandRechtsInDerMenueleiste) {
  Z().waage.Einstellungen.protokoll = Protokoll::kommagetrennt;
  Verbinde(Sendeart::fortlaufend);
  EXPECT_EQ(F().Menu()->Hinweis(), "");
  dialoge.Antworte("OK");
  pty.Sende("OL,+999999.9  g\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return F().Menu()->Hinweis() == "Waage: Überlast"; }, 5000));
  pty.Sende("US,+01000.00  g\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return F().Menu()->Hinweis() == "Waage: nicht im Stillstand"; }, 5000));
  pty.Sende("ST,+01000.00  g\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return F().Menu()->Hinweis() == "Waage: Stillstand"; }, 5000));
  Z().waage.Trennen();
  EXPECT_EQ(F().Menu()->Hinweis(), "");

  Verbinde(Sendeart::fortlaufend);
  Z().leistenhinweise.Setzen(Leistenhinweise::Absender::archiv, "Archivieren: erst die Messreihe speichern");
  pty.Sende("US,+01000.00  g\r\n");
  Abwarten();
  EXPECT_EQ(F().Menu()->Hinweis(), "Archivieren: erst die Messreihe speichern");
  Z().waage.Trennen();
  EXPECT_EQ(F().Menu()->Hinweis(), "Archivieren: erst die Messreihe speichern");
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
