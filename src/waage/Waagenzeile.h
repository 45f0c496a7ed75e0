#pragma once
// One line of text as a weighing instrument sends it, and what it means. Standard library only, so
// that every line shape can be pinned in a table without a port.
//
// WaagenzeileLesen is the reader of the protocol "frei": a line holds one signed decimal number (a
// point or a comma as decimal separator, blanks allowed between sign and digits) with an optional unit
// after it. A word is allowed only when it marks a stable gross or net weighing: "S S", "ST,GS,",
// "ST,NT,", "N", "G" or "NET" before the number, "N", "G" or "NET" after the unit. STX before and ETX
// after the text are framing; any other control byte, a second number or any other word makes the
// line unreadable, so no value comes from a broken or unknown line shape. The readers of the other
// families are behind Waagenprotokoll.h.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Longer lines are refused whole: no instrument sends them, and a hostile one costs nothing.
inline constexpr std::size_t kMaxZeilenlaenge = 200;

enum class Zeilenart {
  wert,          // a stable weighing of the gross or net value, perhaps with a unit
  leer,          // nothing but blanks and line ends
  ignorieren,    // a line the instrument documents beside the weighing (counter, total, header)
  unruhig,       // the instrument marks the value as not yet at rest
  ueberlast,     // above the weighing range
  unterlast,     // below the weighing range
  beschaeftigt,  // the instrument is busy (taring, adjusting) and sends no value
  fehler,        // an error answer; `code` holds the instrument's code
  tara,          // a tare value, not a weighing
  ohneWert,      // a known line that holds no weighing (a count, a status)
  unlesbar,      // not a line of the protocol, a broken number or a control byte
  zuLang,        // more than kMaxZeilenlaenge bytes
};

struct Waagenanzeige {
  Zeilenart art = Zeilenart::leer;
  std::string zahl;     // with a point as decimal separator, "-" kept, "+" dropped: "997.00"
  std::string einheit;  // empty when the line names none
  std::string code;     // the error code of Zeilenart::fehler: "ES", "123"
  bool operator==(const Waagenanzeige&) const = default;
};

// `unruheMarken`: texts that, found anywhere in the line, mark it unstable ("US", "S D").
Waagenanzeige WaagenzeileLesen(std::string_view zeile, const std::vector<std::string>& unruheMarken);

// Why a line that is no weighing gives no value, in German ("Überlast", "Fehler der Waage: ES");
// empty for a weighing and for lines that are passed over silently.
std::string Ablehnungsgrund(const Waagenanzeige& anzeige);
