#pragma once
// The command line of the batch evaluation: settings as the window's fields would hold them,
// the output format, an optional protocol file and the input file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "messreihe/Pruefkennung.h"

// Longest identification field taken, in bytes.
inline constexpr std::size_t kKennungGrenze = 10'000;
// Longest unit taken, in bytes.
inline constexpr std::size_t kEinheitGrenze = 100;

enum class Ausgabeformat { text, json, csv };

struct Aufruf {
  std::string lastText;         // as typed into the load field
  std::string hoechstlastText;  // as typed into the maximum-capacity field
  std::int32_t nachkommastellen = 0;
  std::string einheit = "g";
  // Which settings the call gave: a series file supplies the others. A file of plain values needs
  // --last and --hoechstlast.
  bool lastGegeben = false;
  bool hoechstlastGegeben = false;
  bool nachkommastellenGegeben = false;
  bool einheitGegeben = false;
  std::optional<std::string> statischeAnzeigeText;  // absent: the load text, as the window copies it
  Ausgabeformat format = Ausgabeformat::text;
  std::optional<std::string> pdfDatei;
  // The identification of the test for the protocol, in the order of PruefkennungFelder(); a field
  // not given is taken from a series file's header, or stays empty.
  std::array<std::optional<std::string>, kKennungsfelder> kennung;
  // The verdict against the legal limits of an accuracy class (--klasse, --eichwert, --pruefung erst
  // or betrieb, --mindestzahl); a setting not given is taken from a series file's header.
  std::optional<std::string> klasse, eichwert, pruefart, mindestzahl;
  // The uncertainty and the decision rule, in the order of UnsicherheitsOptionen(); also taken from
  // the header when not given.
  std::array<std::optional<std::string>, 8> unsicherheit;
  bool streng = false;        // --streng: a verdict other than "bestanden" gives exit status 3
  // --ohne-aussage-gegenstand, --ohne-aussage-auszuege: the report made by --bericht leaves the
  // statement out.
  std::optional<std::string> berichtsnummer;  // --berichtsnummer: of the report made by --bericht
  bool ohneAussageGegenstand = false;
  bool ohneAussageAuszuege = false;
  std::string eingabe = "-";  // "-": standard input
  // --bericht ZIEL: the series files (the first one is `eingabe`) are put into a test report, which
  // is written to ZIEL and evaluated; their captions are the --pruefpunkt texts, in order.
  std::optional<std::string> berichtZiel;
  std::vector<std::string> weitereReihen;
  std::vector<std::string> pruefpunkte;
};

// --pruefsumme DATEI: the fingerprint of the file's bytes, nothing else.
struct PruefsummeGewuenscht {
  std::string datei;
};

struct HilfeGewuenscht {};
struct VersionGewuenscht {};
struct Aufruffehler {
  std::string meldung;  // German, without the program name
};

using AufrufErgebnis = std::variant<Aufruf, HilfeGewuenscht, VersionGewuenscht, PruefsummeGewuenscht, Aufruffehler>;

// The options of the uncertainty in the order of the fields of Unsicherheitseinstellungen:
// --entscheidungsregel, --pruefmittel-art, --pruefmittel, --pruefmittel-klasse, --pruefmittel-u,
// --pruefmittel-k, --aufloesung, --abdeckung.
const std::array<const char*, 8>& UnsicherheitsOptionen();

// Reads the arguments after the program name. Numbers are checked by the window's trimmed parse.
AufrufErgebnis AufrufLesen(const std::vector<std::string>& argumente);

// Why an option of a single series does not apply to a test report (read or built), or nothing.
std::optional<std::string> BerichtsoptionFehler(const Aufruf& aufruf, bool neuerBericht);

// "--last fehlt" or "--hoechstlast fehlt" when the call lacks a setting that a file of plain values
// needs.
std::optional<std::string> FehlendeEinstellung(const Aufruf& aufruf);

// The German help text printed by --help.
std::string Hilfetext();

// One line that names the call, for the end of a usage error.
std::string Kurzaufruf();
