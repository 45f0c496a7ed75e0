#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "Textanzeige.h"
#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

namespace {

struct TrimFall {
  std::string text;
  std::string ergebnis;
};
void PrintTo(const TrimFall& f, std::ostream* os) { *os << Sichtbar(f.text); }

class TrimRechtsTabelle : public testing::TestWithParam<TrimFall> {};

TEST_P(TrimRechtsTabelle, Ergebnis) {
  EXPECT_EQ(TrimRechts(GetParam().text), GetParam().ergebnis);
  EXPECT_EQ(TrimRechtsAnsicht(GetParam().text), GetParam().ergebnis);
}

// clang-format off
const TrimFall kTrimFaelle[] = {
    TrimFall{"", ""},
    TrimFall{" ", " "},
    TrimFall{"   ", " "},  // never shorter than one character
    TrimFall{"1.5  ", "1.5"},
    TrimFall{"  1.5 ", "  1.5"},
    TrimFall{"1.5\t", "1.5\t"},
    TrimFall{"1.5\t ", "1.5\t"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Faelle, TrimRechtsTabelle, testing::ValuesIn(kTrimFaelle));

struct TeilFall {
  std::int32_t index;
  std::int32_t count;
  std::string ergebnis;
};
void PrintTo(const TeilFall& f, std::ostream* os) {
  *os << "(Messwert, " << f.index << ", " << f.count << ")";
}

class TeilTextTabelle : public testing::TestWithParam<TeilFall> {};

TEST_P(TeilTextTabelle, Ergebnis) {
  EXPECT_EQ(TeilText("Messwert", GetParam().index, GetParam().count), GetParam().ergebnis);
}

// clang-format off
const TeilFall kTeilFaelle[] = {
    TeilFall{2, 3, "ess"},
    TeilFall{0, 3, "Mes"},
    TeilFall{-5, 3, "Mes"},
    TeilFall{7, 10, "rt"},
    TeilFall{9, 1, ""},
    TeilFall{2, -1, ""},
    TeilFall{2, 0, ""},
    TeilFall{1, std::numeric_limits<std::int32_t>::max(), "Messwert"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Faelle, TeilTextTabelle, testing::ValuesIn(kTeilFaelle));

TEST(TeilText, LeererText) { EXPECT_EQ(TeilText("", 1, 5), ""); }

struct VergleichFall {
  std::string a;
  std::string b;
  Vergleich ergebnis;
};
void PrintTo(const VergleichFall& f, std::ostream* os) { *os << Sichtbar(f.a) << ", " << Sichtbar(f.b); }

class TextVergleichTabelle : public testing::TestWithParam<VergleichFall> {};

TEST_P(TextVergleichTabelle, Ergebnis) {
  EXPECT_EQ(TextVergleich(GetParam().a, GetParam().b), GetParam().ergebnis);
}

const VergleichFall kVergleichFaelle[] = {
    VergleichFall{"   12.50", "  112.50", Vergleich::kleiner},  // blank before 1
    VergleichFall{"  -1.00", "   0.50", Vergleich::groesser},   // 0x2D after 0x20
    VergleichFall{"12", "12.5", Vergleich::kleiner},            // prefix
    VergleichFall{"abc", "ABC", Vergleich::groesser},
    VergleichFall{"  12.50", "  12.50", Vergleich::gleich},
    VergleichFall{"\xC3\xA4", "z", Vergleich::groesser},  // unsigned bytes
    VergleichFall{"", "", Vergleich::gleich},
};
INSTANTIATE_TEST_SUITE_P(Faelle, TextVergleichTabelle, testing::ValuesIn(kVergleichFaelle));

TEST(GanzzahlAlsText, Faelle) {
  EXPECT_EQ(GanzzahlAlsText(0), "0");
  EXPECT_EQ(GanzzahlAlsText(3), "3");
  EXPECT_EQ(GanzzahlAlsText(1000000), "1000000");
  EXPECT_EQ(GanzzahlAlsText(-42), "-42");
  EXPECT_EQ(GanzzahlAlsText(std::numeric_limits<std::int32_t>::max()), "2147483647");
  EXPECT_EQ(GanzzahlAlsText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

}  // namespace
