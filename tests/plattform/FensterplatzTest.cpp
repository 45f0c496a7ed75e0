// Where a window opens beside the main window: the first side with room, level with the main window
// as far as the screen allows, else the side that covers the least of it; and when a remembered place
// still counts.

#include <gtest/gtest.h>

#include <ostream>

#include "plattform/Fensterplatz.h"

namespace {

struct Platzfall {
  const char* name;
  TRect haupt;
  int breite;
  int hoehe;
  TRect flaeche;
  TPoint platz;
};

void PrintTo(const Platzfall& f, std::ostream* aus) { *aus << f.name; }

const TRect kFullHd{0, 0, 1920, 1080};
const TRect kHauptMitte{590, 270, 740, 539};  // the main window centred on it

const Platzfall kFaelle[] = {
    {"RechtsAufGleicherHoehe", kHauptMitte, 580, 520, kFullHd, {1330, 270}},
    {"LinksWennRechtsKeinPlatz", {1100, 100, 740, 539}, 580, 520, kFullHd, {520, 100}},
    // Level with the main window's top as far as the screen's bottom allows.
    {"RechtsHochgeschoben", {0, 700, 740, 300}, 500, 600, kFullHd, {740, 480}},
    {"DarunterWennSeitlichKeinPlatz", {100, 0, 740, 539}, 580, 520, {0, 0, 1000, 1200}, {100, 539}},
    {"DarueberAlsLetztes", {100, 600, 740, 539}, 580, 520, {0, 0, 1000, 1200}, {100, 80}},
    // None fits: right 550 × 520 covered, left 550 × 520, below 580 × 489, above 580 × 490.
    {"SonstWoEsAmWenigstenVerdeckt", {30, 30, 740, 539}, 580, 520, {0, 0, 800, 600}, {30, 80}},
    // On a tie the earlier side: right and left both cover 250 × 539.
    {"GleichstandGehtNachRechts", kHauptMitte, 840, 600, kFullHd, {1080, 270}},
    {"GroesserAlsDerBildschirm", kHauptMitte, 2000, 1200, kFullHd, {0, 0}},
    // The free area of a second screen, right of the first, below a panel of 30 pixels.
    {"AufDemZweitenBildschirm", {2000, 100, 740, 539}, 400, 300, {1920, 30, 1280, 994}, {2740, 100}},
};

class PlatzNebenTest : public testing::TestWithParam<Platzfall> {};

TEST_P(PlatzNebenTest, Ecke) {
  const Platzfall& f = GetParam();
  EXPECT_EQ(PlatzNeben(f.haupt, f.breite, f.hoehe, f.flaeche), f.platz);
}

INSTANTIATE_TEST_SUITE_P(Faelle, PlatzNebenTest, testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GanzAufEinemBildschirm, NurWasGanzAufEinemLiegt) {
  const std::vector<TRect> zwei{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  EXPECT_TRUE(GanzAufEinemBildschirm({0, 0, 1920, 1080}, zwei));
  EXPECT_TRUE(GanzAufEinemBildschirm({2000, 500, 1000, 524}, zwei));
  EXPECT_FALSE(GanzAufEinemBildschirm({1800, 100, 400, 300}, zwei)) << "across both";
  EXPECT_FALSE(GanzAufEinemBildschirm({2000, 800, 400, 300}, zwei)) << "below the second's bottom";
  EXPECT_FALSE(GanzAufEinemBildschirm({-10, 0, 400, 300}, zwei));
  EXPECT_FALSE(GanzAufEinemBildschirm({0, 0, 400, 300}, {}));
}

}  // namespace
