// The JSON and CSV outputs byte for byte: written line by line as they are made, they must stay what
// they were when they were put together whole. Each case is compared with the SHA-256 of the output
// the program wrote then, for a long series as for the cases that end early or stop the evaluation.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Prozess.h"
#include "dateien/Pruefsumme.h"

namespace {

const std::string kProgramm = MESSREIHE_AUSWERTEN;

// Indications around 1000 g with two decimals, as a logger writes them, from a fixed sequence.
std::string Anzeigen(std::size_t anzahl) {
  std::string text;
  std::uint32_t zustand = 12345;
  for (std::size_t i = 0; i < anzahl; ++i) {
    zustand = zustand * 1664525u + 1013904223u;
    const std::uint32_t h = 99'000 + (zustand >> 8) % 2'001;
    text += std::to_string(h / 100) + '.' + static_cast<char>('0' + h / 10 % 10) +
            static_cast<char>('0' + h % 10);
    text += '\n';
  }
  return text;
}

// Many blocks of output: a long series ends far beyond any buffer.
const std::string kLang = Anzeigen(200'000);

std::string MitFehlzeilen(std::string text) {
  text.insert(text.find('\n', text.size() / 2) + 1, "abc\n12,5\n");
  return text + "1e999\n";
}

const std::string kReihendatei =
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

struct Fall {
  const char* name;
  std::vector<std::string> argumente;
  const std::string* eingabe;  // standard input
  int status;
  const char* sha256;  // of standard output
  const char* fehler;  // standard error
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

std::vector<std::string> Aufruf(std::vector<std::string> mehr) {
  std::vector<std::string> a = {"--last", "1000", "--hoechstlast", "2000", "--nachkommastellen", "2"};
  a.insert(a.end(), mehr.begin(), mehr.end());
  return a;
}

const std::string kFehlzeilen = MitFehlzeilen(kLang);
const char* const kFehlzeilenMeldungen =
    "messreihe-auswerten: Standardeingabe, Zeile 100028: „abc“: keine Zahl (Zeichen 1 passt nicht)\n"
    "messreihe-auswerten: Standardeingabe, Zeile 100029: „12,5“: keine Zahl (Zeichen 3 passt nicht)\n"
    "messreihe-auswerten: Standardeingabe, Zeile 200003: „1e999“: Gleitkommaüberlauf.\n"
    "messreihe-auswerten: 3 Zeilen werden nicht angenommen; keine Auswertung.\n";
const std::string kKurz = "999.5\n1000.5\n  1001.04  \r\n# Ende\n";

const Fall kFaelle[] = {
    {"langJson", Aufruf({"--format", "json"}), &kLang, 0,
     "425abd11f0704a719a87f339beceb09be38f83a269dd497465576feb981c354a", ""},
    {"langCsv", Aufruf({"--format", "csv"}), &kLang, 0,
     "12df521739d07b991348b1f0da865e114c0e562d6135dc1f209216a4940f49e5", ""},
    // Maximum capacity 0 stops the evaluation: the partial results and every line still come out.
    {"langRechenfehlerJson",
     {"--last", "1000", "--hoechstlast", "0", "--format", "json"},
     &kLang,
     2,
     "1729bd676809a1e22ceadd78c3b57199f2e244ee2b249fa76e6b091024ab290e",
     "messreihe-auswerten: Gleitkommadivision durch Null.\n"},
    {"langRechenfehlerCsv",
     {"--last", "1000", "--hoechstlast", "0", "--format", "csv"},
     &kLang,
     2,
     "bd29b359af6c5f6e322ef5b3452e5154af0dfec3ae61563160a5d5241cfabe1e",
     "messreihe-auswerten: Gleitkommadivision durch Null.\n"},
    // Rejected lines: nothing on standard output.
    {"fehlzeilenJson", Aufruf({"--format", "json"}), &kFehlzeilen, 1,
     "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", kFehlzeilenMeldungen},
    {"fehlzeilenCsv", Aufruf({"--format", "csv"}), &kFehlzeilen, 1,
     "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", kFehlzeilenMeldungen},
    {"pruefungJson", Aufruf({"--klasse", "Y(a)", "--eichwert", "0.1", "--format", "json"}), &kLang, 0,
     "120db8909b27d0b3e49025f3f55c29e4adbb40544fe4142cad9319245baab68b", ""},
    {"kurzJsonEinheitMaskiert", Aufruf({"--einheit", "µ\"g\\\t", "--format", "json"}), &kKurz, 0,
     "b5eecb7e272c11d5a75bc25b0cf103bd1da6ce0daf535c6271572aa9c67c4496", ""},
    {"kurzCsvEinheitMitKomma", Aufruf({"--einheit", "k,\"g\"", "--format", "csv"}), &kKurz, 0,
     "1eb7fdcff06237703a62a9ac8d5fa58891aa35861bc676f751a4883f0439fe6b", ""},
    {"kurzCsvOhneEinheit", Aufruf({"--einheit", "", "--format", "csv"}), &kKurz, 0,
     "7147c64e78d0676999a6b5c5ed3fbd29a4f671f8e3bf6aeb4e19efd531b20f68", ""},
    {"reihendateiJson",
     {"--format", "json"},
     &kReihendatei,
     0,
     "101fb56d810905a34d59ab596020102257616f94b62b9302fdf3a420dcb358f6",
     ""},
    {"reihendateiCsv",
     {"--format", "csv"},
     &kReihendatei,
     0,
     "9ce9e9c42bafb33c235e8ee6133a280b8abc9d9f6d4afeaa23c0d1352c5a6cc1",
     ""},
};

class Maschinenausgabe : public testing::TestWithParam<Fall> {};

TEST_P(Maschinenausgabe, GleichBisAufsByte) {
  const Fall& f = GetParam();
  const Lauf lauf = Ausfuehren(kProgramm, f.argumente, *f.eingabe);
  EXPECT_EQ(Sha256(lauf.aus), f.sha256) << lauf.aus.substr(0, 2000);
  EXPECT_EQ(lauf.fehler, f.fehler);
  EXPECT_EQ(lauf.status, f.status);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Maschinenausgabe, testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
