// Whole runs of messreihe-auswerten on small series: the results are the texts the window's result
// panel shows for the same series, in each output form, under a decimal-point and a decimal-comma
// locale alike.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Prozess.h"
#include "Punkte.h"

namespace {

// The path is a string literal supplied by the build as a macro.
const std::string kProgramm = MESSREIHE_AUSWERTEN;

// 999.5, 1000.5, 1001.0 with load 1000, maximum capacity 2000 and one decimal, as in the window:
// rms = sqrt(0.5), s = sqrt(7/12), 100 s / 2000 = 0.038.
const std::string kDreiWerte = "999.5\n1000.5\n1001.0\n";
// Holds the options only, without a file, so that each case can append a file name, a dash or
// nothing through Mit.
const std::vector<std::string> kDreiWerteAufruf = {
    "--last", "1000", "--hoechstlast", "2000", "--nachkommastellen", "1"};

// The middle dots make the blanks of the aligned columns visible; the test passes the text through
// Blanks before comparing. The mean is 3001 / 3 = 1000.33, hence the deviation 0.33 from the load
// 1000, and s relative to the load is 100 · 0.76 / 1000 = 0.076.
const char* const kDreiWerteText =
    "Zahl der Wägungen:······3\n"
    "min. Anzeige:···············999.5·g\n"
    "max. Anzeige:··············1001.0·g\n"
    "Mittelwert:··············1000.33g\n"
    "Abw. des Mittelw.:··········0.33g\n"
    "Standardabweichung (s):·····0.76g····0.038·%\n"
    "s bezogen auf die Last:····0.076·%\n"
    "math. Abweichung.:··········0.71g\n";

// One run of the program: what it is given, and the exit status, standard output and error output
// it must produce.
struct Fall {
  const char* name;
  std::vector<std::string> argumente;  // the file, when one is given, is the temporary "reihe.txt"
  // Written to reihe.txt and also passed as standard input, so the cases with a dash or without a
  // file get the same series.
  std::string eingabe;
  // 0 for a complete evaluation, 2 in the cases where the arithmetic fails; those still expect the
  // results reached so far on standard output.
  int status;
  const char* aus;
  // The whole error output; an empty text demands that nothing is written there.
  const char* fehler;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// Takes the first list by value and extends that copy, so the shared kDreiWerteAufruf stays
// unchanged for the next case.
std::vector<std::string> Mit(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The table is built at program start from kDreiWerteAufruf and kDreiWerte. Within one source file
// such objects are initialised in the order of their definition, so both have to stay above it.
// The overflow case works because (1e200)² = 1e400 lies far beyond the largest double of about
// 1.8e308, while the differences of about -1e200 in the rows can still be shown.
const Fall kFaelle[] = {
    {"dreiWerteText", Mit(kDreiWerteAufruf, {"reihe.txt"}), kDreiWerte, 0, kDreiWerteText, ""},
    {"dreiWerteJson", Mit(kDreiWerteAufruf, {"--format", "json", "reihe.txt"}), kDreiWerte, 0,
     "{\n"
     "··\"textZahlWaeg\":·\"3\",\n"
     "··\"textMinAnz\":·\"····999.5·g\",\n"
     "··\"textMaxAnz\":·\"···1001.0·g\",\n"
     "··\"textMittelwert\":·\"·1000.33g\",\n"
     "··\"textAbwMittelw\":·\"····0.33g\",\n"
     "··\"textMathAbw\":·\"····0.71g\",\n"
     "··\"textStandardAbw\":·\"····0.76g\",\n"
     "··\"textStandardAbwProz\":·\"···0.038·%\",\n"
     "··\"textStandardAbwProzLast\":·\"···0.076·%\",\n"
     "··\"zeigeErgebnisse\":·\"zeigen\",\n"
     "··\"zeigeWertLoe\":·\"unveraendert\",\n"
     "··\"zeigeStandardAbw\":·\"zeigen\",\n"
     "··\"fehler\":·null,\n"
     "··\"zeilen\":·[\n"
     "····\"·····999.5·g···········-0.5·g\",\n"
     "····\"····1000.5·g············0.5·g\",\n"
     "····\"····1001.0·g············1.0·g\"\n"
     "··]\n"
     "}\n",
     ""},
    {"dreiWerteCsv", Mit(kDreiWerteAufruf, {"--format", "csv", "reihe.txt"}), kDreiWerte, 0,
     "Messwert·(g),Abweichung·(g)\n"
     "999.5,-0.5\n"
     "1000.5,0.5\n"
     "1001.0,1.0\n",
     ""},
    // Decimals 0 and unit g unless given. s = sqrt(8) = 2.83, 100 s / 2000 = 0.141, 100 s / 1000 = 0.283.
    {"vorgaben",
     {"--last", "1000", "--hoechstlast", "2000", "reihe.txt"},
     "1002\n998\n",
     0,
     "Zahl der Wägungen:······2\n"
     "min. Anzeige:·················998·g\n"
     "max. Anzeige:················1002·g\n"
     "Mittelwert:···············1000.0g\n"
     "Abw. des Mittelw.:···········0.0g\n"
     "Standardabweichung (s):······2.8g····0.141·%\n"
     "s bezogen auf die Last:····0.283·%\n"
     "math. Abweichung.:···········2.0g\n",
     ""},
    // One value: the window hides the group of s.
    {"einWert",
     {"--last", "1000", "--hoechstlast", "2000", "--nachkommastellen", "2", "reihe.txt"},
     "999.5\n",
     0,
     "Zahl der Wägungen:······1\n"
     "min. Anzeige:··············999.50·g\n"
     "max. Anzeige:··············999.50·g\n"
     "Mittelwert:··············999.500g\n"
     "Abw. des Mittelw.:········-0.500g\n"
     "math. Abweichung.:·········0.500g\n",
     ""},
    // Values are rounded to the decimals on take-over, as in the window; the series uses the rounded ones.
    {"gerundetUebernommen", Mit(kDreiWerteAufruf, {"--format", "csv", "reihe.txt"}),
     "999.46\n1000.54\n  1001.04  \n", 0,
     "Messwert·(g),Abweichung·(g)\n"
     "999.5,-0.5\n"
     "1000.5,0.5\n"
     "1001.0,1.0\n",
     ""},
    // Repeated indications keep their places in the series.
    {"wiederholteWerte", Mit(kDreiWerteAufruf, {"--format", "csv", "reihe.txt"}),
     "1000.5\n999.5\n1000.5\n1000.5\n999.5\n", 0,
     "Messwert·(g),Abweichung·(g)\n"
     "1000.5,0.5\n"
     "999.5,-0.5\n"
     "1000.5,0.5\n"
     "1000.5,0.5\n"
     "999.5,-0.5\n",
     ""},
    // Comments, empty and blank lines, CRLF line ends and a byte order mark change nothing.
    {"crlfUndKommentare", Mit(kDreiWerteAufruf, {"reihe.txt"}),
     "\xEF\xBB\xBF# Waage 3, 2026-12-15\r\n999.5\r\n\r\n   \r\n  # Mitte\r\n1000.5\r\n1001.0", 0,
     kDreiWerteText, ""},
    {"standardeingabeStrich", Mit(kDreiWerteAufruf, {"-"}), kDreiWerte, 0, kDreiWerteText, ""},
    {"standardeingabeOhneDatei", kDreiWerteAufruf, kDreiWerte, 0, kDreiWerteText, ""},
    {"gleichFormAngegeben",
     {"--last=1000", "--hoechstlast=2000", "--nachkommastellen=1", "reihe.txt"},
     kDreiWerte,
     0,
     kDreiWerteText,
     ""},
    // Quotes, backslashes and control characters in the unit are escaped in JSON; UTF-8 passes.
    {"jsonMaskiert",
     {"--last", "1000", "--hoechstlast", "2000", "--einheit", "µ\"g\\\t", "--format", "json", "reihe.txt"},
     "1000\n",
     0,
     "{\n"
     "··\"textZahlWaeg\":·\"1\",\n"
     "··\"textMinAnz\":·\"·····1000·µ\\\"g\\\\\\t\",\n"
     "··\"textMaxAnz\":·\"·····1000·µ\\\"g\\\\\\t\",\n"
     "··\"textMittelwert\":·\"··1000.0µ\\\"g\\\\\\t\",\n"
     "··\"textAbwMittelw\":·\"·····0.0µ\\\"g\\\\\\t\",\n"
     "··\"textMathAbw\":·\"·····0.0µ\\\"g\\\\\\t\",\n"
     "··\"textStandardAbw\":·null,\n"
     "··\"textStandardAbwProz\":·null,\n"
     "··\"textStandardAbwProzLast\":·null,\n"
     "··\"zeigeErgebnisse\":·\"zeigen\",\n"
     "··\"zeigeWertLoe\":·\"unveraendert\",\n"
     "··\"zeigeStandardAbw\":·\"verbergen\",\n"
     "··\"fehler\":·null,\n"
     "··\"zeilen\":·[\n"
     "····\"······1000·µ\\\"g\\\\\\t··············0·µ\\\"g\\\\\\t\"\n"
     "··]\n"
     "}\n",
     ""},
    {"csvKopfMaskiert",
     {"--last", "1000", "--hoechstlast", "2000", "--einheit", "k,\"g\"", "--format", "csv", "reihe.txt"},
     "1002\n",
     0,
     "\"Messwert·(k,\"\"g\"\")\",\"Abweichung·(k,\"\"g\"\")\"\n"
     "1002,2\n",
     ""},
    {"csvOhneEinheit",
     {"--last", "1000", "--hoechstlast", "2000", "--einheit", "", "--format", "csv", "reihe.txt"},
     "1002\n998\n",
     0,
     "Messwert,Abweichung\n"
     "1002,2\n"
     "998,-2\n",
     ""},
    // Maximum capacity 0: everything up to s, then the error; the window's per-cent label stays.
    {"hoechstlastNull",
     {"--last", "1000", "--hoechstlast", "0", "--nachkommastellen", "1", "reihe.txt"},
     kDreiWerte,
     2,
     "Zahl der Wägungen:······3\n"
     "min. Anzeige:···············999.5·g\n"
     "max. Anzeige:··············1001.0·g\n"
     "Mittelwert:··············1000.33g\n"
     "Abw. des Mittelw.:··········0.33g\n"
     "Standardabweichung (s):·····0.76g\n"
     "math. Abweichung.:··········0.71g\n",
     "messreihe-auswerten:·Gleitkommadivision·durch·Null.\n"},
    // s = 0 as well: 0 / 0.
    {"hoechstlastNullGleicheWerte",
     {"--last", "1000", "--hoechstlast", "0", "--format", "csv", "reihe.txt"},
     "1000\n1000\n",
     2,
     "Messwert·(g),Abweichung·(g)\n"
     "1000,0\n"
     "1000,0\n",
     "messreihe-auswerten:·Ungültige·Gleitkommaoperation.\n"},
    // (L - v)² beyond the double range stops the evaluation after the count.
    {"quadratUeberlaufJson",
     {"--last", "1e200", "--hoechstlast", "2000", "--format", "json", "reihe.txt"},
     "1000\n1001\n",
     2,
     "{\n"
     "··\"textZahlWaeg\":·\"2\",\n"
     "··\"textMinAnz\":·null,\n"
     "··\"textMaxAnz\":·null,\n"
     "··\"textMittelwert\":·null,\n"
     "··\"textAbwMittelw\":·null,\n"
     "··\"textMathAbw\":·null,\n"
     "··\"textStandardAbw\":·null,\n"
     "··\"textStandardAbwProz\":·null,\n"
     "··\"textStandardAbwProzLast\":·null,\n"
     "··\"zeigeErgebnisse\":·\"unveraendert\",\n"
     "··\"zeigeWertLoe\":·\"unveraendert\",\n"
     "··\"zeigeStandardAbw\":·\"unveraendert\",\n"
     "··\"fehler\":·\"Gleitkommaüberlauf\",\n"
     "··\"zeilen\":·[\n"
     "····\"······1000·g·····-1.0E+0200·g\",\n"
     "····\"······1001·g·····-1.0E+0200·g\"\n"
     "··]\n"
     "}\n",
     "messreihe-auswerten:·Gleitkommaüberlauf.\n"},
};

// A named set of environment entries in the form NAME=value, handed to the program under test; the
// locale of the test process itself is not touched.
struct Gebietsschema {
  const char* name;
  std::vector<std::string> umgebung;
};

void PrintTo(const Gebietsschema& g, std::ostream* os) { *os << g.name; }

// Each parameter pairs one case with one locale, so the same expected text has to hold under both.
class Auswertung : public testing::TestWithParam<std::tuple<Fall, Gebietsschema>> {};

TEST_P(Auswertung, AusgabeUndStatus) {
  const auto& [fall, schema] = GetParam();
  // Has to live until the program has finished, because the series lies in this directory.
  const TempVerzeichnis dir;
  dir.Datei("reihe.txt", fall.eingabe);
  // A copy, since the parameter is constant and the placeholder is replaced in it.
  std::vector<std::string> argumente = fall.argumente;
  // Only an argument that is exactly reihe.txt becomes the full path; options and their values
  // pass unchanged. The cases can thus name the file before its directory exists.
  for (std::string& a : argumente)
    if (a == "reihe.txt") a = dir.pfad() + "/reihe.txt";

  const Lauf lauf = Ausfuehren(kProgramm, argumente, fall.eingabe, schema.umgebung);
  // The three checks do not stop the test, so a failing run shows output, error text and status
  // together.
  EXPECT_EQ(lauf.aus, Blanks(fall.aus));
  EXPECT_EQ(lauf.fehler, Blanks(fall.fehler));
  EXPECT_EQ(lauf.status, fall.status);
}

// Combine forms every pair of case and locale. LC_ALL overrides the other locale variables, so the
// settings of the machine running the tests do not decide the result.
INSTANTIATE_TEST_SUITE_P(
    Reihen, Auswertung,
    testing::Combine(testing::ValuesIn(kFaelle),
                     testing::Values(Gebietsschema{"C", {"LC_ALL=C"}},
                                     // A German locale writes a decimal comma; the output must not.
                                     Gebietsschema{"deutsch", {"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8"}})),
    [](const auto& info) {
      // Gives names such as dreiWerteText_C and dreiWerteText_deutsch. GoogleTest accepts only
      // letters, digits and underscores here and requires unique names, which binds the name
      // fields of both tables.
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

TEST(Aufruf, HilfeUndVersion) {
  const Lauf hilfe = Ausfuehren(kProgramm, {"--help"});
  EXPECT_EQ(hilfe.status, 0);
  // Only the beginning of the help and one heading are fixed, so the descriptions in between can
  // change without touching the test. On failure the whole text is printed.
  EXPECT_TRUE(hilfe.aus.starts_with("Aufruf: messreihe-auswerten --last TEXT --hoechstlast TEXT"))
      << hilfe.aus;
  EXPECT_NE(hilfe.aus.find("Rückgabewerte:"), std::string::npos);

  const Lauf version = Ausfuehren(kProgramm, {"--version"});
  EXPECT_EQ(version.status, 0);
  // PROJEKTVERSION is a string literal joined to its neighbours at compile time. The output must
  // match completely, including the single line end.
  EXPECT_EQ(version.aus, "messreihe-auswerten " PROJEKTVERSION "\n");
}

}  // namespace
