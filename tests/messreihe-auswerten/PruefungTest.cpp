// The verdict against the legal limits in the batch program: the options, the text and JSON output,
// a series file's class settings, and the exit status with and without --streng.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Prozess.h"

namespace {

const std::string kProgramm = MESSREIHE_AUSWERTEN;
// With the load of 500 g the deviations are -0.5, 0.5, 0.0 and 0.4 g. The limits expected in the
// tests below rest on these four numbers.
const std::string kWerte = "499.5\n500.5\n500.0\n500.4\n";
const std::vector<std::string> kAufruf = {"--last", "500", "--hoechstlast", "1000", "--nachkommastellen", "1"};

// The first list is taken by value, so the shared kAufruf stays unchanged and each test appends
// its own options to a copy.
std::vector<std::string> Mit(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const char* const kErgebnis =
    "Zahl der Wägungen:      4\n"
    "min. Anzeige:               499.5 g\n"
    "max. Anzeige:               500.5 g\n"
    "Mittelwert:               500.10g\n"
    "Abw. des Mittelw.:          0.10g\n"
    "Standardabweichung (s):     0.45g    0.045 %\n"
    "s bezogen auf die Last:    0.091 %\n"
    "math. Abweichung.:          0.41g\n";

// The verdict follows the unchanged result after an empty line. For this class the mean and s are
// judged, not the single weighings: ±0.50 g is 1 e, and 0.80 g is 0.16 % of the load. X(1) is
// accepted as input but printed as XIII(1), and the closing note says so. Comparing the complete
// output also pins the column widths and the order of the lines.
TEST(Pruefung, JedeGrenzeJederMesswertUndDasErgebnis) {
  const TempVerzeichnis dir;
  const Lauf lauf = Ausfuehren(
      kProgramm,
      Mit(kAufruf, {"--klasse", "X(1)", "--eichwert", "0.5", "--pruefung", "erst", dir.Datei("werte.txt", kWerte)}));
  EXPECT_EQ(lauf.fehler, "");
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.aus, std::string(kErgebnis) +
                          "\n"
                          "Prüfung: Klasse XIII(1), e = 0.5 g, Ersteichung\n"
                          "  Kriterium                    Grenze     Messwert   Ergebnis\n"
                          "  Abweichung des Mittelwerts   ±0.50 g    0.10 g     bestanden\n"
                          "  Standardabweichung (s)       ≤ 0.80 g   0.45 g     bestanden\n"
                          "Prüfergebnis: bestanden\n"
                          "Verglichen werden die angezeigten Werte; ein Wert genau auf der Grenze gilt als "
                          "bestanden.\n"
                          "Hinweis: X(1) gilt als XIII(1).\n");
}

struct Statusfall {
  const char* name;
  std::vector<std::string> optionen;
  int status;
  // An excerpt that must occur somewhere in the output; some cases give the line of a single
  // criterion or the heading of the verdict instead.
  const char* gesamt;  // the line of the overall verdict
};

void PrintTo(const Statusfall& f, std::ostream* os) { *os << f.name; }

class PruefRueckgabewert : public testing::TestWithParam<Statusfall> {};

// Status 3 needs both a failed verdict and --streng. Without the option a failed verdict still
// ends with 0, and so does a run in which no verdict was possible, even with --streng.
TEST_P(PruefRueckgabewert, NurMitStrengBeiNichtBestanden) {
  const Lauf lauf = Ausfuehren(kProgramm, Mit(kAufruf, GetParam().optionen), kWerte);
  EXPECT_EQ(lauf.status, GetParam().status) << lauf.fehler;
  EXPECT_NE(lauf.aus.find(GetParam().gesamt), std::string::npos) << lauf.aus;
}

// The first two cases differ only in --streng and so show the change from status 0 to 3. With e =
// 1 g the same weighings pass, until a minimum of 5 meets the 4 values and this criterion alone
// turns the verdict. The unit lb and an e below the 5 g that XIIII(2) demands lead to no verdict,
// with the reason in a note. The value 1e400 lies beyond the range of a double and must also end
// in a regular output.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PruefRueckgabewert,
    testing::Values(
        // Y(a) with e = 0.1 g: 500 g are 5 000 e, ±2 e = ±0.2 g; three weighings lie beyond.
        Statusfall{"NichtBestanden", {"--klasse", "Y(a)", "--eichwert", "0.1"}, 0, "Prüfergebnis: nicht bestanden\n"},
        Statusfall{"NichtBestandenStreng",
                   {"--klasse", "Y(a)", "--eichwert", "0.1", "--streng"},
                   3,
                   "Prüfergebnis: nicht bestanden\n"},
        Statusfall{"BestandenStreng", {"--klasse", "Y(a)", "--eichwert", "1", "--streng"}, 0,
                   "Prüfergebnis: bestanden\n"},
        Statusfall{"MindestzahlVerfehltStreng",
                   {"--klasse", "Y(a)", "--eichwert", "1", "--mindestzahl", "5", "--streng"},
                   3,
                   "  Zahl der Wägungen         ≥ 5      4          nicht bestanden\n"},
        Statusfall{"FreieEinheitKeinUrteil",
                   {"--klasse", "Y(a)", "--eichwert", "1", "--einheit", "lb", "--streng"},
                   0,
                   "Prüfergebnis: keine Prüfung\n"
                   "Hinweis: Keine Prüfung: die Einheit „lb“ ist keine Masseneinheit (mg, g, kg, t).\n"},
        // A class and e outside the table of verification scale intervals, or n = Max/e outside its range.
        Statusfall{"EichwertPasstNichtZurKlasse",
                   {"--klasse", "XIIII(2)", "--eichwert", "0.1", "--streng"},
                   0,
                   "Prüfergebnis: keine Prüfung\n"
                   "Hinweis: Keine Prüfung: die Klasse XIIII(2) verlangt e ≥ 5 g; der Eichwert ist e = 0.1 g.\n"},
        Statusfall{"RiesigerEichwert",
                   {"--klasse", "XIIII(2)", "--eichwert", "1e400"},
                   0,
                   "Prüfergebnis: keine Prüfung\n"},
        Statusfall{"InBetrieb",
                   {"--klasse", "XIII(1)", "--eichwert", "0.5", "--pruefung", "betrieb"},
                   0,
                   "Prüfung: Klasse XIII(1), e = 0.5 g, in Betrieb (Verkehrsfehlergrenzen)\n"}));

