#pragma once
// Foreign text shown in a message: input lines are quoted back to the user, but a line may hold
// terminal control sequences, bytes that are not UTF-8, or megabytes.

#include <cstddef>
#include <string>
#include <string_view>

// Longest quote, in characters, before it is cut with "…".
inline constexpr std::size_t kZitatZeichen = 60;

// The text as it may be shown: at most `hoechstens` characters followed by "…" when it was longer;
// control characters (C0, DEL, C1), direction overrides and bytes that are not valid UTF-8 are shown
// escaped as \xNN or \u{NNNN}, so nothing in it can act on a terminal or a message box.
std::string Zitat(std::string_view text, std::size_t hoechstens = kZitatZeichen);

// Whether the text is valid UTF-8 (no overlong forms, surrogates or code points beyond U+10FFFF).
bool GueltigesUtf8(std::string_view text);

// The length of the valid UTF-8 sequence at the start of `text`, or 0 when none starts there.
// *zeichen receives its code point.
std::size_t Utf8Folge(std::string_view text, char32_t* zeichen);
