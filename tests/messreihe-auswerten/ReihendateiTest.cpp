// A series file of the window as input: its header gives the settings, its entry lines the series,
// and options of the call replace header fields with a note in the text output.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Prozess.h"

namespace {

// Runs the program once per table row on a freshly written file and compares standard error,
// standard output and exit status word for word with the row. The row's options come first on the
// command line and the file's path last. Rows that succeed expect an empty standard error, rows
// that fail expect status 1 and an empty standard output, so no partial result may appear beside a
// message.
const std::string kProgramm = MESSREIHE_AUSWERTEN;

// Taken over with one decimal; the first line under no decimals, so it keeps its own form.
const std::string kReihe =
    "Dynamisches Wägen: Messreihe, Formatversion 1\n"
    "Einheit: g\n"
    "Nachkommastellen: 1\n"
    "Höhstlast:   2000.0\n"
    "Last:     1000.0\n"
    "statische Anzeige:     1000.0\n"
    "Prüfer: A. Muster\n"
    "Messwerte: 3\n"
    "      1000 g           0 g\n"
    "    1000.5 g           0.5 g\n"
    "    1001.0 g           1.0 g\n";

// Worked from kReihe: the mean of 1000, 1000.5 and 1001.0 is 1000.5, so 0.50 above the load 1000.
// s = sqrt((0.25 + 0 + 0.25) / 2) = 0.50, which is 0.025 % of 2000 and 0.050 % of the load. The
// last line is the root mean square deviation from the load, sqrt((0 + 0.25 + 1) / 3) = 0.65.
const std::string kErgebnis =
    "Zahl der Wägungen:      3\n"
    "min. Anzeige:                1000 g\n"
    "max. Anzeige:              1001.0 g\n"
    "Mittelwert:              1000.50g\n"
    "Abw. des Mittelw.:          0.50g\n"
    "Standardabweichung (s):     0.50g    0.025 %\n"
    "s bezogen auf die Last:    0.050 %\n"
    "math. Abweichung.:          0.65g\n";

struct Reihenfall {
  const char* name;
  std::vector<std::string> optionen;
  std::string inhalt;
  int status;
  std::string aus;
  std::string fehler;  // "@" stands for the file's path
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Reihenfall; failures then show the row's name.
void PrintTo(const Reihenfall& f, std::ostream* os) { *os << f.name; }

class Reihendateieingabe : public testing::TestWithParam<Reihenfall> {};

TEST_P(Reihendateieingabe, AusgabeUndStatus) {
  const Reihenfall& f = GetParam();
  const TempVerzeichnis dir;
  const std::string datei = dir.Datei("reihe.messreihe", f.inhalt);
  std::vector<std::string> argumente = f.optionen;
  argumente.push_back(datei);
  const Lauf lauf = Ausfuehren(kProgramm, argumente);
  std::string fehler = f.fehler;
  // The path is known only at run time. Only the first "@" is replaced, so a row can name the file
  // once; texts without one stay as they are.
  if (const auto at = fehler.find('@'); at != std::string::npos) fehler.replace(at, 1, datei);
  EXPECT_EQ(lauf.fehler, fehler);
  EXPECT_EQ(lauf.aus, f.aus);
  EXPECT_EQ(lauf.status, f.status);
}

// With the load 1000.5 the mean deviates by 0.00 and the last line becomes sqrt((0.25 + 0 + 0.25)
// / 3) = 0.41, while s stays 0.50; the option equal to the header's one decimal gives no note.
// "Abgeschnitten" drops ten bytes, all within the eleventh line, hence "Zeile 11".
INSTANTIATE_TEST_SUITE_P(
    Faelle, Reihendateieingabe,
    testing::Values(
        Reihenfall{"OhneOptionen", {}, kReihe, 0, kErgebnis, ""},
        Reihenfall{"OptionErsetztKopf",
                   {"--last", "1000.5", "--nachkommastellen", "1"},
                   kReihe,
                   0,
                   "Hinweis: Last aus dem Aufruf: „1000.5“ statt „    1000.0“ aus der Datei\n"
                   "Zahl der Wägungen:      3\n"
                   "min. Anzeige:                1000 g\n"
                   "max. Anzeige:              1001.0 g\n"
                   "Mittelwert:              1000.50g\n"
                   "Abw. des Mittelw.:          0.00g\n"
                   "Standardabweichung (s):     0.50g    0.025 %\n"
                   "s bezogen auf die Last:    0.050 %\n"
                   "math. Abweichung.:          0.41g\n",
                   ""},
        Reihenfall{"CsvMitZeilenDerDatei",
                   {"--format", "csv"},
                   kReihe,
                   0,
                   "Messwert (g),Abweichung (g)\n1000,0\n1000.5,0.5\n1001.0,1.0\n",
                   ""},
        Reihenfall{
            "Abgeschnitten",
            {},
            kReihe.substr(0, kReihe.size() - 10),
            1,
            "",
            "messreihe-auswerten: @: Zeile 11: Die Datei ist unvollständig: die letzte Zeile endet nicht "
            "mit einem Zeilenende.\n"},
        Reihenfall{
            "KuenftigeVersion",
            {},
            "Dynamisches Wägen: Messreihe, Formatversion 7\n",
            1,
            "",
            "messreihe-auswerten: @: Zeile 1: Die Datei hat die Formatversion 7; dieses Programm liest nur "
            "Version 1. Eine neuere Version des Programms kann sie öffnen.\n"},
        Reihenfall{"EinfacheWerteBrauchenLast",
                   {"--hoechstlast", "2000"},
                   "1000\n",
                   1,
                   "",
                   "messreihe-auswerten: --last fehlt\n"
                   "Aufruf: messreihe-auswerten --last TEXT --hoechstlast TEXT [OPTIONEN] [DATEI|-]\n"
                   "Mehr mit: messreihe-auswerten --help\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
