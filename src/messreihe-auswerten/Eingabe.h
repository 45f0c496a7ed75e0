#pragma once
// The input of the batch evaluation: a file (or standard input) read as a stream of bytes, one
// measured value per line. Only the line at hand is held in memory, so a file of any size, or an
// endless device, costs no more than one line.

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Longest line taken as it is, in bytes; a longer one is an error of that line.
inline constexpr std::size_t kZeilenGrenze = 1000;
// A series file or a test report is read whole, up to this size.
inline constexpr std::size_t kGanzeDateiGrenze = std::size_t{256} << 20;

struct Lesefehler {
  std::string meldung;  // German, names the file
};

struct Eingabedatei {
  std::string name;  // as shown in messages
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> datei{nullptr, nullptr};
};

// Opens the file; "-" is standard input.
std::variant<Eingabedatei, Lesefehler> EingabeOeffnen(const std::string& pfad);

struct Eingabezeile {
  std::size_t nummer = 0;  // 1-based, counted over every line of the file
  std::string text;        // without its line end; the first kZeilenGrenze bytes of a longer line
  bool zuLang = false;     // the line was longer than kZeilenGrenze bytes
};

// The lines that carry a value, one after the other in file order: a trailing CR is dropped (CRLF
// files), and lines that are empty or blank, or whose first non-blank character is "#", are skipped.
// A UTF-8 byte order mark at the start of the file is not part of the first line. A file that is no
// UTF-8 text at all (UTF-16, NUL bytes, line ends of CR alone) ends the reading with one message.
class Messwertzeilen {
 public:
  explicit Messwertzeilen(Eingabedatei& eingabe);
  // The next line with a value; false after the last one or on a reading error (then Fehler()).
  bool Naechste(Eingabezeile& zeile);
  const std::optional<Lesefehler>& Fehler() const { return fehler_; }
  // At most this many lines with a value, known for a regular file from its size (each such line
  // takes a character and its line end); 0 when the input is no regular file.
  std::size_t HoechstensWertzeilen() const;

  // The start of the input, read but not yet taken; empty on a reading error.
  std::string_view Anfang();
  // The whole input from its start, for a file read as one (a series file); false with Fehler()
  // set when reading fails or the input is longer than `grenze` bytes.
  bool GanzLesen(std::string& inhalt, std::size_t grenze);

 private:
  bool RoheZeile(Eingabezeile& zeile);
  bool Nachfuellen();
  bool Abbrechen(std::string grund);

  Eingabedatei& eingabe_;
  std::string puffer_;
  std::size_t position_ = 0;
  bool amAnfang_ = true;
  bool dateiende_ = false;
  std::size_t nummer_ = 0;
  std::optional<Lesefehler> fehler_;
};

// A line number or error number as decimal text, independent of the process locale.
inline std::string NummerAlsText(long long n) {
  char puffer[24];
  return std::string(puffer, std::to_chars(puffer, puffer + sizeof puffer, n).ptr);
}