struct Fehlerfall {
  const char* name;
  std::vector<std::string> optionen;
  // The message without the program's name before it and without the usage text after it; the test
  // adds both.
  const char* meldung;
};

void PrintTo(const Fehlerfall& f, std::ostream* os) { *os << f.name; }

class PruefAufruffehler : public testing::TestWithParam<Fehlerfall> {};

// The message must be the first thing on standard error and be followed directly by the usage, so
// a longer or a second message fails the test. The weighings are valid, yet standard output stays
// empty: a wrong call gives no result, not even the part that needs no class.
TEST_P(PruefAufruffehler, MeldungUndStatusEins) {
  const Lauf lauf = Ausfuehren(kProgramm, Mit(kAufruf, GetParam().optionen), kWerte);
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.aus, "");
  EXPECT_TRUE(lauf.fehler.starts_with("messreihe-auswerten: " + std::string(GetParam().meldung) + "\nAufruf: "))
      << lauf.fehler;
}

// The class and e need each other, so each is tried without its partner. In Pruefart the class is
// missing too, but the unknown word is what gets reported. The minimum count has more than the 12
// digits allowed and would not fit into 64 bits; it must be refused and not cut down to a smaller
// number.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PruefAufruffehler,
    testing::Values(
        Fehlerfall{"OhneEichwert", {"--klasse", "XIII(1)"}, "--klasse braucht --eichwert (den Eichwert e der Waage)"},
        Fehlerfall{"KlasseUndFaktor",
                   {"--klasse", "XIIII(1)", "--eichwert", "1"},
                   "Die Klasse XIIII(1) gibt es nicht: XIIII verlangt einen Faktor (x) größer als 1, also XIIII(2)."},
        Fehlerfall{"EichwertNull", {"--klasse", "Y(b)", "--eichwert", "0"}, "Der Eichwert e „0“ ist nicht größer als 0."},
        Fehlerfall{"Pruefart", {"--pruefung", "nachEichung"}, "--pruefung: „nachEichung“ ist weder erst noch betrieb"},
        Fehlerfall{"EichwertOhneKlasse", {"--eichwert", "0.5"}, "--eichwert gilt nur mit --klasse (der Genauigkeitsklasse der Waage)"},
        Fehlerfall{"PruefungOhneKlasse", {"--pruefung", "betrieb"}, "--pruefung gilt nur mit --klasse (der Genauigkeitsklasse der Waage)"},
        Fehlerfall{"MindestzahlZuGross",
                   {"--klasse", "Y(a)", "--eichwert", "1", "--mindestzahl", "99999999999999999999"},
                   "Die Mindestzahl der Wägungen „99999999999999999999“ ist zu groß (höchstens 12 Stellen)."}));

