// The two tables of limits as literal data: one row per band with both of its edges and the loads just
// beside them, in e and in grams.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pruefung/Grenztabellen.h"

namespace {

Dezimalzahl D(const char* text) { return *Dezimalzahl::AusText(text); }

// Table 1: the limits of the first, second and third band, for X mean error and Y each weighing,
// initial and in service, in e.
struct Bandgrenzen {
  const char* mittelErst;
  const char* mittelBetrieb;
  const char* einzelnErst;
  const char* einzelnBetrieb;
};
constexpr Bandgrenzen kBand[3] = {{"0.5", "1", "1", "1.5"}, {"1", "2", "1.5", "2.5"}, {"1.5", "3", "2", "3.5"}};

struct Lastfall {
  Stufe stufe;
  const char* m;
  const char* e;
  int band;  // 0 to 2, or -1 beyond the last band
};

void PrintTo(const Lastfall& f, std::ostream* os) { *os << f.m << " bei e = " << f.e; }

class Tabelle1 : public testing::TestWithParam<Lastfall> {};

TEST_P(Tabelle1, BandUndGrenzen) {
  const Lastfall& f = GetParam();
  const Dezimalzahl m = D(f.m), e = D(f.e);
  const auto grenze = [&](Kategorie k, Pruefart a) {
    const std::optional<Dezimalzahl> g = FehlergrenzeInE(k, f.stufe, a, m, e);
    return g ? g->Text() : "keine";
  };
  if (f.band < 0) {
    EXPECT_EQ(grenze(Kategorie::X, Pruefart::erst), "keine");
    EXPECT_EQ(grenze(Kategorie::Y, Pruefart::betrieb), "keine");
    return;
  }
  const Bandgrenzen& b = kBand[f.band];
  EXPECT_EQ(grenze(Kategorie::X, Pruefart::erst), b.mittelErst);
  EXPECT_EQ(grenze(Kategorie::X, Pruefart::betrieb), b.mittelBetrieb);
  EXPECT_EQ(grenze(Kategorie::Y, Pruefart::erst), b.einzelnErst);
  EXPECT_EQ(grenze(Kategorie::Y, Pruefart::betrieb), b.einzelnBetrieb);
}

INSTANTIATE_TEST_SUITE_P(
    Baender, Tabelle1,
    testing::Values(
        // XI / Y(I), in e
        Lastfall{Stufe::I, "0.001", "1", 0}, Lastfall{Stufe::I, "50000", "1", 0},
        Lastfall{Stufe::I, "50000.001", "1", 1}, Lastfall{Stufe::I, "200000", "1", 1},
        Lastfall{Stufe::I, "200000.001", "1", 2}, Lastfall{Stufe::I, "1e12", "1", 2},
        // XII / Y(II), in grams with e = 0.01 g: 5 000 e = 50 g
        Lastfall{Stufe::II, "0.01", "0.01", 0}, Lastfall{Stufe::II, "50", "0.01", 0},
        Lastfall{Stufe::II, "50.00001", "0.01", 1}, Lastfall{Stufe::II, "200", "0.01", 1},
        Lastfall{Stufe::II, "200.00001", "0.01", 2}, Lastfall{Stufe::II, "1000", "0.01", 2},
        Lastfall{Stufe::II, "1000.00001", "0.01", -1},
        // XIII / Y(a), in grams with e = 0.5 g: 500 e = 250 g
        Lastfall{Stufe::III, "0.5", "0.5", 0}, Lastfall{Stufe::III, "250", "0.5", 0},
        Lastfall{Stufe::III, "250.001", "0.5", 1}, Lastfall{Stufe::III, "1000", "0.5", 1},
        Lastfall{Stufe::III, "1000.001", "0.5", 2}, Lastfall{Stufe::III, "5000", "0.5", 2},
        Lastfall{Stufe::III, "5000.001", "0.5", -1},
        // XIIII / Y(b), in e
        Lastfall{Stufe::IIII, "1", "1", 0}, Lastfall{Stufe::IIII, "50", "1", 0}, Lastfall{Stufe::IIII, "50.1", "1", 1},
        Lastfall{Stufe::IIII, "200", "1", 1}, Lastfall{Stufe::IIII, "200.1", "1", 2},
        Lastfall{Stufe::IIII, "1000", "1", 2}, Lastfall{Stufe::IIII, "1000.1", "1", -1}));

// Table 2: s of class X(1) in grams, by the load in grams.
struct Streuungsfall {
  const char* m;
  const char* erst;
  const char* betrieb;
};

void PrintTo(const Streuungsfall& f, std::ostream* os) { *os << f.m << " g"; }

class Tabelle2 : public testing::TestWithParam<Streuungsfall> {};

TEST_P(Tabelle2, GrenzeInGramm) {
  const Streuungsfall& f = GetParam();
  EXPECT_EQ(StreuungsgrenzeGramm(Pruefart::erst, D(f.m)).Text(), f.erst);
  EXPECT_EQ(StreuungsgrenzeGramm(Pruefart::betrieb, D(f.m)).Text(), f.betrieb);
}

INSTANTIATE_TEST_SUITE_P(
    Baender, Tabelle2,
    testing::Values(Streuungsfall{"0.001", "0.0000048", "0.000006"}, Streuungsfall{"50", "0.24", "0.3"},
                    Streuungsfall{"50.001", "0.24", "0.3"}, Streuungsfall{"100", "0.24", "0.3"},
                    Streuungsfall{"100.001", "0.2400024", "0.300003"}, Streuungsfall{"200", "0.48", "0.6"},
                    Streuungsfall{"200.001", "0.48", "0.6"}, Streuungsfall{"300", "0.48", "0.6"},
                    Streuungsfall{"300.001", "0.4800016", "0.600002"}, Streuungsfall{"500", "0.8", "1"},
                    Streuungsfall{"500.001", "0.8", "1"}, Streuungsfall{"1000", "0.8", "1"},
                    Streuungsfall{"1000.001", "0.8000008", "1.000001"}, Streuungsfall{"10000", "8", "10"},
                    Streuungsfall{"10000.001", "8", "10"}, Streuungsfall{"15000", "8", "10"},
                    // not continuous: the share above 15 kg starts below the fixed 8 g
                    Streuungsfall{"15000.001", "7.95000053", "10.05000067"}, Streuungsfall{"100000", "53", "67"}));

TEST(Masseneinheit, NurMgGKgUndTRechnenGenauUm) {
  EXPECT_EQ(MasseneinheitAus("mg")->grammJeEinheit.Text(), "0.001");
  EXPECT_EQ(MasseneinheitAus(" g ")->grammJeEinheit.Text(), "1");
  EXPECT_EQ(MasseneinheitAus("kg")->grammJeEinheit.Text(), "1000");
  EXPECT_EQ(MasseneinheitAus("t")->einheitenJeGramm.Text(), "0.000001");
  EXPECT_FALSE(MasseneinheitAus("lb"));
  EXPECT_FALSE(MasseneinheitAus("Kg"));
  EXPECT_FALSE(MasseneinheitAus(""));
}

}  // namespace
