// The link end to end through a pseudo-terminal: lines in pieces and with each line end, each protocol
// family, the request with its answers and its time, overlong lines, a flood in each family, a far end
// that goes away, and reconnecting. The port is the module the
// window loads, from the same place.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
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
    link.BeiAnzeige = [this](const Waagenanzeige& a, bool antwort) {
      werte.push_back(a.zahl + " " + a.einheit);
      antworten.push_back(antwort);
    };
    link.BeiAnfrageEnde = [this] { ++anfrageEnden; };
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
  std::vector<bool> antworten;
  int anfrageEnden = 0;
};

TEST_F(WaagenverbindungTest, ZeilenInStueckenUndEineUnruhige) {
  Verbinde();
  pty.Sende("+    997.");
  QTest::qWait(50);
  pty.Sende("00 g\r\n\r\nUS,GS,+  3.0 g\r\nS S     12,5 kg\r\n");
  ASSERT_TRUE(WarteAufWerte(2));
  QTest::qWait(50);
  EXPECT_EQ(werte, (std::vector<std::string>{"997.00 g", "12.5 kg"}));
  EXPECT_EQ(hinweise, std::vector<std::string>{
                          "Waage nicht im Stillstand – kein Messwert übernommen („US,GS,+  3.0 g“)."});
}

// In continuous mode the field just does not follow an unstable instrument.
TEST_F(WaagenverbindungTest, FortlaufendUnruhigeZeilenStill) {
  einstellungen.sendeart = Sendeart::fortlaufend;
  Verbinde();
  pty.Sende("US,GS,+  3.0 g\r\n+ 4.0 g\r\nUS,GS,+  3.5 g\r\n+ 5.0 g\r\n");
  ASSERT_TRUE(WarteAufWerte(2));
  QTest::qWait(50);
  EXPECT_EQ(werte, (std::vector<std::string>{"4.0 g", "5.0 g"}));
  EXPECT_TRUE(hinweise.empty());
  EXPECT_EQ(link.Zustand(), Zeilenart::wert);
}

// A frame with its checksum after the CR, as the continuous output with status bytes sends it.
std::string StxRahmen(std::string_view status, std::string_view ziffern) {
  std::string rahmen = "\x02" + std::string(status) + std::string(ziffern) + "\r";
  int summe = 0;
  for (const char c : rahmen) summe += c & 0x7f;
  return rahmen + static_cast<char>(-summe & 0x7f);
}

struct Familienfall {
  const char* name;
  Protokoll protokoll;
  std::string daten;
  std::vector<std::string> werte;
  std::vector<std::string> hinweise;
};

void PrintTo(const Familienfall& f, std::ostream* os) { *os << f.name; }

class Familien : public WaagenverbindungTest, public testing::WithParamInterface<Familienfall> {};

// Each reason said once until a value comes through; lines beside the weighing pass silently.
TEST_P(Familien, NurStabileWaegungenSindWerte) {
  const Familienfall& f = GetParam();
  einstellungen.protokoll = f.protokoll;
  Verbinde();
  pty.Sende(f.daten);
  ASSERT_TRUE(WarteAufWerte(f.werte.size()));
  QTest::qWait(100);
  EXPECT_EQ(werte, f.werte);
  EXPECT_EQ(hinweise, f.hinweise);
}

