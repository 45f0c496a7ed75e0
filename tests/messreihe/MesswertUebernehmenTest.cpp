#include <gtest/gtest.h>

#include "Punkte.h"
#include "messreihe/Eintragszeile.h"
#include "messreihe/MesswertUebernehmen.h"

namespace {

struct Uebernahmefall {
  const char* messwert;
  const char* last;
  int d;
  const char* einheit;
  const char* neuerText;
  const char* zeile;
};

void PrintTo(const Uebernahmefall& f, std::ostream* os) { *os << f.messwert << " | " << f.last << " | d=" << f.d; }

class Uebernehmen : public testing::TestWithParam<Uebernahmefall> {};

TEST_P(Uebernehmen, TextUndZeile) {
  const auto& fall = GetParam();
  const Uebernahme u = MesswertUebernehmen(Blanks(fall.messwert), Blanks(fall.last), fall.d, fall.einheit);
  ASSERT_FALSE(u.fehler);
  EXPECT_EQ(u.messwertText, Blanks(fall.neuerText));
  EXPECT_EQ(u.zeile, Blanks(fall.zeile));
  // The line begins with the new text of the field.
  EXPECT_EQ(u.zeile->substr(0, u.messwertText->size()), *u.messwertText);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Uebernehmen,
    testing::Values(
        Uebernahmefall{"999.5", "1000", 2, "g", "····999.50", "····999.50·g··········-0.50·g"},
        Uebernahmefall{"1002", "1000", 0, "kg", "······1002", "······1002·kg··············2·kg"},
        Uebernahmefall{"1000", "1000", 2, "g", "···1000.00", "···1000.00·g···········0.00·g"},
        // A small negative deviation keeps its minus sign.
        Uebernahmefall{"999.999", "1000", 2, "g", "···1000.00", "···1000.00·g··········-0.00·g"},
        Uebernahmefall{"999.5", "1000", 2, "", "····999.50", "····999.50···········-0.50·"},
        Uebernahmefall{"1000", "1000", 5, "g", "1000.00000", "1000.00000·g········0.00000·g"},
        Uebernahmefall{"1.5", "1", 9, "t", "1.500000000", "1.500000000·t·····0.500000000·t"},
        // The deviation comes from the typed value, not from the rounded text: -0.544 → -0.54.
        Uebernahmefall{"999.456", "1000", 2, "g", "····999.46", "····999.46·g··········-0.54·g"},
        // Text the field would not accept is taken as its partial value; the load likewise.
        Uebernahmefall{"12,5", "1000,5", 1, "g", "······12.0", "······12.0·g·········-988.0·g"},
        Uebernahmefall{"0.4", "0", 0, "g", "·········0", "·········0·g··············0·g"},
        Uebernahmefall{"··999.5··", "····500.00", 1, "µg", "·····999.5", "·····999.5·µg··········499.5·µg"}));

TEST(UebernehmenFehler, UeberlaufenderMesswertMachtNichts) {
  const Uebernahme u = MesswertUebernehmen("1e400", "1000", 2, "g");
  ASSERT_TRUE(u.fehler);
  EXPECT_TRUE(std::holds_alternative<EOverflow>(*u.fehler));
  EXPECT_EQ(Meldung(*u.fehler), "Gleitkommaüberlauf");
  EXPECT_FALSE(u.messwertText);
  EXPECT_FALSE(u.zeile);
}

TEST(UebernehmenFehler, UeberlaufendeLastMachtNurDenText) {
  const Uebernahme u = MesswertUebernehmen("999.5", "1e400", 2, "g");
  ASSERT_TRUE(u.fehler);
  EXPECT_TRUE(std::holds_alternative<EOverflow>(*u.fehler));
  EXPECT_EQ(u.messwertText, Blanks("····999.50"));
  EXPECT_FALSE(u.zeile);
}

TEST(UebernehmenFehler, UnendlichMinusUnendlichIstUngueltig) {
  // Both texts read as infinity (the scale leaves the extended range): their difference is invalid.
  const Uebernahme u = MesswertUebernehmen("1e5120", "1e5120", 2, "g");
  ASSERT_TRUE(u.fehler);
  EXPECT_TRUE(std::holds_alternative<EInvalidOp>(*u.fehler));
  EXPECT_EQ(u.messwertText, Blanks("······+Inf"));
  EXPECT_FALSE(u.zeile);
}

TEST(Uebernehmen, SpaetereEinstellungenAendernFruehereZeilenNicht) {
  // Lines keep the unit and decimals of their take-over; both kinds stand side by side.
  const auto alt = MesswertUebernehmen("999.5", "1000", 1, "g");
  const auto neu = MesswertUebernehmen("999.5", "1000", 3, "kg");
  EXPECT_EQ(alt.zeile, Blanks("·····999.5·g···········-0.5·g"));
  EXPECT_EQ(neu.zeile, Blanks("···999.500·kg·········-0.500·kg"));
  EXPECT_EQ(WertAusZeile(*alt.zeile), WertAusZeile(*neu.zeile));
}

}  // namespace
