#pragma once
// The pieces every protocol family reads a line from: the framing at its edges, blanks, a signed
// decimal number and a unit. Standard library only.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "waage/Waagenzeile.h"

inline constexpr char kStx = '\x02';
inline constexpr char kEtx = '\x03';

inline bool Ziffer(char c) { return c >= '0' && c <= '9'; }
inline bool Leer(char c) { return c == ' ' || c == '\t'; }

// Letters of a unit: ASCII letters and the bytes of UTF-8 characters ("µg").
inline bool Einheitszeichen(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// Without line ends of another convention at either edge, trailing blanks, and STX before and ETX
// after the text.
std::string_view OhneRand(std::string_view text);

// Whether the text holds a control byte other than a tab.
bool MitSteuerzeichen(std::string_view text);

// Without blanks at both ends.
std::string_view Getrimmt(std::string_view text);
void BlankUeberspringen(std::string_view& text);

// Reads an optional sign ('+' or '-', blanks allowed after it), digits and an optional decimal part
// after `dezimal` from the start of `text` and moves past them: "-0.35" for "-   0,35" when `dezimal`
// is ','. Nothing is read without a digit before the separator, or when a separator is not followed
// by a digit.
std::optional<std::string> ZahlLesen(std::string_view& text, char dezimal1 = '.', char dezimal2 = ',');

// The unit letters at the start of `text`, moved past.
std::string EinheitLesen(std::string_view& text);

// Whether `wort` is one of the family's words.
template <std::size_t N>
bool In(const std::array<std::string_view, N>& woerter, std::string_view wort) {
  return std::find(woerter.begin(), woerter.end(), wort) != woerter.end();
}

// The first `n` characters of `text`, or all of it.
inline std::string_view Anfang(std::string_view text, std::size_t n) { return text.substr(0, n); }

inline Waagenanzeige Nur(Zeilenart art) { return Waagenanzeige{art, {}, {}, {}}; }
inline Waagenanzeige Wert(std::string zahl, std::string einheit) {
  return Waagenanzeige{Zeilenart::wert, std::move(zahl), std::move(einheit), {}};
}
inline Waagenanzeige Fehler(std::string code) {
  return Waagenanzeige{Zeilenart::fehler, {}, {}, std::move(code)};
}

// The whole `text` as a number, blanks and a unit (or no unit); unreadable for anything else.
Waagenanzeige WertMitEinheit(std::string_view text, char dezimal1 = '.', char dezimal2 = ',');