INSTANTIATE_TEST_SUITE_P(
    Arten, Familien,
    testing::Values(
        Familienfall{
            "Befehlssatz",
            Protokoll::befehlssatz,
            "S D     100.01 g\r\nS D     100.00 g\r\nS +\r\nES\r\nS S     100.00 g\r\nS D     99.99 g\r\n",
            {"100.00 g"},
            {"Waage nicht im Stillstand – kein Messwert übernommen („S D     100.01 g“).",
             "Überlast – kein Messwert übernommen („S +“).",
             "Fehler der Waage: ES – kein Messwert übernommen („ES“).",
             "Waage nicht im Stillstand – kein Messwert übernommen („S D     99.99 g“)."}},
        // One press of the print key: the weighing counts, the counter and the sum pass.
        Familienfall{"FesteBreiteDruckblock",
                     Protokoll::festeBreite,
                     "n     +        5    \r\nG#    +   1255.7 g  \r\n*G    +   6278.5 g  \r\n"
                     "T     +     12.5 g  \r\nStat     Err  12    \r\nN     +  123.5[6] g  \r\n",
                     {"1255.7 g", "123.56 g"},
                     {"Tara-Wert, kein Messwert – kein Messwert übernommen („T     +     12.5 g“).",
                      "Fehler der Waage: Err 12 – kein Messwert übernommen („Stat     Err  12“)."}},
        Familienfall{"Kommagetrennt",
                     Protokoll::kommagetrennt,
                     "US,+00123.45  g\r\nOL,+999999.9  g\r\nST,TR,+0002.00 kg\r\nST,NT,-0012.34 kg\r\n",
                     {"-0012.34 kg"},
                     {"Waage nicht im Stillstand – kein Messwert übernommen („US,+00123.45  g“).",
                      "Überlast – kein Messwert übernommen („OL,+999999.9  g“).",
                      "Tara-Wert, kein Messwert – kein Messwert übernommen („ST,TR,+0002.00 kg“)."}},
        Familienfall{"StxStatus",
                     Protokoll::stxStatus,
                     StxRahmen("\x24\x38\x20", "001234000000") + StxRahmen("\x24\x30\x20", "001234000000") +
                         StxRahmen("\x26\x32\x20", "001234"),
                     {"0012.34 kg", "-00.1234 kg"},
                     {"Waage nicht im Stillstand – kein Messwert übernommen („\\x02$8 001234000000“)."}}),
    [](const auto& info) { return std::string(info.param.name); });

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

// Request mode: the answer to an open request, an answer that is not a value, no answer in time, and
// an answer that comes late.
TEST_F(WaagenverbindungTest, AnfrageMitAntwortUnruhigerAntwortUndOhneAntwort) {
  einstellungen.protokoll = Protokoll::befehlssatz;
  einstellungen.sendeart = Sendeart::aufAnfrage;
  einstellungen.antwortzeitMs = 300;
  Verbinde();
  link.Anfragen();
  EXPECT_TRUE(link.AnfrageOffen());
  pty.Sende("S D     100.01 g\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return anfrageEnden == 1; }, 5000));
  EXPECT_EQ(hinweise, std::vector<std::string>{
                          "Waage nicht im Stillstand – kein Messwert übernommen („S D     100.01 g“)."});
  link.Anfragen();
  pty.Sende("S D     100.01 g\r\n");  // said again: it answers a request
  ASSERT_TRUE(QTest::qWaitFor([&] { return anfrageEnden == 2; }, 5000));
  EXPECT_EQ(hinweise.size(), 2u);
  link.Anfragen();
  pty.Sende("S S     100.00 g\r\n");
  ASSERT_TRUE(WarteAufWerte(1));
  EXPECT_EQ(antworten, std::vector<bool>{true});

  link.Anfragen();
  QElapsedTimer uhr;
  uhr.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return anfrageEnden == 4; }, 5000));
  EXPECT_GE(uhr.elapsed(), 290);
  EXPECT_FALSE(link.AnfrageOffen());
  EXPECT_EQ(hinweise.back(), "Die Waage hat nicht geantwortet.");
  pty.Sende("S S     100.50 g\r\n");  // too late: no request is open
  ASSERT_TRUE(WarteAufWerte(2));
  EXPECT_EQ(antworten, (std::vector<bool>{true, false}));
  EXPECT_EQ(anfrageEnden, 4);
}

