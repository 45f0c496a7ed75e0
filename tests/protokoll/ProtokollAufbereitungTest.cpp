// What the data step prepares for the drawing from a series of entry lines: which lines carry the
// mark of other settings, the note that names those settings, and which lines the chart draws.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hilfen.h"

namespace {

struct Aufbereitungsfall {
  const char* name;
  std::vector<const char*> zeilen;  // against load 1000.0, one decimal, unit g
  std::vector<bool> markiert;
  const char* fussnote;
  std::vector<int> gezeichnet;  // numbers of the lines the chart draws
};

void PrintTo(const Aufbereitungsfall& f, std::ostream* os) { *os << f.name; }

class Aufbereitung : public testing::TestWithParam<Aufbereitungsfall> {};

TEST_P(Aufbereitung, MarkierungenUndDiagrammpunkte) {
  const Aufbereitungsfall& f = GetParam();
  ProtokollDaten d = DreiWerte();
  d.eintraege.assign(f.zeilen.begin(), f.zeilen.end());
  ErgebnisseAuswerten(d);
  EXPECT_EQ(d.markierungen.zeile, f.markiert);
  EXPECT_EQ(d.markierungen.fussnote, f.fussnote);
  std::vector<int> gezeichnet;
  for (const DiagrammPunkt& p : d.diagramm.punkte) gezeichnet.push_back(p.nummer);
  EXPECT_EQ(gezeichnet, f.gezeichnet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Aufbereitung,
    testing::Values(
        Aufbereitungsfall{"AllePassend",
                          {"     999.5 g          -0.5 g", "    1000.5 g           0.5 g"},
                          {false, false},
                          "",
                          {1, 2}},
        Aufbereitungsfall{"NurEinheit",
                          {"     999.5 g          -0.5 g", "    1000.5 kg           0.5 kg"},
                          {false, true},
                          "* mit anderer Einheit übernommen als oben angegeben",
                          {1, 2}},
        Aufbereitungsfall{"LastUndNachkommastellen",
                          {"    1000.5 g         100.5 g", "   1000.25 g           0.25 g"},
                          {true, true},
                          "* mit anderer Last oder Nachkomma-Stellen übernommen als oben angegeben",
                          {1, 2}},
        // 1e400 does not fit a double: the line can be neither drawn nor judged, so it carries no mark.
        // 9.9E+9999 reads as infinite: not drawn, and its text is not one a take-over writes.
        Aufbereitungsfall{"AlleDreiUndUnlesbareZeilen",
                          {"     999.5 g          -0.5 g", "    1000.5 g         100.5 g",
                           "     1e400 g           1e400 g", "    1001.0 kg           1.0 kg",
                           "   1000.25 g           0.25 g", " 9.9E+9999 g       9.9E+9999 g"},
                          {false, true, false, true, true, true},
                          "* mit anderer Last, Einheit oder Nachkomma-Stellen übernommen als oben angegeben",
                          {1, 2, 4, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
