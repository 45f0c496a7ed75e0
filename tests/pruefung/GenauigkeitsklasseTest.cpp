// The class as the tester writes it, the rules on (x), and the refusals in German.

#include <gtest/gtest.h>

#include <variant>

#include "pruefung/Genauigkeitsklasse.h"

namespace {

struct Klassenfall {
  const char* text;
  const char* name;     // the class understood, or "" for a refusal
  const char* meldung;  // the note of a short form, or the refusal
};

void PrintTo(const Klassenfall& f, std::ostream* os) { *os << f.text; }

class Klassen : public testing::TestWithParam<Klassenfall> {};

TEST_P(Klassen, GelesenOderAbgelehnt) {
  const Klassenfall& f = GetParam();
  const auto gelesen = KlasseLesen(f.text);
  if (const auto* k = std::get_if<Genauigkeitsklasse>(&gelesen)) {
    EXPECT_EQ(k->Name(), f.name);
    EXPECT_EQ(k->hinweis.value_or(""), f.meldung);
  } else {
    EXPECT_EQ("", std::string(f.name));
    EXPECT_EQ(std::get<Klassenfehler>(gelesen).meldung, f.meldung);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Klassen,
    testing::Values(
        Klassenfall{"XIII(0.5)", "XIII(0.5)", ""}, Klassenfall{" XIII ( 1.0 ) ", "XIII(1)", ""},
        Klassenfall{"XI(0.1)", "XI(0.1)", ""}, Klassenfall{"XII(0.02)", "XII(0.02)", ""},
        Klassenfall{"XIIII(2)", "XIIII(2)", ""}, Klassenfall{"Y(I)", "Y(I)", ""}, Klassenfall{"Y(II)", "Y(II)", ""},
        Klassenfall{"Y(a)", "Y(a)", ""}, Klassenfall{"Y(b)", "Y(b)", ""},
        Klassenfall{"X(1)", "XIII(1)", "X(1) gilt als XIII(1)."},
        Klassenfall{"X(2)", "XIIII(2)", "X(2) gilt als XIIII(2)."},
        Klassenfall{"X(0.5)", "", "X(0.5) lässt die Klasse offen: bitte XI(0.5), XII(0.5) oder XIII(0.5) angeben."},
        Klassenfall{"XI(1)", "", "Die Klasse XI(1) gibt es nicht: XI verlangt einen Faktor (x) kleiner als 1."},
        Klassenfall{"XII(2)", "", "Die Klasse XII(2) gibt es nicht: XII verlangt einen Faktor (x) kleiner als 1."},
        Klassenfall{"XIII(2)", "", "Die Klasse XIII(2) gibt es nicht: XIII verlangt einen Faktor (x) von höchstens 1."},
        Klassenfall{"XIIII(1)", "",
                    "Die Klasse XIIII(1) gibt es nicht: XIIII verlangt einen Faktor (x) größer als 1, also XIIII(2)."},
        Klassenfall{"XIII(0.3)", "",
                    "Der Faktor (0.3) ist nicht erlaubt: (x) ist 1, 2 oder 5 × 10^k mit k ≤ 0 und höchstens 2, "
                    "z. B. 1, 0.5, 0.2, 0.1 oder 2."},
        Klassenfall{"X(5)", "",
                    "Der Faktor (5) ist nicht erlaubt: (x) ist 1, 2 oder 5 × 10^k mit k ≤ 0 und höchstens 2, "
                    "z. B. 1, 0.5, 0.2, 0.1 oder 2."},
        Klassenfall{"XIII(-1)", "",
                    "Der Faktor (-1) ist nicht erlaubt: (x) ist 1, 2 oder 5 × 10^k mit k ≤ 0 und höchstens 2, "
                    "z. B. 1, 0.5, 0.2, 0.1 oder 2."},
        Klassenfall{"XIII", "", "Zur Klasse XIII gehört ein Faktor (x), z. B. XIII(0.5)."},
        Klassenfall{"Y(a)(1)", "",
                    "Die Klasse „Y(a)(1)“ ist unbekannt: erwartet wird XI(x), XII(x), XIII(x), XIIII(x) oder X(x) "
                    "mit einem Faktor (x) wie 1, 0.5 oder 2, oder Y(I), Y(II), Y(a), Y(b)."},
        Klassenfall{"III", "",
                    "Die Klasse „III“ ist unbekannt: erwartet wird XI(x), XII(x), XIII(x), XIIII(x) oder X(x) "
                    "mit einem Faktor (x) wie 1, 0.5 oder 2, oder Y(I), Y(II), Y(a), Y(b)."}));

}  // namespace
