// Exact decimals: every text the window accepts reads to its exact value, sums, differences and
// products carry no rounding, and what does not fit is refused, never rounded.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pruefung/Dezimalzahl.h"

namespace {

std::string Gelesen(const char* text) {
  const std::optional<Dezimalzahl> z = Dezimalzahl::AusText(text);
  return z ? z->Text() : "keine Zahl";
}

Dezimalzahl D(const char* text) { return *Dezimalzahl::AusText(text); }

struct Lesefall {
  const char* text;
  const char* wert;
};

class Lesen : public testing::TestWithParam<Lesefall> {};

TEST_P(Lesen, GenauerWert) { EXPECT_EQ(Gelesen(GetParam().text), GetParam().wert); }

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Lesen,
    testing::Values(Lesefall{"  1000.0", "1000"}, Lesefall{"0.80", "0.8"}, Lesefall{"-0.50 ", "-0.5"},
                    Lesefall{"+2", "2"}, Lesefall{"-0.00", "0"}, Lesefall{"5.", "5"}, Lesefall{".25", "0.25"},
                    Lesefall{"2E+03", "2000"}, Lesefall{" 1.8E-0002", "0.018"}, Lesefall{"1e0", "1"},
                    // the double nearest 0.1 lies 5.6e-18 above it; the decimal is exact
                    Lesefall{"0.1", "0.1"},
                    // 40 digits whose trailing zeros leave a coefficient that fits
                    Lesefall{"1000000000000000000000000000000000000000", "1000000000000000000000000000000000000000"},
                    Lesefall{"", "keine Zahl"}, Lesefall{"-", "keine Zahl"}, Lesefall{"1,5", "keine Zahl"},
                    Lesefall{"1e", "keine Zahl"}, Lesefall{"+Inf", "keine Zahl"}, Lesefall{"Nan", "keine Zahl"},
                    Lesefall{"12 g", "keine Zahl"}));

TEST(Dezimalzahl, ZuVieleStellenWerdenAbgelehntNichtGerundet) {
  EXPECT_THROW(Dezimalzahl::AusText("1234567890123456789012345678901234567890.1"), EDezimalUeberlauf);
  EXPECT_THROW(Dezimalzahl::AusText("1e2000"), EDezimalUeberlauf);
  EXPECT_THROW(Dezimalzahl::AusText("1e-99999999999"), EDezimalUeberlauf);
  const Dezimalzahl lang = D("123456789012345678901");
  EXPECT_THROW(lang * lang, EDezimalUeberlauf);
  EXPECT_THROW(D("1e30") + D("1e-30"), EDezimalUeberlauf);
}

TEST(Dezimalzahl, RechnetOhneRundung) {
  EXPECT_EQ((D("0.1") + D("0.2")).Text(), "0.3");
  EXPECT_EQ((D("999.95") - D("1000")).Text(), "-0.05");
  EXPECT_EQ((D("0.0016") * D("500")).Text(), "0.8");
  EXPECT_EQ((D("0.00053") * D("15000.001")).Text(), "7.95000053");
  EXPECT_EQ((D("-1.5") * D("-2")).Text(), "3");
  EXPECT_EQ((D("1000.5") - D("1000.5")), Dezimalzahl());
  EXPECT_EQ((-D("0")).Text(), "0");
}

TEST(Dezimalzahl, VergleichtGenau) {
  EXPECT_EQ(D("0.80"), D("0.8"));
  EXPECT_LT(D("0.79999999999999999999"), D("0.8"));
  EXPECT_GT(D("-0.1"), D("-0.2"));
  EXPECT_LT(D("-5"), D("0"));
  // Too far apart to be aligned: still compared, by size.
  EXPECT_GT(D("1e300"), D("123456789e-300"));
  EXPECT_LT(D("-1e300"), D("1e-300"));
}

TEST(Dezimalzahl, TextMitMindestensSovielenNachkommastellen) {
  EXPECT_EQ(D("0.8").Text(2), "0.80");
  EXPECT_EQ(D("1").Text(1), "1.0");
  EXPECT_EQ(D("0.2352").Text(2), "0.2352") << "never rounded to fewer digits";
  EXPECT_EQ(D("-0.005").Text(), "-0.005");
  EXPECT_EQ(D("2e3").Text(0), "2000");
}

}  // namespace
