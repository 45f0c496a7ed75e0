// What messreihe-auswerten refuses: values the window would not take over, wrong calls and files that
// cannot be read. Each ends with status 1, a German message and nothing on standard output.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Prozess.h"

namespace {

const std::string kProgramm = MESSREIHE_AUSWERTEN;
const char* const kKurzaufruf =
    "Aufruf: messreihe-auswerten --last TEXT --hoechstlast TEXT [OPTIONEN] [DATEI|-]\n"
    "Mehr mit: messreihe-auswerten --help\n";

TEST(FehlerhafteZeilen, JedeMitNummerTextUndGrundUndKeinErgebnis) {
  const TempVerzeichnis dir;
  const std::string datei =
      dir.Datei("reihe.txt",
                "# Waage 3\r\n"  // 1
                "999.5\r\n"      // 2
                "\r\n"           // 3
                "1000,5\r\n"     // 4: a comma is no decimal separator
                "abc\n"          // 5
                "0\n"            // 6: the window takes only values above 0
                "-3\n"           // 7
                "1e400\n"        // 8: beyond the double range
                "1e5120\n"       // 9: reads as infinity, would count as 0
                "\t1000\n"       // 10: a tab is no blank; quoted escaped, as every control byte
                "1e\n"           // 11
                "Wägung 5\n"     // 12
                "1001.0\n");
  const Lauf lauf = Ausfuehren(kProgramm, {"--last", "1000", "--hoechstlast", "2000", datei});
  const std::string ort = "messreihe-auswerten: " + datei + ", Zeile ";
  EXPECT_EQ(lauf.fehler, ort + "4: „1000,5“: keine Zahl (Zeichen 5 passt nicht)\n" +          //
                             ort + "5: „abc“: keine Zahl (Zeichen 1 passt nicht)\n" +         //
                             ort + "6: „0“: nicht größer als 0\n" +                           //
                             ort + "7: „-3“: nicht größer als 0\n" +                          //
                             ort + "8: „1e400“: Gleitkommaüberlauf.\n" +                      //
                             ort + "9: „1e5120“: unendlich groß\n" +                          //
                             ort + "10: „\\x091000“: keine Zahl (Zeichen 1 passt nicht)\n" +  //
                             ort + "11: „1e“: keine Zahl (unvollständig)\n" +                 //
                             ort + "12: „Wägung 5“: keine Zahl (Zeichen 1 passt nicht)\n" +
                             "messreihe-auswerten: 9 Zeilen werden nicht angenommen; keine Auswertung.\n");
  EXPECT_EQ(lauf.aus, "");
  EXPECT_EQ(lauf.status, 1);
}

struct Aufruffall {
  const char* name;
  std::vector<std::string> argumente;
  const char* meldung;
};

void PrintTo(const Aufruffall& f, std::ostream* os) { *os << f.name; }

class FalscherAufruf : public testing::TestWithParam<Aufruffall> {};

TEST_P(FalscherAufruf, MeldungUndKurzaufruf) {
  const Aufruffall& f = GetParam();
#ifdef _WIN32
  if (std::string(f.name) == "einheitKeinUtf8")
    GTEST_SKIP() << "the command line of Windows is UTF-16: bytes that are no UTF-8 cannot reach the program";
#endif
  const Lauf lauf = Ausfuehren(kProgramm, f.argumente, "1000\n1001\n");
  EXPECT_EQ(lauf.fehler, "messreihe-auswerten: " + std::string(f.meldung) + "\n" + kKurzaufruf);
  EXPECT_EQ(lauf.aus, "");
  EXPECT_EQ(lauf.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Aufrufe, FalscherAufruf,
    testing::Values(
        Aufruffall{"ohneLast", {"--hoechstlast", "2000"}, "--last fehlt"},
        Aufruffall{"ohneHoechstlast", {"--last", "1000"}, "--hoechstlast fehlt"},
        Aufruffall{
            "lastKeineZahl", {"--last", "abc", "--hoechstlast", "2000"}, "--last: „abc“ ist keine Zahl"},
        Aufruffall{"lastLeer", {"--last", "", "--hoechstlast", "2000"}, "--last: „“ ist keine Zahl"},
        Aufruffall{"hoechstlastKomma",
                   {"--last", "1000", "--hoechstlast", "2000,5"},
                   "--hoechstlast: „2000,5“ ist keine Zahl"},
        Aufruffall{"lastUeberlauf",
                   {"--last", "1e400", "--hoechstlast", "2000"},
                   "--last: „1e400“: Gleitkommaüberlauf."},
        Aufruffall{"statischeAnzeigeKeineZahl",
                   {"--last", "1000", "--hoechstlast", "2000", "--statische-anzeige", "x"},
                   "--statische-anzeige: „x“ ist keine Zahl"},
        // The window's up-down goes from 0 to 9.
        Aufruffall{"nachkommastellenZehn",
                   {"--last", "1000", "--hoechstlast", "2000", "--nachkommastellen", "10"},
                   "--nachkommastellen: „10“ ist keine Zahl von 0 bis 9"},
        Aufruffall{"nachkommastellenNegativ",
                   {"--last", "1000", "--hoechstlast", "2000", "--nachkommastellen", "-1"},
                   "--nachkommastellen: „-1“ ist keine Zahl von 0 bis 9"},
        Aufruffall{"formatUnbekannt",
                   {"--last", "1000", "--hoechstlast", "2000", "--format", "xml"},
                   "--format: „xml“ ist keine Ausgabeform (text, json oder csv)"},
        Aufruffall{"optionUnbekannt",
                   {"--last", "1000", "--hoechstlast", "2000", "--maxlast", "3"},
                   "unbekannte Option „--maxlast“"},
        Aufruffall{"optionDoppelt",
                   {"--last", "1000", "--hoechstlast", "2000", "--last", "999"},
                   "--last ist mehrfach angegeben"},
        Aufruffall{"optionOhneWert", {"--hoechstlast", "2000", "--last"}, "--last braucht einen Wert"},
        Aufruffall{"einheitKeinUtf8",
                   {"--last", "1000", "--hoechstlast", "2000", "--einheit", "\xB5g"},
                   "--einheit: der Text ist kein gültiges UTF-8"},
        Aufruffall{"zweiDateien",
                   {"--last", "1000", "--hoechstlast", "2000", "a.txt", "b.txt"},
                   "mehr als eine Eingabedatei: „a.txt“ und „b.txt“"},
        Aufruffall{"pruefpunkteUndReihenUngleich",
                   {"--bericht", "z.pruefbericht", "--pruefpunkt", "nahe Min", "a.messreihe", "b.messreihe"},
                   "--pruefpunkt ist 1-mal angegeben, für 2 Messreihen"},
        Aufruffall{"pruefpunktOhneBericht", {"--pruefpunkt", "nahe Min", "a.messreihe"},
                   "--pruefpunkt gilt nur mit --bericht"},
        Aufruffall{"berichtOhneReihen", {"--bericht", "z.pruefbericht"},
                   "--bericht braucht mindestens eine Messreihen-Datei"},
        Aufruffall{"pruefsummeZweiDateien", {"--pruefsumme", "a", "b"},
                   "--pruefsumme braucht genau eine Datei und steht allein"},
        Aufruffall{"pruefsummeNachAnderenOptionen", {"--format", "csv", "--pruefsumme", "a"},
                   "--pruefsumme steht allein: messreihe-auswerten --pruefsumme DATEI"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Eingabedatei, FehlendeDateiWirdGenannt) {
  const TempVerzeichnis dir;
  const std::string datei = dir.pfad() + "/fehlt.txt";
  const Lauf lauf = Ausfuehren(kProgramm, {"--last", "1000", "--hoechstlast", "2000", datei});
  EXPECT_EQ(lauf.fehler, "messreihe-auswerten: Die Datei „" + datei +
                             "“ kann nicht gelesen werden: Datei nicht gefunden\n");
  EXPECT_EQ(lauf.aus, "");
  EXPECT_EQ(lauf.status, 1);
}

TEST(Eingabedatei, VerzeichnisWirdGenannt) {
  const TempVerzeichnis dir;
  const Lauf lauf = Ausfuehren(kProgramm, {"--last", "1000", "--hoechstlast", "2000", dir.pfad()});
  EXPECT_EQ(lauf.fehler, "messreihe-auswerten: Die Datei „" + dir.pfad() +
                             "“ kann nicht gelesen werden: ist ein Verzeichnis\n");
  EXPECT_EQ(lauf.status, 1);
}

TEST(Eingabedatei, OhneMesswerteKeinErgebnis) {
  const Lauf lauf = Ausfuehren(kProgramm, {"--last", "1000", "--hoechstlast", "2000"}, "# nur Kopf\n\n");
  EXPECT_EQ(lauf.fehler, "messreihe-auswerten: Standardeingabe: keine Messwerte; nichts auszuwerten.\n");
  EXPECT_EQ(lauf.aus, "");
  EXPECT_EQ(lauf.status, 1);
}

// Each refusal of a file names the line at fault, and a damaged first line is told as one instead of
// reading the file as plain values.
struct Zeilenfall {
  const char* name;
  std::string inhalt;
  std::vector<std::string> argumente;  // before the file
  std::string meldung;                 // after "messreihe-auswerten: "; "%" stands for the file
};

void PrintTo(const Zeilenfall& f, std::ostream* os) { *os << f.name; }

class AblehnungMitZeile : public testing::TestWithParam<Zeilenfall> {};

TEST_P(AblehnungMitZeile, NenntDieZeile) {
  const Zeilenfall& f = GetParam();
  const TempVerzeichnis dir;
  const std::string datei = dir.Datei("datei", f.inhalt);
  std::vector<std::string> argumente = f.argumente;
  argumente.push_back(datei);
  const Lauf lauf = Ausfuehren(kProgramm, argumente);
  std::string meldung = f.meldung;
  if (const std::size_t stelle = meldung.find('%'); stelle != std::string::npos)
    meldung.replace(stelle, 1, datei);
  EXPECT_EQ(lauf.fehler, "messreihe-auswerten: " + meldung + "\n");
  EXPECT_EQ(lauf.aus, "");
  EXPECT_EQ(lauf.status, 1);
}

const std::vector<std::string> kWerteEinstellungen = {"--last", "1000", "--hoechstlast", "2000"};
const std::string kReihenkopf = "Dynamisches Wägen: Messreihe, Formatversion 1\nEinheit: g\n";
const std::string kJournalkopf = "Dynamisches Wägen: Journal, Formatversion 1\n= Einheit: g\n";
const char* const kNul = "enthält NUL-Bytes (Zeile ";
const char* const kKeinText =
    "): keine Textdatei, vielleicht UTF-16 oder binär; erwartet wird Text in UTF-8.";
const char* const kBeschaedigt = "%: Zeile 1: Die erste Zeile ist beschädigt: „";

INSTANTIATE_TEST_SUITE_P(
    Dateien, AblehnungMitZeile,
    testing::Values(
        Zeilenfall{"NulInZeile4", std::string("1000\n1001\n1002\n\0\n", 17), kWerteEinstellungen,
                   std::string("Die Datei „%“ ") + kNul + "4" + kKeinText},
        // Read as a whole, after a first block without one.
        Zeilenfall{"NulNachDemErstenBlock", std::string(70'000, '\n') + "1000\n" + std::string(1, '\0'),
                   kWerteEinstellungen, std::string("Die Datei „%“ ") + kNul + "70002" + kKeinText},
        // The ä of "Wägen" is two bytes; one of them changed.
        Zeilenfall{"ReihendateiEinByteAnders",
                   "Dynamisches W\xc3\xa5gen: Messreihe, Formatversion 1\n",
                   {},
                   std::string(kBeschaedigt) +
                       "Dynamisches Wågen: Messreihe, Formatversion 1“ gleicht bis auf ein Byte dem Anfang "
                       "einer Messreihen-Datei („Dynamisches Wägen: Messreihe, Formatversion …“)."},
        Zeilenfall{"PruefberichtEinByteAnders",
                   "Dynamisches Wägen: Prüfbericht, Formatversiom 1\n",
                   {},
                   std::string(kBeschaedigt) +
                       "Dynamisches Wägen: Prüfbericht, Formatversiom 1“ gleicht bis auf ein Byte dem "
                       "Anfang eines Prüfberichts („Dynamisches Wägen: Prüfbericht, Formatversion …“)."},
        Zeilenfall{"JournalEinByteAnders",
                   "Dynamisches Wägen: Journal; Formatversion 1\n= Einheit: g\n.\n",
                   {},
                   std::string(kBeschaedigt) +
                       "Dynamisches Wägen: Journal; Formatversion 1“ gleicht bis auf ein Byte dem Anfang "
                       "eines Journals („Dynamisches Wägen: Journal, Formatversion …“)."},
        // Two bytes away is no damaged first line but text: plain values.
        Zeilenfall{"ZweiBytesAndersSindWerte",
                   "Dynamisches Wägen: Messreihe; Formatvers1on 1\n",
                   {},
                   "--last fehlt\nAufruf: messreihe-auswerten --last TEXT --hoechstlast TEXT [OPTIONEN] "
                   "[DATEI|-]\nMehr mit: messreihe-auswerten --help"},
        Zeilenfall{"NachkommastellenDerReihendatei",
                   kReihenkopf + "Nachkommastellen: 99\nHöhstlast: 2000\nLast: 1000\nstatische Anzeige: "
                                 "1000\nMesswerte: 0\n",
                   {},
                   "%: Zeile 3: „Nachkommastellen: 99“ ist keine Zahl von 0 bis 9."},
        // The journal's own line, the last that set the field.
        Zeilenfall{"NachkommastellenDesJournals",
                   kJournalkopf + "= Nachkommastellen: 1\n.\n= Höhstlast: 2000\n= Last: 1000\n"
                                  "= statische Anzeige: 1000\n.\n= Nachkommastellen: 99\n.\n",
                   {},
                   "%: Zeile 9: „Nachkommastellen: 99“ ist keine Zahl von 0 bis 9."},
        // A journal has no line that lacks a field: the fault is the whole journal's.
        Zeilenfall{"JournalOhneHoechstlast",
                   kJournalkopf + "= Nachkommastellen: 0\n= Last: 1000\n= statische Anzeige: 1000\n.\n",
                   {},
                   "%: Im Kopf der Datei fehlt „Höhstlast“."}),
    [](const auto& info) { return std::string(info.param.name); });

// A sparse file of 2 GiB of NUL bytes after two values: refused at once, at its line, in bounded memory.
TEST(AblehnungMitZeile, GrosseDuenneDateiBeimErstenNul) {
  const TempVerzeichnis dir;
  const std::string datei = dir.Datei("duenn.txt", "1000\n1001\n");
  std::filesystem::resize_file(datei, std::uintmax_t{2} << 30);
  const auto anfang = std::chrono::steady_clock::now();
  std::vector<std::string> argumente = kWerteEinstellungen;
  argumente.push_back(datei);
  const Lauf lauf = kMitSpeichergrenze ? AusfuehrenNach("ulimit -v 400000", kProgramm, argumente)
                                       : Ausfuehren(kProgramm, argumente);
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
  EXPECT_EQ(lauf.fehler, "messreihe-auswerten: Die Datei „" + datei + "“ " + kNul + "3" + kKeinText + "\n");
  EXPECT_EQ(lauf.status, 1);
  EXPECT_LT(sekunden, 2.0);
}

}  // namespace
