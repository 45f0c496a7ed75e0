// --pdf: the protocol of the window's protocol module, written only for a complete evaluation.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Prozess.h"

namespace {

const std::string kProgramm = MESSREIHE_AUSWERTEN;
const std::string kDreiWerte = "999.5\n1000.5\n1001.0\n";

std::string PdfText(const std::string& pdf) {
  const Lauf lauf = Ausfuehren("/usr/bin/pdftotext", {"-layout", pdf, "-"});
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  return lauf.aus;
}

class Protokoll : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) fehlt";
  }
};

TEST_P(Protokoll, ZeigtDieWerteDerAuswertung) {
  const TempVerzeichnis dir;
  const std::string pdf = dir.pfad() + "/protokoll.pdf";
  // Without a display: the program chooses the offscreen platform itself.
  const Lauf lauf = Ausfuehren(kProgramm,
                               {"--last", "1000", "--hoechstlast", "2000", "--nachkommastellen", "1",
                                "--statische-anzeige", "1000.2", "--format", "csv", "--pdf", pdf, "-"},
                               kDreiWerte, {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", GetParam()});
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(lauf.aus, "Messwert (g),Abweichung (g)\n999.5,-0.5\n1000.5,0.5\n1001.0,1.0\n");
  ASSERT_TRUE(DateiInhalt(pdf).starts_with("%PDF-"));

  const std::string text = PdfText(pdf);
  for (const char* erwartet : {"Zahl der Wägungen:", "1000.33g", "0.33g", "0.71g", "0.76g", "0.038 %",
                               "999.5 g", "1001.0 g", "-0.5 g", "1000.2"})
    EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << " fehlt in\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Gebietsschema, Protokoll, testing::Values("LC_ALL=C", "LC_ALL=de_DE.UTF-8"),
                         [](const auto& info) { return std::string(info.index == 0 ? "C" : "deutsch"); });

struct OhneProtokollFall {
  const char* name;
  const char* hoechstlast;
  std::string eingabe;
  int status;
  const char* meldung;  // the last line on standard error
};

void PrintTo(const OhneProtokollFall& f, std::ostream* os) { *os << f.name; }

class OhneProtokoll : public testing::TestWithParam<OhneProtokollFall> {};

TEST_P(OhneProtokoll, KeineDatei) {
  const OhneProtokollFall& f = GetParam();
  const TempVerzeichnis dir;
  const std::string pdf = dir.pfad() + "/protokoll.pdf";
  const Lauf lauf =
      Ausfuehren(kProgramm, {"--last", "1000", "--hoechstlast", f.hoechstlast, "--pdf", pdf}, f.eingabe);
  EXPECT_EQ(lauf.status, f.status);
  EXPECT_TRUE(lauf.fehler.ends_with(std::string(f.meldung) + "\n")) << lauf.fehler;
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, OhneProtokoll,
    testing::Values(
        // An incomplete evaluation gives no protocol.
        OhneProtokollFall{
            "rechenfehler", "0", kDreiWerte, 2,
            "messreihe-auswerten: Die Auswertung ist unvollständig; kein Protokoll geschrieben."},
        // The window offers its protocol from two values on.
        OhneProtokollFall{"einWert", "2000", "1000\n", 1,
                          "messreihe-auswerten: --pdf: ein Protokoll gibt es erst ab zwei Messwerten."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProtokollFehler, UnbeschreibbarerOrtGibtStatusEinsUndKeinErgebnis) {
  const TempVerzeichnis dir;
  const std::string pdf = dir.pfad() + "/fehlt/protokoll.pdf";
  const Lauf lauf =
      Ausfuehren(kProgramm, {"--last", "1000", "--hoechstlast", "2000", "--pdf", pdf}, kDreiWerte);
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.aus, "");
  EXPECT_NE(lauf.fehler.find(pdf), std::string::npos) << lauf.fehler;
}

#ifndef _WIN32
// The protocol is drawn by a second program beside the first; a copy of the first alone cannot find it.
TEST(ProtokollFehler, FehltDasProtokollprogrammSagtDasDieMeldung) {
  const TempVerzeichnis dir;
  const std::string programm = dir.pfad() + "/messreihe-auswerten";
  std::filesystem::copy_file(kProgramm, programm);
  const std::string pdf = dir.pfad() + "/protokoll.pdf";
  const Lauf lauf = Ausfuehren(programm, {"--last", "1000", "--hoechstlast", "2000", "--pdf", pdf}, kDreiWerte);
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.aus, "");
  EXPECT_TRUE(lauf.fehler.starts_with("messreihe-auswerten: Das Programm für das Protokoll „")) << lauf.fehler;
  EXPECT_TRUE(lauf.fehler.ends_with("/messreihe-auswerten-protokoll“ kann nicht gestartet werden (errno 2).\n"))
      << lauf.fehler;
  EXPECT_FALSE(std::filesystem::exists(pdf));
}
#endif

struct Kennungsfall {
  const char* name;
  std::vector<std::string> optionen;
  bool ausReihendatei;  // the input is a series file whose header holds an identification
  std::vector<const char*> erwartet;
};

void PrintTo(const Kennungsfall& f, std::ostream* os) { *os << f.name; }

class KennungImProtokoll : public testing::TestWithParam<Kennungsfall> {};

// The identification of the test reaches the protocol from the call and from a series file's
// header; the call has the last word.
TEST_P(KennungImProtokoll, StehtImKopfDesProtokolls) {
  if (!std::filesystem::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) fehlt";
  const Kennungsfall& f = GetParam();
  const TempVerzeichnis dir;
  const std::string eingabe =
      f.ausReihendatei
          ? dir.Datei("reihe.messreihe",
                      "Dynamisches Wägen: Messreihe, Formatversion 1\n"
                      "Einheit: g\nNachkommastellen: 1\nHöhstlast: 2000\nLast: 1000\n"
                      "statische Anzeige: 1000\nPrüfer: B. Kopf\nOrt: Halle 2\n"
                      "Messwerte: 2\n     999.5 g          -0.5 g\n    1000.5 g           0.5 g\n")
          : dir.Datei("werte.txt", kDreiWerte);
  const std::string pdf = dir.pfad() + "/p.pdf";
  std::vector<std::string> argumente = f.optionen;
  for (const std::string a : {"--pdf", pdf.c_str(), eingabe.c_str()}) argumente.push_back(a);
  const Lauf lauf = Ausfuehren(kProgramm, argumente);
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::string text = PdfText(pdf);
  for (const char* erwartet : f.erwartet)
    EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << "\n" << text;
  // A series file is named by its fingerprint at the foot of every page; plain values are no record.
  const std::string summe = "Prüfsumme der Messreihendatei (SHA-256, erste 16 Stellen): ";
  EXPECT_EQ(text.find(summe) != std::string::npos, f.ausReihendatei) << text;
  if (f.ausReihendatei) {
    const std::string sha = Ausfuehren("/usr/bin/sha256sum", {eingabe}).aus.substr(0, 16);
    EXPECT_NE(text.find(summe + sha), std::string::npos) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KennungImProtokoll,
    testing::Values(
        Kennungsfall{"AlleSiebenAusDemAufruf",
                     {"--last", "1000", "--hoechstlast", "2000", "--pruefling", "Muster-Waagen KW 3000",
                      "--seriennummer", "KW3-0147", "--ort", "Prüfstelle Nord", "--pruefer", "Jürgen Müller",
                      "--pruefgewichte", "E2-Satz 2026-0815", "--umgebung", "21,5 °C", "--bemerkung",
                      "nach Reparatur"},
                     false,
                     {"Muster-Waagen KW 3000", "KW3-0147", "Prüfstelle Nord", "Jürgen Müller",
                      "E2-Satz 2026-0815", "21,5 °C", "nach Reparatur"}},
        Kennungsfall{
            "AusDemKopf", {}, true, {"Prüfer:", "B. Kopf", "Halle 2", "Messreihe „reihe.messreihe“"}},
        Kennungsfall{"AufrufErsetztKopf", {"--pruefer", "C. Aufruf"}, true, {"C. Aufruf", "Halle 2"}},
        Kennungsfall{
            "AngabenDesBerichts",
            {"--last", "1000", "--hoechstlast", "2000", "--auftraggeber", "Molkerei Nord eG", "--labor",
             "Prüflabor Süd, Hamburg", "--verfahren", "Richtlinie 2014/32/EU, Anhang VIII", "--abweichungen",
             "Förderband 0,4 m/s", "--min", "20 g", "--geschwindigkeit", "60 Packungen/min", "--produkt",
             "Butter 250 g"},
            false,
            {"Auftraggeber:", "Molkerei Nord eG", "Prüflaboratorium:", "Prüflabor Süd, Hamburg",
             "Verfahren:", "Richtlinie 2014/32/EU, Anhang VIII", "Abweichungen:", "Förderband 0,4 m/s",
             "Min:", "20 g", "Geschwindigkeit:", "60 Packungen/min", "Produkt:", "Butter 250 g"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Markenfall {
  const char* name;
  std::vector<std::string> optionen;
  std::string eingabe;
  bool markiert;
};

void PrintTo(const Markenfall& f, std::ostream* os) { *os << f.name; }

class MarkenImProtokoll : public testing::TestWithParam<Markenfall> {};

// A value typed with one decimal more than shown and lying on a rounding tie is taken over under the
// stated load: its line carries no mark. A line of a series file taken against another load does.
TEST_P(MarkenImProtokoll, NurEineAndereLastWirdMarkiert) {
  if (!std::filesystem::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) fehlt";
  const Markenfall& f = GetParam();
  const TempVerzeichnis dir;
  const std::string pdf = dir.pfad() + "/p.pdf";
  std::vector<std::string> argumente = f.optionen;
  argumente.insert(argumente.end(), {"--pdf", pdf, dir.Datei("m.txt", f.eingabe)});
  const Lauf lauf = Ausfuehren(kProgramm, argumente);
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::string text = PdfText(pdf);
  EXPECT_EQ(text.find("* mit anderer Last übernommen als oben angegeben") != std::string::npos, f.markiert)
      << text;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, MarkenImProtokoll,
    testing::Values(Markenfall{"Gleichstand50000",
                               {"--last", "50000", "--hoechstlast", "100000", "--nachkommastellen", "3"},
                               "50000\n49999.6875\n",
                               false},
                    Markenfall{"Gleichstand2000",
                               {"--last", "2000", "--hoechstlast", "4000", "--nachkommastellen", "4"},
                               "2000\n1999.96875\n",
                               false},
                    Markenfall{"Gleichstand10000",
                               {"--last", "10000", "--hoechstlast", "20000", "--nachkommastellen", "4"},
                               "10000\n10000.02945\n",
                               false},
                    Markenfall{"AndereLastInDerReihendatei",
                               {},
                               "Dynamisches Wägen: Messreihe, Formatversion 1\n"
                               "Einheit: g\nNachkommastellen: 1\nHöhstlast: 2000\nLast: 1000\n"
                               "statische Anzeige: 1000\n"
                               "Messwerte: 2\n     999.5 g          -0.4 g\n    1000.5 g           0.5 g\n",
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

// A character that no font draws, and one that the PDF's text layer loses, are named on standard
// error; the protocol is written all the same.
TEST(ProtokollZeichen, NichtDarstellbareZeichenWerdenGenannt) {
  const TempVerzeichnis dir;
  const std::string pdf = dir.pfad() + "/p.pdf";
  const Lauf lauf = Ausfuehren(kProgramm,
                               {"--last", "1000", "--hoechstlast", "2000", "--pruefling",
                                "Waage \u0378 \U0001F600", "--pdf", pdf, "-"},
                               kDreiWerte);
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_TRUE(
      lauf.fehler.starts_with("messreihe-auswerten: Hinweis: Diese Zeichen hat keine installierte Schrift"))
      << lauf.fehler;
  EXPECT_NE(lauf.fehler.find("„\u0378“ (U+0378)"), std::string::npos) << lauf.fehler;
  EXPECT_NE(lauf.fehler.find("(U+1F600)"), std::string::npos) << lauf.fehler;
  EXPECT_TRUE(std::filesystem::exists(pdf));
}

}  // namespace
