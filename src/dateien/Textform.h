#pragma once
// Files that are no UTF-8 text with LF or CR LF line ends, told apart so that the window and the
// batch program name the fault in the same words. Each reason is worded to follow "Die Datei „name“ "
// (or "Die Standardeingabe ", or "Sie ").

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class Textmangel {
  utf16,     // begins with a UTF-16 byte order mark
  nulBytes,  // holds NUL bytes: binary, or UTF-16 without a mark
  nurCr,     // line ends of CR alone (old Mac files)
};

struct Textformfehler {
  Textmangel mangel;
  std::size_t zeile = 0;  // 1-based line of the first fault; 0 for the start of the file
};

// Whether `anfang`, the first bytes of a file, is a UTF-16 byte order mark.
bool Utf16Anfang(std::string_view anfang);

// The first fault of a whole text: a UTF-16 mark, else the first NUL byte, else the first CR not
// followed by LF.
std::optional<Textformfehler> TextformPruefen(std::string_view inhalt);

// The reason, e.g. "hat Zeilenenden aus CR allein (Zeile 1); erwartet werden LF oder CR LF."
std::string TextformGrund(const Textformfehler& fehler);
