#pragma once
// The command line of the batch evaluation: settings as the window's fields would hold them,
// the output format, an optional protocol file and the input file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Longest unit taken, in bytes.
inline constexpr std::size_t kEinheitGrenze = 100;

enum class Ausgabeformat { text, json, csv };

struct Aufruf {
  std::string lastText;         // as typed into the load field
  std::string hoechstlastText;  // as typed into the maximum-capacity field
  std::int32_t nachkommastellen = 0;
  std::string einheit = "g";
  std::optional<std::string> statischeAnzeigeText;  // absent: the load text, as the window copies it
  Ausgabeformat format = Ausgabeformat::text;
  std::optional<std::string> pdfDatei;
  std::string eingabe = "-";  // "-": standard input
};

struct HilfeGewuenscht {};
struct VersionGewuenscht {};
struct Aufruffehler {
  std::string meldung;  // German, without the program name
};

using AufrufErgebnis = std::variant<Aufruf, HilfeGewuenscht, VersionGewuenscht, Aufruffehler>;

// Reads the arguments after the program name. Numbers are checked by the window's trimmed parse.
AufrufErgebnis AufrufLesen(const std::vector<std::string>& argumente);

// The German help text printed by --help.
std::string Hilfetext();

// One line that names the call, for the end of a usage error.
std::string Kurzaufruf();
