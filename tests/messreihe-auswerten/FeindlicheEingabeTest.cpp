// Hostile input for the batch program: endless devices, binary and foreign encodings, terminal
// control bytes, huge lines and millions of bad lines. Each ends with status 1, a short German
// message that cannot act on the terminal, nothing on standard output and bounded memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Prozess.h"

namespace {

const std::string kProgramm = MESSREIHE_AUSWERTEN;
const std::vector<std::string> kEinstellungen{"--last", "1000", "--hoechstlast", "2000"};


std::string ZeilenMitUngueltigemWert(std::size_t anzahl) {
  std::string text;
  text.reserve(anzahl * 4);
  for (std::size_t i = 0; i < anzahl; ++i) text += "abc\n";
  return text;
}

struct Feindfall {
  const char* name;
  std::string eingabe;                 // standard input, unless `datei` is set
  const char* datei;                   // a file to read instead of standard input, or nullptr
  std::vector<std::string> meldungen;  // the lines on standard error, each a part that must appear
};

void PrintTo(const Feindfall& f, std::ostream* os) { *os << f.name; }

class FeindlicheEingabe : public testing::TestWithParam<Feindfall> {};

TEST_P(FeindlicheEingabe, KurzeSichereMeldungUndKeinErgebnis) {
  const Feindfall& f = GetParam();
#ifdef _WIN32
  if (f.datei != nullptr && std::string_view(f.datei).starts_with("/dev/"))
    GTEST_SKIP() << "Windows has no " << f.datei;
#endif
  std::vector<std::string> argumente = kEinstellungen;
  if (f.datei) argumente.push_back(f.datei);
  // The memory limit is the check that memory stays bounded: well above what the program needs with
  // its libraries, far below what a reader that keeps the whole input or every message takes.
  // (AddressSanitizer reserves terabytes of address space and cannot run under a limit.)
  const Lauf lauf = kMitSpeichergrenze ? AusfuehrenNach("ulimit -v 400000", kProgramm, argumente, f.eingabe)
                                       : Ausfuehren(kProgramm, argumente, f.eingabe);
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.aus, "");
  std::vector<std::string> zeilen;
  for (std::size_t anfang = 0, ende; anfang < lauf.fehler.size(); anfang = ende + 1) {
    ende = lauf.fehler.find('\n', anfang);
    zeilen.push_back(lauf.fehler.substr(anfang, ende - anfang));
  }
  ASSERT_EQ(zeilen.size(), f.meldungen.size()) << lauf.fehler.substr(0, 2000);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    EXPECT_NE(zeilen[i].find(f.meldungen[i]), std::string::npos) << zeilen[i];
    EXPECT_LT(zeilen[i].size(), 400u) << zeilen[i].substr(0, 400);
    // No byte that a terminal would act on.
    EXPECT_TRUE(std::none_of(zeilen[i].begin(), zeilen[i].end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    })) << zeilen[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FeindlicheEingabe,
    testing::Values(
        Feindfall{
            "EndlosNullbytes", "", "/dev/zero", {"„/dev/zero“ enthält NUL-Bytes (Zeile 1): keine Textdatei"}},
        Feindfall{"Terminalsteuerung",
                  "1000\n\x1b]0;TITEL\x07\x1b[2J\n",
                  nullptr,
                  {"Zeile 2: „\\x1b]0;TITEL\\x07\\x1b[2J“: keine Zahl", "1 Zeile wird nicht angenommen"}},
        Feindfall{"UngueltigesUtf8",
                  "1000\n\xc3\x28\n",
                  nullptr,
                  {"Zeile 2: „\\xc3(“: keine Zahl", "1 Zeile wird nicht angenommen"}},
        Feindfall{"Utf16MitBom",
                  std::string("\xff\xfe"
                              "1\0"
                              "0\0"
                              "0\0"
                              "0\0"
                              "\n\0",
                              12),
                  nullptr,
                  {"Die Standardeingabe ist in UTF-16 geschrieben; erwartet wird Text in UTF-8"}},
        Feindfall{"Utf16OhneBom",
                  std::string("1\0"
                              "0\0"
                              "0\0"
                              "0\0"
                              "\n\0",
                              10),
                  nullptr,
                  {"Die Standardeingabe enthält NUL-Bytes (Zeile 1)"}},
        Feindfall{
            "NurWagenruecklauf",
            "1000\r1001\r1002\r",
            nullptr,
            {"Die Standardeingabe hat Zeilenenden aus CR allein (Zeile 1); erwartet werden LF oder CR LF."}},
        // A series file is read whole; its line ends are named the same way.
        Feindfall{
            "ReihendateiNurWagenruecklauf",
            "Dynamisches Wägen: Messreihe, Formatversion 1\rEinheit: g\rNachkommastellen: 0\r",
            nullptr,
            {"Die Standardeingabe hat Zeilenenden aus CR allein (Zeile 1); erwartet werden LF oder CR LF."}},
        Feindfall{"RiesigeZeile",
                  "1000\n" + std::string(50'000'000, '9') + "\n1001\n",
                  nullptr,
                  {"Zeile 2: „" + std::string(60, '9') + "…“: länger als 1000 Bytes",
                   "1 Zeile wird nicht angenommen"}},
        Feindfall{"MillionFehlerhafteZeilen", ZeilenMitUngueltigemWert(1'000'000), nullptr,
                  [] {
                    std::vector<std::string> m(100, "„abc“: keine Zahl (Zeichen 1 passt nicht)");
                    m.front() = "Standardeingabe, Zeile 1: „abc“";
                    m.back() = "Standardeingabe, Zeile 100: „abc“";
                    m.push_back("… und 999900 weitere nicht angenommene Zeilen.");
                    m.push_back("1000000 Zeilen werden nicht angenommen; keine Auswertung.");
                    return m;
                  }()}),
    [](const testing::TestParamInfo<Feindfall>& info) { return std::string(info.param.name); });

