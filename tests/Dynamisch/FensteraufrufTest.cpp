// The window program's command line: what it reads, and the program answering help, version and a
// wrong call by itself, without a display.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Dynamisch/Programm/Fensteraufruf.h"
#include "messreihe-auswerten/Prozess.h"

namespace {

using Art = Fensteraufruf::Art;

struct Lesefall {
  const char* name;
  std::vector<std::string> argumente;
  Art art;
  std::optional<std::string> datei;
  std::optional<std::string> geraet;
  std::string fehler;
};

void PrintTo(const Lesefall& f, std::ostream* aus) { *aus << f.name; }

class FensteraufrufTest : public testing::TestWithParam<Lesefall> {};

TEST_P(FensteraufrufTest, Liest) {
  const Lesefall& f = GetParam();
  const Fensteraufruf aufruf = FensteraufrufLesen(f.argumente);
  EXPECT_EQ(aufruf.art, f.art);
  EXPECT_EQ(aufruf.datei, f.datei);
  EXPECT_EQ(aufruf.waage.geraet, f.geraet);
  EXPECT_EQ(aufruf.fehler, f.fehler);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FensteraufrufTest,
    testing::Values(
        Lesefall{"Nichts", {}, Art::fenster, {}, {}, ""},
        Lesefall{"Datei", {"reihe.messreihe"}, Art::fenster, "reihe.messreihe", {}, ""},
        Lesefall{
            "DateiUndWaage", {"r.txt", "--waage", "/dev/ttyUSB0"}, Art::fenster, "r.txt", "/dev/ttyUSB0", ""},
        Lesefall{"DateiMitMinusNachEnde", {"--", "-reihe.txt"}, Art::fenster, "-reihe.txt", {}, ""},
        Lesefall{"OptionNachEndeIstDatei", {"--waage", "x", "--", "--help"}, Art::fenster, "--help", "x", ""},
        Lesefall{"Hilfe", {"--help"}, Art::hilfe, {}, {}, ""},
        Lesefall{"HilfeKurz", {"reihe.txt", "-h"}, Art::hilfe, {}, {}, ""},
        Lesefall{"Version", {"--version"}, Art::version, {}, {}, ""},
        Lesefall{"Unbekannt", {"--hilfe"}, Art::fehler, {}, {}, "unbekannte Option „--hilfe“"},
        Lesefall{"UnbekanntKurz", {"-x", "reihe.txt"}, Art::fehler, {}, {}, "unbekannte Option „-x“"},
        Lesefall{"UnbekanntMitWert", {"--farbe=rot"}, Art::fehler, {}, {}, "unbekannte Option „--farbe“"},
        Lesefall{"Steuerzeichen", {"-\x1b[2J"}, Art::fehler, {}, {}, "unbekannte Option „-\\x1b[2J“"},
        Lesefall{"ZweiDateien", {"a", "--", "b"}, Art::fehler, {}, {}, "mehr als eine Datei: „a“ und „b“"},
        Lesefall{"WaageOhneWert", {"--waage"}, Art::fehler, {}, {}, "--waage erwartet einen Wert."}),
    [](const auto& info) { return std::string(info.param.name); });

// The real program, with a platform that needs a display and none there: had it started Qt, it would
// abort instead of answering.
struct Lauffall {
  const char* name;
  std::vector<std::string> argumente;
  int status;
  std::string aus;     // standard output starts with it
  std::string fehler;  // standard error, whole
};

void PrintTo(const Lauffall& f, std::ostream* aus) { *aus << f.name; }

class FensteraufrufOhneFenster : public testing::TestWithParam<Lauffall> {};

TEST_P(FensteraufrufOhneFenster, Antwortet) {
  const Lauffall& f = GetParam();
  const Lauf lauf =
      Ausfuehren(DYNAMISCH, f.argumente, "", {"QT_QPA_PLATFORM=xcb", "DISPLAY=", "WAYLAND_DISPLAY="});
  EXPECT_EQ(lauf.status, f.status) << lauf.fehler;
  EXPECT_EQ(lauf.aus.substr(0, f.aus.size()), f.aus);
  EXPECT_EQ(lauf.fehler, f.fehler);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FensteraufrufOhneFenster,
    testing::Values(
        Lauffall{"Hilfe", {"--help"}, 0, "Aufruf: Dynamisch [--waage GERÄT [--baud N]] [--] [DATEI]\n", ""},
        Lauffall{"Version", {"--version"}, 0, "Dynamisch " DYNAMISCH_VERSION "\n", ""},
        Lauffall{"Unbekannt",
                 {"--hilfe"},
                 1,
                 "",
                 "Dynamisch: unbekannte Option „--hilfe“\nMehr mit: Dynamisch --help\n"},
        Lauffall{"FalscheBaudrate",
                 {"--waage", "/dev/ttyUSB0", "--baud", "schnell"},
                 1,
                 "",
                 "Dynamisch: --baud erwartet eine Baudrate von 1 bis 4000000, nicht „schnell“.\n"
                 "Mehr mit: Dynamisch --help\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FensteraufrufOhneFenster, VersionAlleinAufEinerZeile) {
  EXPECT_EQ(Ausfuehren(DYNAMISCH, {"--version"}).aus, "Dynamisch " DYNAMISCH_VERSION "\n");
}

}  // namespace
