// The real program started where no display is: it says so in German and how to start it, and ends
// with status 1 before Qt would abort with its English advice to reinstall. Where a display is named,
// or a platform that needs none is chosen, the question lets Qt start.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "messreihe-auswerten/Prozess.h"
#include "plattform/TApplication.h"

namespace {

const std::string kMeldung =
    "Dynamisch: keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).\n"
    "Das Fenster braucht eine grafische Sitzung: dort starten, aus dem Startmenü oder einem ihrer\n"
    "Terminals. Ohne Bildschirm, etwa für Tests, mit der Umgebung QT_QPA_PLATFORM=offscreen.\n";

struct Umgebung {
  const char* name;
  const char* plattform;  // QT_QPA_PLATFORM; empty: the one Qt takes by default
  const char* display;
  const char* wayland;
  bool anzeigeFehlt;
};

void PrintTo(const Umgebung& u, std::ostream* aus) { *aus << u.name; }

const Umgebung kUmgebungen[] = {
    {"Vorgabe", "", "", "", true},
    {"Xcb", "xcb", "", "", true},
    {"Wayland", "wayland", "", "", true},
    {"WaylandDannXcb", "wayland;xcb", "", "", true},
    {"XcbMitDisplay", "xcb", ":0", "", false},
    {"VorgabeMitWayland", "", "", "wayland-0", false},
    {"Offscreen", "offscreen", "", "", false},
    {"XcbDannOffscreen", "xcb;offscreen", "", "", false},
};

// The question asked in this process, under the row's environment; the test's own comes back after.
class Anzeigefrage : public testing::TestWithParam<Umgebung> {
 protected:
  void SetUp() override {
    for (const char* name : kNamen)
      if (const char* wert = std::getenv(name)) vorher_.emplace_back(name, wert);
  }
  void TearDown() override {
    for (const char* name : kNamen) unsetenv(name);
    for (const auto& [name, wert] : vorher_) setenv(name.c_str(), wert.c_str(), 1);
  }

 private:
  static constexpr const char* kNamen[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
  std::vector<std::pair<std::string, std::string>> vorher_;
};

TEST_P(Anzeigefrage, FehltNurOhneDisplayFuerXcbUndWayland) {
  const Umgebung& u = GetParam();
  setenv("QT_QPA_PLATFORM", u.plattform, 1);
  setenv("DISPLAY", u.display, 1);
  setenv("WAYLAND_DISPLAY", u.wayland, 1);
  EXPECT_EQ(OhneAnzeige().has_value(), u.anzeigeFehlt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Anzeigefrage, testing::ValuesIn(kUmgebungen),
                         [](const auto& info) { return std::string(info.param.name); });

class ProgrammOhneAnzeige : public testing::TestWithParam<Umgebung> {};

TEST_P(ProgrammOhneAnzeige, SagtEsAufDeutschUndEndetMitEins) {
  const Umgebung& u = GetParam();
  const Lauf lauf = Ausfuehren(
      DYNAMISCH, {}, "", {std::string("QT_QPA_PLATFORM=") + u.plattform, "DISPLAY=", "WAYLAND_DISPLAY="});
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.fehler, kMeldung);
  EXPECT_EQ(lauf.aus, "");
}

// The rows without a display, as a user's shell would start the program.
INSTANTIATE_TEST_SUITE_P(Faelle, ProgrammOhneAnzeige, testing::ValuesIn(kUmgebungen, kUmgebungen + 4),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
