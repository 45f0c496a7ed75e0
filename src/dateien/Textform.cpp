/*
 * Checks a whole text for encoding and line-end faults and words the first one found in German.
 * The check returns a kind and a line number, which the wording function turns into the rest of a
 * sentence.
 */
#include "dateien/Textform.h"

#include <algorithm>
#include <charconv>

namespace {

// 24 characters hold the 20 digits of the largest 64-bit number. to_chars writes no terminator, so
// the returned pointer marks the end.
std::string Zahl(std::size_t n) {
  char puffer[24];
  return std::string(puffer, std::to_chars(puffer, puffer + sizeof puffer, n).ptr);
}

std::size_t ZeileBei(std::string_view inhalt, std::size_t stelle) {
  return 1 + static_cast<std::size_t>(
                 std::count(inhalt.begin(), inhalt.begin() + static_cast<std::ptrdiff_t>(stelle), '\n'));
}

}  // namespace

bool Utf16Anfang(std::string_view anfang) {
  return anfang.starts_with("\xFF\xFE") || anfang.starts_with("\xFE\xFF");
}

std::optional<Textformfehler> TextformPruefen(std::string_view inhalt) {
  // Must come before the NUL search: ASCII text in UTF-16 is full of NUL bytes and would otherwise
  // be reported as nulBytes.
  if (Utf16Anfang(inhalt)) return Textformfehler{Textmangel::utf16, 0};
  if (const std::size_t nul = inhalt.find('\0'); nul != std::string_view::npos)
    return Textformfehler{Textmangel::nulBytes, ZeileBei(inhalt, nul)};
  for (std::size_t cr = inhalt.find('\r'); cr != std::string_view::npos; cr = inhalt.find('\r', cr + 1))
    if (cr + 1 < inhalt.size() && inhalt[cr + 1] != '\n')
      return Textformfehler{Textmangel::nurCr, ZeileBei(inhalt, cr)};
  return std::nullopt;
}

std::string TextformGrund(const Textformfehler& fehler) {
  switch (fehler.mangel) {
    case Textmangel::utf16:
      return "ist in UTF-16 geschrieben; erwartet wird Text in UTF-8 (oder ASCII).";
    case Textmangel::nulBytes:
      return "enthält NUL-Bytes (Zeile " + Zahl(fehler.zeile) +
             "): keine Textdatei, vielleicht UTF-16 oder binär; erwartet wird Text in UTF-8.";
    case Textmangel::nurCr:
      break;
  }
  return "hat Zeilenenden aus CR allein (Zeile " + Zahl(fehler.zeile) + "); erwartet werden LF oder CR LF.";
}
