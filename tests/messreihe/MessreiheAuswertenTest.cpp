#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Punkte.h"
#include "messreihe/MessreiheAuswerten.h"

namespace {

using S = Sichtbarkeit;

// Entry lines as the take-over makes them (d = 1 and d = 2, unit "g", load 1000).
const std::string z999_5 = Blanks("·····999.5·g···········-0.5·g");
const std::string z1000_5 = Blanks("····1000.5·g············0.5·g");
const std::string z1001_0 = Blanks("····1001.0·g············1.0·g");
const std::string z1000_0 = Blanks("····1000.0·g············0.0·g");
const std::string z999_95 = Blanks("····999.95·g··········-0.05·g");
const std::string z999_50 = Blanks("····999.50·g··········-0.50·g");
const std::string z1000_00000 = Blanks("1000.00000·g········0.00000·g");

// The expected record; nullptr stands for an absent text.
struct Erwartet {
  const char* zahlWaeg;
  const char* minAnz;
  const char* maxAnz;
  const char* mittelwert;
  const char* abwMittelw;
  const char* mathAbw;
  const char* standardAbw;
  const char* standardAbwProz;
  S ergebnisse, wertLoe, standardAbw_;
};

struct Fall {
  const char* name;
  std::vector<std::string> zeilen;
  const char* last;
  const char* hoechstlast;
  int d;
  Erwartet erwartet;
};

std::optional<std::string> Text(const char* mitPunkten) {
  if (mitPunkten == nullptr) return std::nullopt;
  return Blanks(mitPunkten);
}

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Auswerten : public testing::TestWithParam<Fall> {};

TEST_P(Auswerten, Ergebnistexte) {
  const Fall& f = GetParam();
  const Auswertung a = MessreiheAuswerten(f.zeilen, f.last, f.hoechstlast, f.d, "g");
  const Erwartet& e = f.erwartet;
  EXPECT_FALSE(a.fehler);
  EXPECT_EQ(a.textZahlWaeg, Text(e.zahlWaeg));
  EXPECT_EQ(a.textMinAnz, Text(e.minAnz));
  EXPECT_EQ(a.textMaxAnz, Text(e.maxAnz));
  EXPECT_EQ(a.textMittelwert, Text(e.mittelwert));
  EXPECT_EQ(a.textAbwMittelw, Text(e.abwMittelw));
  EXPECT_EQ(a.textMathAbw, Text(e.mathAbw));
  EXPECT_EQ(a.textStandardAbw, Text(e.standardAbw));
  EXPECT_EQ(a.textStandardAbwProz, Text(e.standardAbwProz));
  EXPECT_EQ(a.zeigeErgebnisse, e.ergebnisse);
  EXPECT_EQ(a.zeigeWertLoe, e.wertLoe);
  EXPECT_EQ(a.zeigeStandardAbw, e.standardAbw_);
}

INSTANTIATE_TEST_SUITE_P(
    Reihen, Auswerten,
    testing::Values(Fall{"leer",
                         {},
                         "1000",
                         "2000",
                         2,
                         {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          S::verbergen, S::verbergen, S::verbergen}},
                    Fall{"einWert",
                         {z999_50},
                         "1000",
                         "2000",
                         2,
                         {"1", "···999.50·g", "···999.50·g", "·999.500g", "··-0.500g", "···0.500g", nullptr,
                          nullptr, S::zeigen, S::unveraendert, S::verbergen}},
                    // rms = sqrt(0.5), s = sqrt(7/12)
                    Fall{"dreiWerte",
                         {z999_5, z1000_5, z1001_0},
                         "1000",
                         "2000",
                         1,
                         {"3", "····999.5·g", "···1001.0·g", "·1000.33g", "····0.33g", "····0.71g",
                          "····0.76g", "···0.038·%", S::zeigen, S::unveraendert, S::zeigen}},
                    // The current load counts, not the one the lines were taken over with.
                    Fall{"neueLast",
                         {z999_5, z1000_5, z1001_0},
                         "1001",
                         "2000",
                         1,
                         {"3", "····999.5·g", "···1001.0·g", "·1000.33g", "···-0.67g", "····0.91g",
                          "····0.76g", "···0.038·%", S::zeigen, S::unveraendert, S::zeigen}},
                    Fall{"gleicheWerte",
                         {z1000_0, z1000_0},
                         "1000",
                         "2000",
                         1,
                         {"2", "···1000.0·g", "···1000.0·g", "·1000.00g", "····0.00g", "····0.00g",
                          "····0.00g", "···0.000·%", S::zeigen, S::unveraendert, S::zeigen}},
                    // Minimum and maximum by value across decimals settings (text order would swap them).
                    Fall{"gemischteNachkommastellen",
                         {z1000_0, z999_95},
                         "1000",
                         "2000",
                         2,
                         {"2", "···999.95·g", "···1000.0·g", "·999.975g", "··-0.025g", "···0.035g",
                          "···0.035g", "···0.002·%", S::zeigen, S::unveraendert, S::zeigen}},
                    // A value text of ten characters is read whole: 1000 counts as 1000.
                    Fall{"langerWerttext",
                         {z1000_00000, z999_50},
                         "1000",
                         "2000",
                         2,
                         {"2", "···999.50·g", "1000.00000·g", "·999.750g", "··-0.250g", "···0.354g",
                          "···0.354g", "···0.018·%", S::zeigen, S::unveraendert, S::zeigen}},
                    // A maximum capacity that is not a number counts with its partial value 12.
                    Fall{"hoechstlastTeilwert",
                         {z999_5, z1000_5, z1001_0},
                         "1000",
                         "12,5",
                         1,
                         {"3", "····999.5·g", "···1001.0·g", "·1000.33g", "····0.33g", "····0.71g",
                          "····0.76g", "···6.365·%", S::zeigen, S::unveraendert, S::zeigen}},
                    Fall{"negativeHoechstlast",
                         {z999_5, z1000_5, z1001_0},
                         "1000",
                         "-2000",
                         1,
                         {"3", "····999.5·g", "···1001.0·g", "·1000.33g", "····0.33g", "····0.71g",
                          "····0.76g", "··-0.038·%", S::zeigen, S::unveraendert, S::zeigen}}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

struct Fehlerfall {
  const char* name;
  std::vector<std::string> zeilen;
  const char* last;
  const char* hoechstlast;
  const char* meldung;
  bool texteBisS;  // count through s made; otherwise only the count
};

void PrintTo(const Fehlerfall& f, std::ostream* os) { *os << f.name; }

class AuswertenFehler : public testing::TestWithParam<Fehlerfall> {};

TEST_P(AuswertenFehler, TexteBisZumFehlerUndKeineSichtbarkeit) {
  const Fehlerfall& f = GetParam();
  const Auswertung a = MessreiheAuswerten(f.zeilen, f.last, f.hoechstlast, 1, "g");
  ASSERT_TRUE(a.fehler);
  EXPECT_EQ(Meldung(*a.fehler), f.meldung);
  EXPECT_EQ(a.textZahlWaeg, std::to_string(f.zeilen.size()));
  EXPECT_EQ(a.textMinAnz.has_value(), f.texteBisS);
  EXPECT_EQ(a.textMittelwert.has_value(), f.texteBisS);
  EXPECT_EQ(a.textMathAbw.has_value(), f.texteBisS);
  EXPECT_EQ(a.textStandardAbw.has_value(), f.texteBisS);
  EXPECT_FALSE(a.textStandardAbwProz);
  EXPECT_EQ(a.zeigeErgebnisse, S::unveraendert);
  EXPECT_EQ(a.zeigeWertLoe, S::unveraendert);
  EXPECT_EQ(a.zeigeStandardAbw, S::unveraendert);
}

INSTANTIATE_TEST_SUITE_P(
    Fehler, AuswertenFehler,
    testing::Values(
        Fehlerfall{"hoechstlastNull", {z999_5, z1000_5}, "1000", "0", "Gleitkommadivision durch Null", true},
        Fehlerfall{
            "hoechstlastMinusNull", {z999_5, z1000_5}, "1000", "-0", "Gleitkommadivision durch Null", true},
        Fehlerfall{"hoechstlastLeer", {z999_5, z1000_5}, "1000", "", "Gleitkommadivision durch Null", true},
        Fehlerfall{"gleicheWerteHoechstlastNull",
                   {z1000_0, z1000_0},
                   "1000",
                   "0",
                   "Ungültige Gleitkommaoperation",
                   true},
        Fehlerfall{"hoechstlastUeberlauf", {z999_5, z1000_5}, "1000", "1e400", "Gleitkommaüberlauf", true},
        // 100 × s / maxCap beyond the largest double.
        Fehlerfall{"prozentUeberlauf", {z999_5, z1000_5}, "1000", "1e-320", "Gleitkommaüberlauf", true},
        Fehlerfall{"lastUeberlauf", {z999_5, z1000_5}, "1e400", "2000", "Gleitkommaüberlauf", false},
        // A line written by hand whose value does not fit a double stops the first pass there.
        Fehlerfall{"zeileUeberlauf", {z999_5, "     1e400 g          0 g"}, "1000", "2000", "Gleitkommaüberlauf",
                   false},
        // (L - v)² beyond the largest double.
        Fehlerfall{"quadratUeberlauf", {z999_5, z1000_5}, "1e200", "2000", "Gleitkommaüberlauf", false}),
    [](const testing::TestParamInfo<Fehlerfall>& info) { return std::string(info.param.name); });

TEST(AuswertenLesen, HoechstlastErstAbZweiWertenUndLastErstAbEinemWert) {
  // Texts that would overflow are not read when the series is too short to need them.
  EXPECT_FALSE(MessreiheAuswerten({}, "1e400", "1e400", 1, "g").fehler);
  EXPECT_FALSE(MessreiheAuswerten({z999_5}, "1000", "1e400", 1, "g").fehler);
}

TEST(AuswertenLesen, GleicherWertBehaeltDieFruehereZeile) {
  // 1000.0 (d = 1) and 1000.00 (d = 2) are equal in value: the first line stays minimum and maximum.
  const std::string z1000_00 = Blanks("···1000.00·g···········0.00·g");
  const Auswertung a = MessreiheAuswerten({z1000_0, z1000_00}, "1000", "2000", 1, "g");
  EXPECT_EQ(a.textMinAnz, Blanks("···1000.0·g"));
  EXPECT_EQ(a.textMaxAnz, Blanks("···1000.0·g"));
  const Auswertung b = MessreiheAuswerten({z1000_00, z1000_0}, "1000", "2000", 1, "g");
  EXPECT_EQ(b.textMinAnz, Blanks("··1000.00·g"));
}

}  // namespace

namespace {

// s in per cent of the load: the step of the per cent of the maximum capacity with the load in its
// place; a load of 0 gives the error text there and leaves the window's record as it was.
TEST(StandardAbwProzentDerLast, DreiWerteUndLastNull) {
  const std::vector<std::string> zeilen = {"     999.5 g          -0.5 g", "    1000.5 g           0.5 g",
                                           "    1001.0 g           1.0 g"};
  // s = 0.76376…, 100 s / 1000 = 0.076376…
  EXPECT_EQ(MessreiheAuswerten(zeilen, "1000", "2000", 1, "g").textStandardAbwProzLast, "   0.076 %");
  const Auswertung null = MessreiheAuswerten(zeilen, "0", "2000", 1, "g");
  EXPECT_EQ(null.textStandardAbwProzLast, "Gleitkommadivision durch Null.");
  EXPECT_FALSE(null.fehler);
  EXPECT_EQ(null.textStandardAbwProz, "   0.038 %");
  EXPECT_FALSE(MessreiheAuswerten({zeilen[0]}, "1000", "2000", 1, "g").textStandardAbwProzLast);
}

}  // namespace