struct Einstellungsfall {
  const char* name;
  std::vector<std::string> argumente;
  const char* meldung;
};

void PrintTo(const Einstellungsfall& f, std::ostream* os) { *os << f.name; }

class UnendlicheEinstellung : public testing::TestWithParam<Einstellungsfall> {};

// Load and maximum capacity follow the rule of the measured values: infinity is refused.
TEST_P(UnendlicheEinstellung, WirdAbgelehnt) {
  const Lauf lauf = Ausfuehren(kProgramm, GetParam().argumente, "1000\n1001\n");
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.aus, "");
  EXPECT_TRUE(lauf.fehler.starts_with(std::string("messreihe-auswerten: ") + GetParam().meldung + "\n"))
      << lauf.fehler;
}

INSTANTIATE_TEST_SUITE_P(Faelle, UnendlicheEinstellung,
                         testing::Values(Einstellungsfall{"Last",
                                                          {"--last", "1e5120", "--hoechstlast", "2000"},
                                                          "--last: „1e5120“: unendlich groß"},
                                         Einstellungsfall{"Hoechstlast",
                                                          {"--last", "1000", "--hoechstlast", "1e5120"},
                                                          "--hoechstlast: „1e5120“: unendlich groß"},
                                         Einstellungsfall{"LangeEinheit",
                                                          {"--last", "1000", "--hoechstlast", "2000",
                                                           "--einheit", std::string(101, 'g')},
                                                          "--einheit: länger als 100 Bytes"},
                                         Einstellungsfall{"SteuerzeichenImAufruf",
                                                          {"--last", "\x1b[2J", "--hoechstlast", "2000"},
                                                          "--last: „\\x1b[2J“ ist keine Zahl"}),
                         [](const testing::TestParamInfo<Einstellungsfall>& info) {
                           return std::string(info.param.name);
                         });

// Under a memory limit too small for the series, the program ends with a German message, not an abort.
TEST(Arbeitsspeicher, ErschoepftGibtMeldungUndStatusEins) {
  if (!kMitSpeichergrenze) GTEST_SKIP() << "no memory limit here (Windows, or AddressSanitizer)";
#ifdef PROGRAMMSTARTER
  GTEST_SKIP() << "the emulator of the cross build alone needs more address space than the limit";
#endif
  // Ten million values take 80 MB as numbers alone, twice (as typed and as read back).
  std::string werte;
  for (int i = 0; i < 10'000'000; ++i) werte += "1000.5\n";
  const Lauf lauf = AusfuehrenNach("ulimit -v 150000", kProgramm, kEinstellungen, werte);
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.aus, "");
  EXPECT_EQ(lauf.fehler, "messreihe-auswerten: Nicht genügend Arbeitsspeicher; keine Auswertung.\n");
}

}  // namespace