// "In progress" before the value: the answer time begins anew.
TEST_F(WaagenverbindungTest, InArbeitVerlaengertDieAntwortzeit) {
  einstellungen.protokoll = Protokoll::befehlssatz;
  einstellungen.sendeart = Sendeart::aufAnfrage;
  einstellungen.antwortzeitMs = 400;
  Verbinde();
  link.Anfragen();
  QTest::qWait(250);
  pty.Sende("S A\r\n");
  QTest::qWait(250);
  pty.Sende("S    -      8.5 g  \r\n");
  ASSERT_TRUE(WarteAufWerte(1));
  EXPECT_EQ(werte, std::vector<std::string>{"-8.5 g"});
  EXPECT_EQ(antworten, std::vector<bool>{true});
  EXPECT_TRUE(hinweise.empty());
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

struct Flutfall {
  const char* name;
  Protokoll protokoll;
  std::string (*zeile)(int i);
  const char* erster;
};

void PrintTo(const Flutfall& f, std::ostream* os) { *os << f.name; }

class Flut : public WaagenverbindungTest, public testing::WithParamInterface<Flutfall> {};

// Each flood is said when it begins and, with the number of lines dropped, when it is over.
TEST_P(Flut, WirdGedrosseltUndJedeMitIhrerZahlGemeldet) {
  einstellungen.protokoll = GetParam().protokoll;
  Verbinde();
  const std::string beginn = "Die Waage sendet mehr als 20 Zeilen je Sekunde; die übrigen werden verworfen.";
  std::size_t bisher = 0;
  for (int flut = 1; flut <= 2; ++flut) {
    std::string zeilen;
    for (int i = 1; i <= 1000; ++i) zeilen += GetParam().zeile(i);
    pty.Sende(zeilen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hinweise.size() == 2u * flut; }, 10000)) << flut;
    const std::size_t genommen = werte.size() - bisher;
    bisher = werte.size();
    EXPECT_LE(genommen, std::size_t(kZeilenJeSekunde) + 5);
    EXPECT_EQ(hinweise[2 * flut - 2], beginn);
    EXPECT_EQ(hinweise[2 * flut - 1], "Die Flut von Zeilen der Waage ist vorbei: " + std::to_string(1000 - genommen) +
                                          " Zeilen wurden verworfen.");
  }
  EXPECT_EQ(werte.front(), GetParam().erster);
}

std::string Ziffern6(int i) {
  std::string z = std::to_string(i);
  return std::string(6 - z.size(), '0') + z;
}

INSTANTIATE_TEST_SUITE_P(
    Arten, Flut,
    testing::Values(
        Flutfall{"Frei", Protokoll::frei, [](int i) { return "+ " + std::to_string(i) + " g\r\n"; }, "1 g"},
        Flutfall{"Befehlssatz", Protokoll::befehlssatz,
                 [](int i) { return "S S     " + std::to_string(i) + ".00 g\r\n"; }, "1.00 g"},
        Flutfall{"FesteBreite", Protokoll::festeBreite,
                 [](int i) { return "N     +   " + std::to_string(i) + ".5 g  \r\n"; }, "1.5 g"},
        Flutfall{"Kommagetrennt", Protokoll::kommagetrennt,
                 [](int i) { return "ST,+" + Ziffern6(i) + ".00  g\r\n"; }, "000001.00 g"},
        Flutfall{"StxStatus", Protokoll::stxStatus,
                 [](int i) { return StxRahmen("\x24\x30\x20", Ziffern6(i) + "000000"); }, "0000.01 kg"}),
    [](const auto& info) { return std::string(info.param.name); });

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

// An instrument on the network: a TCP server the test starts on the loopback address stands in for it.
class WaageImNetz : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    link.BeiAnzeige = [this](const Waagenanzeige& a, bool) { werte.push_back(a.zahl + " " + a.einheit); };
    link.BeiAbbruch = [this](const std::string& text) { abbrueche.push_back(text); };
    einstellungen.geraet = "tcp://127.0.0.1:" + std::to_string(server.serverPort());
    einstellungen.protokoll = Protokoll::befehlssatz;
  }
  QTcpSocket* Angenommen() {
    return server.waitForNewConnection(5000) ? server.nextPendingConnection() : nullptr;
  }

  QTcpServer server;
  Waagenverbindung link;
  Waageneinstellungen einstellungen;
  std::vector<std::string> werte, abbrueche;
};

