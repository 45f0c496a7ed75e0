#pragma once
// The input of the batch evaluation: a file (or standard input) read as bytes, one measured value
// per line.

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

struct Eingabedatei {
  std::string name;    // as shown in messages
  std::string inhalt;  // the bytes as read
};

struct Lesefehler {
  std::string meldung;  // German, names the file
};

// Reads the whole file; "-" reads standard input.
std::variant<Eingabedatei, Lesefehler> EingabeLesen(const std::string& pfad);

struct Eingabezeile {
  std::size_t nummer;     // 1-based, counted over every line of the file
  std::string_view text;  // without its line end; a view into the file's content
};

// The lines that carry a value, one after the other in file order: a trailing CR is dropped (CRLF
// files), and lines that are empty or blank, or whose first non-blank character is "#", are skipped.
// A UTF-8 byte order mark at the start of the file is not part of the first line.
class Messwertzeilen {
 public:
  explicit Messwertzeilen(std::string_view inhalt);
  // The next line with a value; false after the last one.
  bool Naechste(Eingabezeile& zeile);

 private:
  std::string_view rest_;
  std::size_t nummer_ = 0;
};

// A line number or error number as decimal text, independent of the process locale.
inline std::string NummerAlsText(long long n) {
  char puffer[24];
  return std::string(puffer, std::to_chars(puffer, puffer + sizeof puffer, n).ptr);
}