// The searched text runs from "fehler" to "zeilen" without a gap, so it also fixes the place of
// the verdict between these two keys. Numbers are written as strings, which keeps their decimal
// places. Weighing 3 deviates by 0.0 g and gets no note, so three notes name single weighings. The
// status is 0 because --streng is not given.
TEST(Pruefung, JsonMitKriterienUndHinweisen) {
  const Lauf lauf =
      Ausfuehren(kProgramm, Mit(kAufruf, {"--klasse", "Y(a)", "--eichwert", "0.1", "--format", "json"}), kWerte);
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  // 500 g are 5 000 e: ±2 e = ±0.2 g, widened by 0.5 e for the display step 0.1 g; the largest
  // deviation, -0.5 g, comes first.
  EXPECT_NE(lauf.aus.find("  \"fehler\": null,\n"
                          "  \"pruefung\": {\n"
                          "    \"klasse\": \"Y(a)\",\n"
                          "    \"eichwert\": \"0.1\",\n"
                          "    \"einheit\": \"g\",\n"
                          "    \"pruefart\": \"erst\",\n"
                          "    \"anzahl\": 4,\n"
                          "    \"kriterien\": [\n"
                          "      {\"name\": \"Abweichung jeder Wägung\", \"vergleich\": \"betrag_hoechstens\", "
                          "\"grenze\": \"0.25\", \"messwert\": \"-0.5\", \"einheit\": \"g\", "
                          "\"urteil\": \"nicht bestanden\"}\n"
                          "    ],\n"
                          "    \"gesamt\": \"nicht bestanden\",\n"
                          "    \"hinweise\": [\n"
                          "      \"Der Ziffernschritt der Anzeige (0.1 g) ist größer als 0.2 e: die Grenze jeder "
                          "Wägung ist um den Rundungsfehler 0.5 e = 0.05 g erweitert.\",\n"
                          "      \"Wägung 1: 499.5 g, Abweichung -0.5 g außerhalb von ±0.25 g.\",\n"
                          "      \"Wägung 2: 500.5 g, Abweichung 0.5 g außerhalb von ±0.25 g.\",\n"
                          "      \"Wägung 4: 500.4 g, Abweichung 0.4 g außerhalb von ±0.25 g.\"\n"
                          "    ]\n"
                          "  },\n"
                          "  \"zeilen\": ["),
            std::string::npos)
      << lauf.aus;
}

// The mean of 500.0 and 501.0 is 500.5 g, a deviation of exactly 0.50 g. The header holds the
// class, e and the kind of test, so the file can be judged without an option; the minimum count is
// left empty, which must not stop the evaluation.
const std::string kReihe =
    "Dynamisches Wägen: Messreihe, Formatversion 1\n"
    "Einheit: g\n"
    "Nachkommastellen: 1\n"
    "Höhstlast:   1000.0\n"
    "Last:      500.0\n"
    "statische Anzeige:      500.0\n"
    "Genauigkeitsklasse: XIII(1)\n"
    "Eichwert e: 0.5\n"
    "Prüfung: betrieb\n"
    "Mindestzahl der Wägungen: \n"
    "Messwerte: 2\n"
    "     500.0 g            0.0 g\n"
    "     501.0 g            1.0 g\n";

TEST(Pruefung, KlasseAusDerReihendateiOptionErsetztSieMitHinweis) {
  const TempVerzeichnis dir;
  const std::string datei = dir.Datei("reihe.messreihe", kReihe);
  // The file is the only argument, so the load, the maximum load and the class settings all come
  // from its header.
  Lauf lauf = Ausfuehren(kProgramm, {datei});
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_NE(lauf.aus.find("Prüfung: Klasse XIII(1), e = 0.5 g, in Betrieb (Verkehrsfehlergrenzen)\n"),
            std::string::npos)
      << lauf.aus;

  // Here --pruefung and --eichwert are accepted without --klasse because the file supplies the
  // class; with plain values the same options are an error in the call.
  lauf = Ausfuehren(kProgramm, {"--pruefung", "erst", "--eichwert", "0.5", datei});
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  // The result follows directly after the one note: --eichwert repeats the file's 0.5, and a value
  // that changes nothing is not reported.
  EXPECT_TRUE(lauf.aus.starts_with("Hinweis: Prüfung aus dem Aufruf: „erst“ statt „betrieb“ aus der Datei\n"
                                   "Zahl der Wägungen:")) << lauf.aus;
  // The deviation lies exactly on the limit of ±0.50 g and must count as passed, so the comparison
  // includes the limit itself.
  EXPECT_NE(lauf.aus.find("  Abweichung des Mittelwerts   ±0.50 g    0.50 g     bestanden\n"), std::string::npos)
      << lauf.aus;
}

TEST(Pruefung, ProtokollMitPruefergebnis) {
#ifndef MIT_PROTOKOLL
  // GTEST_SKIP returns from the test, so in such a build the rest is compiled but not run.
  GTEST_SKIP() << "built without Qt, the program writes no protocol";
#endif
  if (!std::filesystem::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) fehlt";
  const TempVerzeichnis dir;
  const std::string pdf = dir.pfad() + "/protokoll.pdf";
  const Lauf lauf =
      Ausfuehren(kProgramm, Mit(kAufruf, {"--klasse", "XIII(1)", "--eichwert", "0.5", "--pdf", pdf}), kWerte);
  // The PDF is read only after a successful run; otherwise the search below would report missing
  // texts and hide the program's own message.
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::string text = Ausfuehren("/usr/bin/pdftotext", {"-layout", pdf, "-"}).aus;
  // The texts cover the heading, the class, the kind of test, one limit for the mean, one for s
  // and the overall verdict. The limits are those of the text output for the same class and e, so
  // both outputs must agree.
  for (const char* erwartet : {"Prüfergebnis", "XIII(1)", "Ersteichung", "±0.50 g", "≤ 0.80 g", "Gesamtergebnis:"})
    EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << " fehlt in\n" << text;
}

}  // namespace
