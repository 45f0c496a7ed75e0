#pragma once
// The entry line: the list text that holds one measured value of the series.
//   value text (width 10, d decimals) " " unit "     " deviation text (width 10, d decimals) " " unit
// The series lives only in these lines; values are read back from them.

#include <string>
#include <string_view>

// The value text of a line: its leading blanks and the number up to the separator blank.
std::string_view WertText(std::string_view zeile);

// The value of a line, read from its whole value text by the trimmed parse (Fehlerstelle ignored).
// Throws EOverflow when the number does not fit a double.
double WertAusZeile(std::string_view zeile);

// The text shown for a minimum or maximum: the value text without its first character when that is a
// blank, followed by one blank. For value texts of at most nine characters these are characters 2 to 11.
std::string WertAusschnitt(std::string_view zeile);
