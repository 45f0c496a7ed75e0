#pragma once
// The series file: a recorded series with the settings it was taken under, as plain UTF-8 text that
// a person can read and that the window and the batch program share.
//
//   Dynamisches Wägen: Messreihe, Formatversion 1
//   Einheit: g
//   Nachkommastellen: 1
//   Höhstlast: 2000
//   Last: 1000
//   statische Anzeige: 1000
//   Messwerte: 2
//      999.5 g          -0.5 g
//     1000.5 g           0.5 g
//
// After the first line come header lines "Schlüssel: Wert", whose value is a field text exactly as
// the window holds it (leading blanks included); a backslash, a line feed and a carriage return in a
// text are written as \\, \n and \r. Keys a reader does not know are skipped, so later versions can
// add keys. "Messwerte: N" ends the header; the N entry lines follow verbatim, each ended by a line
// feed, and nothing after them. Reading is strict: anything else is refused with the line named.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

inline constexpr std::string_view kReihendateiKennung = "Dynamisches Wägen: Messreihe, Formatversion ";
inline constexpr int kReihendateiVersion = 1;
// Beyond these limits a file is refused rather than read.
inline constexpr std::size_t kReihendateiZeilenGrenze = 65'536;     // bytes per line
inline constexpr std::size_t kReihendateiWerteGrenze = 10'000'000;  // entry lines

// The keys of the window's settings; every series file holds them.
namespace Reihenschluessel {
inline constexpr std::string_view einheit = "Einheit";
inline constexpr std::string_view nachkommastellen = "Nachkommastellen";
inline constexpr std::string_view hoechstlast = "Höhstlast";
inline constexpr std::string_view last = "Last";
inline constexpr std::string_view statAnzeige = "statische Anzeige";
inline constexpr std::string_view messwerte = "Messwerte";
}  // namespace Reihenschluessel

struct Reihendatei {
  // Header fields in file order: the settings first, then whatever else the writer records (the
  // measured-value field, identification of the test, times of creation and change, …).
  std::vector<std::pair<std::string, std::string>> kopf;
  std::vector<std::string> eintraege;  // the entry lines, verbatim

  // The value of a header field, or nothing.
  std::optional<std::string_view> Feld(std::string_view schluessel) const;
  // Sets a header field, replacing an existing one in its place or appending it.
  void Setzen(std::string_view schluessel, std::string wert);
};

struct Reihendateifehler {
  std::size_t zeile = 0;  // 1-based; 0 when the fault belongs to the file as a whole
  std::string grund;      // German
};

// Whether the text begins like a series file (of any version).
bool IstReihendatei(std::string_view inhalt);

// The file's text.
std::string ReihendateiText(const Reihendatei& datei);

// Reads the whole text of a file. The settings keys must be present, the decimals one digit.
std::variant<Reihendatei, Reihendateifehler> ReihendateiLesen(std::string_view inhalt);

// A field text in the file's notation (\\, \n, \r) and back; nothing for a stray backslash.
void ReihendateiMaskiert(std::string& ziel, std::string_view text);
std::optional<std::string> ReihendateiDemaskiert(std::string_view text);

// "Zeile 7: grund" or the reason alone for a fault of the whole file.
std::string FehlerText(const Reihendateifehler& fehler);
