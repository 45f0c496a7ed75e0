#pragma once
// Number text: how typed text becomes a number, and how a number becomes fixed-width text.
// Texts are UTF-8; every character the parse accepts is ASCII, so positions equal byte positions
// of the accepted part. Nothing here depends on the process locale.

#include <cstdint>
#include <string>
#include <string_view>

#include "Unit_fuer_ALLE/Fehler.h"
#include "Unit_fuer_ALLE/Rechenmodus.h"

struct ZahlAusTextErgebnis {
  double wert;                 // the Teilwert when fehlerstelle != 0
  std::int32_t fehlerstelle;   // 0: whole text accepted; else 1-based position of the first wrong character
};

// Reads a number: blanks, sign, digits with at most one point, optional exponent. Throws EOverflow
// when the value (or the Teilwert) does not fit a double.
ZahlAusTextErgebnis ZahlAusText(std::string_view text);

// The trimmed parse, ZahlAusText(TrimRechts(text)): how every caller reads a number from a text.
ZahlAusTextErgebnis ZahlAusTextGetrimmt(std::string_view text);

// The text without its trailing blanks (0x20 only), but never shorter than one character.
std::string TrimRechts(std::string_view text);
// The same, as a view into `text`, for callers that only read it.
std::string_view TrimRechtsAnsicht(std::string_view text);
// The text without the blanks (0x20) before and after it; empty when it holds nothing else.
std::string_view OhneRandblanks(std::string_view text);

// v scaled by 10^n in extended steps (powers of ten rounded to extended, one rounding per step).
// n >= 5120 gives infinity (0 stays 0), n <= -5120 gives zero. Throws EOverflow beyond the
// extended range.
Extended ZehnerPotenz(Extended v, std::int32_t n);

// Limits of ZahlAlsText: a larger width counts as kMaxBreite, more decimals as kMaxNachkommastellen
// (a negative count as 0). The result is at most 255 characters long.
inline constexpr std::int32_t kMaxBreite = 255;
inline constexpr std::int32_t kMaxNachkommastellen = 216;

// Fixed-point text with exactly `nachkommastellen` decimals, right-aligned with blanks to at least
// `breite` characters, never cut. Never throws.
std::string ZahlAlsText(Extended wert, std::int32_t breite, std::int32_t nachkommastellen);

// At most `count` characters from the 1-based position `index` on.
std::string TeilText(std::string_view s, std::int32_t index, std::int32_t count);

enum class Vergleich { kleiner, gleich, groesser };

// Byte-wise comparison as unsigned bytes; a prefix sorts first. No locale.
Vergleich TextVergleich(std::string_view a, std::string_view b);

// Decimal digits, "-" before a negative number; no blanks, no separators.
std::string GanzzahlAlsText(std::int32_t n);
