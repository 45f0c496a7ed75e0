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

}  // namespace
