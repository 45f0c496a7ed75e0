/*
 * Decodes UTF-8 one character at a time and builds on that a validity check and a quote for
 * messages. Both walk the text by the length the decoder returns and treat 0 as an invalid byte:
 * the check stops there, while the quote escapes that one byte and goes on.
 */
#include "dateien/Zitat.h"

#include <algorithm>

namespace {

// Writes the highest digit first and pads with zeros: 0x7 with two places gives "07".
void HexAnhaengen(std::string& ziel, unsigned wert, int stellen) {
  static constexpr char kZiffern[] = "0123456789abcdef";
  for (int i = stellen - 1; i >= 0; --i) ziel += kZiffern[(wert >> (4 * i)) & 0xF];
}

// Characters that change how a terminal or a text renderer shows what follows them.
bool Steuerzeichen(char32_t z) {
  return z < 0x20 || (z >= 0x7F && z <= 0x9F) || (z >= 0x202A && z <= 0x202E) ||
         (z >= 0x2066 && z <= 0x2069) || z == 0x2028 || z == 0x2029 || z == 0x200E || z == 0x200F;
}

}  // namespace

// *zeichen is written only on success. For "ä", bytes C3 A4, the first gives 3 and the second
// 0x24, so z = 3 * 64 + 36 = 0xE4 and the result is 2.
std::size_t Utf8Folge(std::string_view text, char32_t* zeichen) {
  if (text.empty()) return 0;
  const auto b = static_cast<unsigned char>(text[0]);
  std::size_t folgebytes = 0;
  char32_t z = 0;
  if (b < 0x80) {
    *zeichen = b;
    // The lead bytes 0xC0 and 0xC1, which could only start overlong forms, fall through to the 0
    // below, as do stray continuation bytes and 0xF5 upwards.
    return 1;
  } else if (b >= 0xC2 && b <= 0xDF) {
    folgebytes = 1, z = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    folgebytes = 2, z = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    folgebytes = 3, z = b & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid; this also keeps text[k] in range.
  if (folgebytes >= text.size()) return 0;
  for (std::size_t k = 1; k <= folgebytes; ++k) {
    const auto f = static_cast<unsigned char>(text[k]);
    if ((f & 0xC0) != 0x80) return 0;
    z = (z << 6) | (f & 0x3F);
  }
  // Overlong forms, surrogates and code points beyond U+10FFFF.
  if ((folgebytes == 2 && z < 0x800) || (folgebytes == 3 && z < 0x10000) || (z >= 0xD800 && z <= 0xDFFF) ||
      z > 0x10FFFF)
    return 0;
  *zeichen = z;
  return folgebytes + 1;
}

bool GueltigesUtf8(std::string_view text) {
  char32_t z = 0;
  for (std::size_t laenge = 0; !text.empty(); text.remove_prefix(laenge))
    if ((laenge = Utf8Folge(text, &z)) == 0) return false;
  return true;
}

std::string Zitat(std::string_view text, std::size_t hoechstens) {
  std::string zitat;
  zitat.reserve(std::min(text.size(), hoechstens * 4) + 3);
  for (std::size_t zeichen = 0; !text.empty(); ++zeichen) {
    // Tested while text is still left, so a text of exactly `hoechstens` characters gets no "…".
    if (zeichen == hoechstens) return zitat + "…";
    char32_t z = 0;
    const std::size_t laenge = Utf8Folge(text, &z);
    if (laenge == 0) {
      zitat += "\\x";
      HexAnhaengen(zitat, static_cast<unsigned char>(text[0]), 2);
      text.remove_prefix(1);
      continue;
    }
    if (Steuerzeichen(z)) {
      zitat += z <= 0xFF ? "\\x" : "\\u{";
      // Four digits are enough, as the characters above 0xFF that Steuerzeichen picks lie between
      // U+200E and U+2069.
      HexAnhaengen(zitat, z, z <= 0xFF ? 2 : 4);
      if (z > 0xFF) zitat += '}';
    } else {
      zitat.append(text.substr(0, laenge));
    }
    text.remove_prefix(laenge);
  }
  return zitat;
}