TEST_F(WaageImNetz, AnfrageAntwortAbbruchUndNeuVerbinden) {
  ASSERT_EQ(link.Verbinden(einstellungen), std::nullopt);
  QTcpSocket* waage = Angenommen();
  ASSERT_NE(waage, nullptr);
  link.Anfragen();
  std::string gesendet;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (gesendet += waage->readAll().toStdString()) == "S\r\n"; }, 5000));
  waage->write("S D     100.01 g\r\nS S     100.00 g\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return werte.size() == 1; }, 5000));
  EXPECT_EQ(werte, std::vector<std::string>{"100.00 g"});

  waage->abort();  // the instrument goes away
  ASSERT_TRUE(QTest::qWaitFor([&] { return !abbrueche.empty(); }, 5000));
  EXPECT_FALSE(link.Verbunden());
  EXPECT_EQ(abbrueche[0], "Die Verbindung zur Waage an „" + einstellungen.geraet +
                              "“ ist unterbrochen: das Gerät wurde entfernt oder antwortet nicht mehr.");

  ASSERT_EQ(link.Verbinden(einstellungen), std::nullopt);
  waage = Angenommen();
  ASSERT_NE(waage, nullptr);
  waage->write("S S     100.50 g\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return werte.size() == 2; }, 5000));
  EXPECT_EQ(werte.back(), "100.50 g");
  EXPECT_EQ(abbrueche.size(), 1u);
}

TEST_F(WaageImNetz, NiemandLauschtOderKeineAdresse) {
  server.close();
  EXPECT_EQ(link.Verbinden(einstellungen),
            "Die Waage an „" + einstellungen.geraet +
                "“ nimmt keine Verbindung an: der Rechner antwortet nicht, oder an dem Port lauscht nichts.");
  for (const char* falsch : {"tcp://127.0.0.1", "tcp://127.0.0.1:0", "tcp://127.0.0.1:70000", "tcp://:4001",
                             "tcp://127.0.0.1:4001/pfad"}) {
    einstellungen.geraet = falsch;
    EXPECT_EQ(link.Verbinden(einstellungen),
              "„" + std::string(falsch) +
                  "“ ist keine Adresse im Netz: tcp://Rechner:Port erwartet, z. B. tcp://192.168.0.20:4001.");
  }
  EXPECT_FALSE(link.Verbunden());
}

// The simulator that ships for testers, in each family over TCP: exactly the stable weighings it sent
// come through, with their digits and sign.
class Simulator : public WaageImNetz, public testing::WithParamInterface<Protokoll> {};

TEST_P(Simulator, NurSeineStabilenWaegungenKommenDurch) {
  QProcess simulator;
  simulator.start(WAEGEN_PYTHON, {WAEGEN_SIMULATOR, "--protokoll", NameVon(kProtokollSchluessel, GetParam()),
                                  "--tcp", "0", "--einmal"});
  ASSERT_TRUE(simulator.waitForStarted(5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return simulator.canReadLine(); }, 5000));
  einstellungen.geraet = simulator.readLine().trimmed().toStdString();
  einstellungen.protokoll = GetParam();
  ASSERT_EQ(link.Verbinden(einstellungen), std::nullopt);
  ASSERT_TRUE(QTest::qWaitFor([&] { return simulator.state() == QProcess::NotRunning; }, 20000));
  QTest::qWait(100);
  std::vector<std::string> gesendet;
  for (const QByteArray& zeile : simulator.readAllStandardOutput().split('\n'))
    if (zeile.startsWith("wert ")) gesendet.push_back(zeile.mid(5).toStdString());
  EXPECT_EQ(gesendet.size(), 5u);
  EXPECT_EQ(werte, gesendet);
}

INSTANTIATE_TEST_SUITE_P(Familien, Simulator,
                         testing::Values(Protokoll::frei, Protokoll::befehlssatz, Protokoll::festeBreite,
                                         Protokoll::kommagetrennt, Protokoll::stxStatus),
                         [](const auto& info) {
                           return std::string(NameVon(kProtokollSchluessel, info.param));
                         });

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
