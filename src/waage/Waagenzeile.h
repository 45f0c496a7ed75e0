#pragma once
// One line of text as a weighing instrument sends it, read into an indication. Standard library only,
// so that every line shape can be pinned in a table without a port.
//
// A line holds one signed decimal number (a point or a comma as decimal separator, blanks allowed
// between sign and digits) with an optional unit after it, and nothing else. Status prefixes without
// digits before the number ("S S", "ST,GS,", "+") are skipped. STX before and ETX after the text are
// framing; any other control byte, a second number or a word after the unit makes the line
// unreadable, so no value comes from a broken or unknown line shape.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Longer lines are refused whole: no instrument sends them, and a hostile one costs nothing.
inline constexpr std::size_t kMaxZeilenlaenge = 200;

enum class Zeilenart {
  wert,      // a number, perhaps with a unit
  leer,      // nothing but blanks and line ends
  unruhig,   // the instrument marks the value as not yet at rest
  unlesbar,  // no number, a broken number or a control byte
  zuLang,    // more than kMaxZeilenlaenge bytes
};

struct Waagenanzeige {
  Zeilenart art = Zeilenart::leer;
  std::string zahl;     // with a point as decimal separator, "-" kept, "+" dropped: "997.00"
  std::string einheit;  // empty when the line names none
  bool operator==(const Waagenanzeige&) const = default;
};

// `unruheMarken`: texts that, found anywhere in the line, mark it unstable ("US", "S D").
Waagenanzeige WaagenzeileLesen(std::string_view zeile, const std::vector<std::string>& unruheMarken);
