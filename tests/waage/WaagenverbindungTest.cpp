// The link end to end through a pseudo-terminal: lines in pieces and with each line end, the request,
// overlong lines, a flood, a far end that goes away, and reconnecting. The port is the module the
// window loads, from the same place.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <string>
#include <vector>

#include "Pty.h"
#include "waage/SeriellerPort.h"
#include "waage/Waagenverbindung.h"

namespace {

class WaagenverbindungTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(pty.Geraet().empty());
    link.BeiAnzeige = [this](const Waagenanzeige& a) { werte.push_back(a.zahl + " " + a.einheit); };
    link.BeiHinweis = [this](const std::string& text) { hinweise.push_back(text); };
    link.BeiAbbruch = [this](const std::string& text) { abbrueche.push_back(text); };
    einstellungen.geraet = pty.Geraet();
  }
  void Verbinde() { ASSERT_EQ(link.Verbinden(einstellungen), std::nullopt); }
  bool WarteAufWerte(std::size_t n) {
    return QTest::qWaitFor([&] { return werte.size() >= n; }, 5000);
  }

  Pty pty;
  Waagenverbindung link;
  Waageneinstellungen einstellungen;
  std::vector<std::string> werte, hinweise, abbrueche;
};

TEST_F(WaagenverbindungTest, ZeilenInStueckenUndStillIgnorierteZeilen) {
  Verbinde();
  pty.Sende("+    997.");
  QTest::qWait(50);
  pty.Sende("00 g\r\n\r\nUS,GS,+  3.0 g\r\nS S     12,5 kg\r\n");
  ASSERT_TRUE(WarteAufWerte(2));
  QTest::qWait(50);
  EXPECT_EQ(werte, (std::vector<std::string>{"997.00 g", "12.5 kg"}));
  EXPECT_TRUE(hinweise.empty());
}

struct Endefall {
  const char* name;
  Zeilenende ende;
  const char* daten;
};

void PrintTo(const Endefall& f, std::ostream* os) { *os << f.name; }

class Zeilenenden : public WaagenverbindungTest, public testing::WithParamInterface<Endefall> {};

TEST_P(Zeilenenden, JedeZeileEinWert) {
  einstellungen.zeilenende = GetParam().ende;
  Verbinde();
  pty.Sende(GetParam().daten);
  ASSERT_TRUE(WarteAufWerte(2));
  EXPECT_EQ(werte, (std::vector<std::string>{"1.5 g", "2.5 g"}));
  EXPECT_TRUE(hinweise.empty());
}

INSTANTIATE_TEST_SUITE_P(Arten, Zeilenenden,
                         testing::Values(Endefall{"CR", Zeilenende::cr, "+ 1.5 g\r+ 2.5 g\r"},
                                         Endefall{"LF", Zeilenende::lf, "+ 1.5 g\n+ 2.5 g\n"},
                                         Endefall{"CRLF", Zeilenende::crlf, "+ 1.5 g\r\n+ 2.5 g\r\n"},
                                         // Any line end reads, whatever is set.
                                         Endefall{"CRLFbeiCR", Zeilenende::cr, "+ 1.5 g\r\n+ 2.5 g\r\n"},
                                         Endefall{"CRbeiCRLF", Zeilenende::crlf, "+ 1.5 g\r+ 2.5 g\r"},
                                         Endefall{"LFbeiCR", Zeilenende::cr, "+ 1.5 g\n+ 2.5 g\n"},
                                         Endefall{"Gemischt", Zeilenende::lf, "+ 1.5 g\r+ 2.5 g\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaagenverbindungTest, AnfrageGehtAnDieWaage) {
  einstellungen.sendeart = Sendeart::aufAnfrage;
  einstellungen.anfrage = "SI\r\n";
  Verbinde();
  link.Anfragen();
  std::string gesendet;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (gesendet += pty.Empfangen()) == "SI\r\n"; }, 5000)) << gesendet;
}

// Each kind once until a value comes through: a wrong baud rate breaks every line.
TEST_F(WaagenverbindungTest, UnlesbareUndUeberlangeZeilenWerdenGemeldetDieNaechsteGilt) {
  Verbinde();
  const std::string zuLang = std::string(300, '9') + "\r\n";
  pty.Sende("ES\r\n\xF0\x1b\r\n" + zuLang + zuLang + "+ 5 g\r\nXY\r\n" + zuLang + "+ 6 g\r\n");
  ASSERT_TRUE(WarteAufWerte(2));
  EXPECT_EQ(werte, (std::vector<std::string>{"5 g", "6 g"}));
  const std::string zuLangHinweis = "Eine Zeile der Waage war länger als 200 Zeichen und wurde verworfen.";
  EXPECT_EQ(hinweise, (std::vector<std::string>{"Unlesbare Zeile von der Waage: „ES“", zuLangHinweis,
                                                "Unlesbare Zeile von der Waage: „XY“", zuLangHinweis}));
}

