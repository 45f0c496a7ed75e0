// How the pieces above the series table fill the pages: literal heights on pages whose content runs
// from 10 to 100.

#include <gtest/gtest.h>

#include <vector>

#include "protokoll/ProtokollFluss.h"

namespace {

struct Teil {
  double abstand;
  double hoehe;
  bool mitNaechstem;
  int kopf = -1;  // the piece repeated above this one at the top of a page; -1: none
};

struct Flussfall {
  const char* name;
  std::vector<Teil> teile;
  std::vector<Stelle> stellen;
  Stelle ende;
  std::vector<Stelle> wiederholt = {};  // where the head is drawn again
};

void PrintTo(const Flussfall& f, std::ostream* os) { *os << f.name; }

class Fluss : public testing::TestWithParam<Flussfall> {};

TEST_P(Fluss, StueckeFuellenDieSeiten) {
  std::vector<Stueck> stuecke;
  for (const Teil& t : GetParam().teile) {
    stuecke.push_back({t.abstand, t.hoehe, t.mitNaechstem, {}});
    if (t.kopf >= 0) stuecke.back().kopf = static_cast<std::size_t>(t.kopf);
  }
  const Flussplan plan = FlussPlanen(stuecke, 10, 100);
  ASSERT_EQ(plan.stellen.size(), GetParam().stellen.size());
  for (std::size_t i = 0; i < plan.stellen.size(); ++i) {
    EXPECT_EQ(plan.stellen[i].seite, GetParam().stellen[i].seite) << "piece " << i;
    EXPECT_DOUBLE_EQ(plan.stellen[i].y, GetParam().stellen[i].y) << "piece " << i;
  }
  EXPECT_EQ(plan.ende.seite, GetParam().ende.seite);
  EXPECT_DOUBLE_EQ(plan.ende.y, GetParam().ende.y);
  ASSERT_EQ(plan.wiederholungen.size(), GetParam().wiederholt.size());
  for (std::size_t i = 0; i < plan.wiederholungen.size(); ++i) {
    EXPECT_EQ(plan.wiederholungen[i].kopf, 1u);
    EXPECT_EQ(plan.wiederholungen[i].stelle.seite, GetParam().wiederholt[i].seite) << "head " << i;
    EXPECT_DOUBLE_EQ(plan.wiederholungen[i].stelle.y, GetParam().wiederholt[i].y) << "head " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Fluss,
    testing::Values(
        Flussfall{"AllesAufEinerSeite", {{0, 20, false}, {5, 30, false}}, {{0, 10}, {0, 35}}, {0, 65}},
        // A line that does not fit below the one before starts the next page, without its space.
        Flussfall{"ZeileAufDerNaechstenSeite",
                  {{0, 40, false}, {0, 40, false}, {5, 15, false}},
                  {{0, 10}, {0, 50}, {1, 10}},
                  {1, 25}},
        // A caption goes over with the piece it heads, the space above the pair stays out.
        Flussfall{"UeberschriftNieAllein",
                  {{0, 70, false}, {5, 6, true}, {0, 20, false}},
                  {{0, 10}, {1, 10}, {1, 16}},
                  {1, 36}},
        // A chain kept together moves as a whole while it fits on a page of its own …
        Flussfall{"KetteAufNeuerSeite",
                  {{0, 30, false}, {7, 6, true}, {0, 20, true}, {0, 20, true}, {0, 20, false}},
                  {{0, 10}, {1, 10}, {1, 16}, {1, 36}, {1, 56}},
                  {1, 76}},
        // … and one longer than a page fills the pages piece by piece.
        Flussfall{"KetteLaengerAlsEineSeite",
                  {{0, 30, false}, {7, 6, true}, {0, 40, true}, {0, 40, true}, {0, 40, false}},
                  {{0, 10}, {0, 47}, {0, 53}, {1, 10}, {1, 50}},
                  {1, 90}},
        // A piece taller than a page stands alone at the top of one.
        Flussfall{
            "StueckHoeherAlsEineSeite", {{0, 20, false}, {5, 120, false}}, {{0, 10}, {1, 10}}, {1, 130}},
        // The rows of a table that run over a page have its column head above them again …
        Flussfall{"KopfUeberJederSeite",
                  {{0, 30, false},
                   {5, 10, true},
                   {0, 20, false, 1},
                   {0, 20, false, 1},
                   {0, 20, false, 1},
                   {0, 35, false, 1},
                   {0, 35, false, 1},
                   {0, 35, false, 1}},
                  {{0, 10}, {0, 45}, {0, 55}, {0, 75}, {1, 20}, {1, 40}, {2, 20}, {2, 55}},
                  {2, 90},
                  {{1, 10}, {2, 10}}},
        // … but not when the head itself goes over with the first row.
        Flussfall{"KopfMitDerErstenZeile",
                  {{0, 80, false}, {5, 10, true}, {0, 20, false, 1}},
                  {{0, 10}, {1, 10}, {1, 20}},
                  {1, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
