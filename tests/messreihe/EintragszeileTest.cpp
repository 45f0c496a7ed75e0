#include <gtest/gtest.h>

#include "Punkte.h"
#include "messreihe/Eintragszeile.h"

namespace {

struct Zeilenfall {
  const char* zeile;
  const char* ausschnitt;
  double wert;
};

void PrintTo(const Zeilenfall& f, std::ostream* os) { *os << f.zeile; }

class EintragszeileLesen : public testing::TestWithParam<Zeilenfall> {};

TEST_P(EintragszeileLesen, AusschnittUndWert) {
  const auto& fall = GetParam();
  const std::string zeile = Blanks(fall.zeile);
  EXPECT_EQ(WertAusschnitt(zeile), Blanks(fall.ausschnitt));
  EXPECT_EQ(WertAusZeile(zeile), fall.wert);
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, EintragszeileLesen,
    testing::Values(
        // Value texts of nine characters or fewer: characters 2 to 11 of the line.
        Zeilenfall{"····999.50·g··········-0.50·g", "···999.50·", 999.5},
        Zeilenfall{"······1002·kg··············2·kg", "·····1002·", 1002},
        Zeilenfall{"····999.50···········-0.50·", "···999.50·", 999.5},  // empty unit
        // Long value texts are read whole: 1000 with five decimals counts as 1000, not as 0.
        Zeilenfall{"1000.00000·g········0.00000·g", "1000.00000·", 1000},
        Zeilenfall{"1.500000000·t·····0.500000000·t", "1.500000000·", 1.5},
        Zeilenfall{"123456789.00·g·····123455789.00·g", "123456789.00·", 123456789},
        // The exponent form of a huge value keeps its sign blank.
        Zeilenfall{"·2.0E+0036·g·····2.0E+0036·g", "2.0E+0036·", 2e36}));

}  // namespace