TEST_F(WaagenverbindungTest, EinMegabyteOhneZeilenendeKostetEinenHinweis) {
  Verbinde();
  const std::string block(64 * 1024, 'x');
  for (int i = 0; i < 16; ++i) {
    pty.Sende(block);
    QCoreApplication::processEvents();
  }
  pty.Sende("\r\n+ 7 g\r\n");
  ASSERT_TRUE(WarteAufWerte(1));
  EXPECT_EQ(werte, std::vector<std::string>{"7 g"});
  EXPECT_EQ(hinweise.size(), 1u);
}

// Each flood is said when it begins and, with the number of lines dropped, when it is over.
TEST_F(WaagenverbindungTest, FlutWirdGedrosseltUndJedeMitIhrerZahlGemeldet) {
  Verbinde();
  const std::string beginn = "Die Waage sendet mehr als 20 Zeilen je Sekunde; die übrigen werden verworfen.";
  std::size_t bisher = 0;
  for (int flut = 1; flut <= 2; ++flut) {
    std::string zeilen;
    for (int i = 1; i <= 1000; ++i) zeilen += "+ " + std::to_string(i) + " g\r\n";
    pty.Sende(zeilen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hinweise.size() == 2u * flut; }, 10000)) << flut;
    const std::size_t genommen = werte.size() - bisher;
    bisher = werte.size();
    EXPECT_LE(genommen, std::size_t(kZeilenJeSekunde) + 5);
    EXPECT_EQ(hinweise[2 * flut - 2], beginn);
    EXPECT_EQ(hinweise[2 * flut - 1], "Die Flut von Zeilen der Waage ist vorbei: " + std::to_string(1000 - genommen) +
                                          " Zeilen wurden verworfen.");
  }
  EXPECT_EQ(werte.front(), "1 g");
}

TEST_F(WaagenverbindungTest, GezogenesGeraetWirdGemeldetUndNeuVerbindenGeht) {
  Verbinde();
  pty.Ziehen();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !abbrueche.empty(); }, 5000));
  EXPECT_FALSE(link.Verbunden());
  EXPECT_EQ(abbrueche.front().rfind("Die Verbindung zur Waage an „" + pty.Geraet() + "“ ist unterbrochen", 0),
            0u)
      << abbrueche.front();

  Pty neu;
  einstellungen.geraet = neu.Geraet();
  Verbinde();
  neu.Sende("+ 8 g\r\n");
  ASSERT_TRUE(WarteAufWerte(1));
  EXPECT_EQ(werte, std::vector<std::string>{"8 g"});
  EXPECT_EQ(abbrueche.size(), 1u);
}

TEST_F(WaagenverbindungTest, NichtVorhandenesGeraet) {
  einstellungen.geraet = "/dev/gibt-es-nicht";
  EXPECT_EQ(link.Verbinden(einstellungen),
            "Die Waage an „/dev/gibt-es-nicht“ ist nicht zu finden: das Gerät gibt es nicht.");
  EXPECT_FALSE(link.Verbunden());

  // The failed attempt leaves nothing behind that would break the next connection.
  einstellungen.geraet = pty.Geraet();
  Verbinde();
  pty.Sende("+ 2 g\r\n");
  ASSERT_TRUE(WarteAufWerte(1));
  EXPECT_TRUE(abbrueche.empty());
  EXPECT_TRUE(link.Verbunden());
}

TEST_F(WaagenverbindungTest, NachTrennenKommtNichtsMehr) {
  Verbinde();
  pty.Sende("+ 1 g\r\n");
  link.Trennen();
  QTest::qWait(100);
  EXPECT_TRUE(werte.empty());
  EXPECT_TRUE(abbrueche.empty());
}

TEST(SeriellesModul, FehltEsSagtDasDieMeldung) {
  try {
    SeriellesModulLaden("/gibt-es-nicht/libwaegen-seriell.so");
    FAIL() << "geladen";
  } catch (const std::runtime_error& fehler) {
    // The loader's own reason follows.
    const std::string text = fehler.what();
    EXPECT_TRUE(text.starts_with("Die Anbindung an serielle Schnittstellen „/gibt-es-nicht/libwaegen-seriell.so“ "
                                 "lässt sich nicht laden: /gibt-es-nicht/"))
        << text;
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication qt(argc, argv);
  return RUN_ALL_TESTS();
}
