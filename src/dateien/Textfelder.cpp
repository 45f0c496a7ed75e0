/*
 * Appends a text to the caller's string as a quoted JSON string or as a CSV field, which stays
 * bare unless its content needs quotes.
 */
#include "dateien/Textfelder.h"

namespace {

// Without the cast, a signed char would make the bytes of "ä" negative, so they would compare
// below 0x20 and be escaped.
bool MussMaskiert(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

}  // namespace

void JsonText(std::string& aus, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  aus += '"';
  while (!text.empty()) {
    // Runs without anything to escape, the whole text as a rule, are copied at once.
    std::size_t lauf = 0;
    while (lauf < text.size() && !MussMaskiert(text[lauf])) ++lauf;
    aus.append(text.substr(0, lauf));
    if (lauf == text.size()) break;
    const char c = text[lauf];
    // Drops the run and the special character together; c was read before this because the view no
    // longer holds it afterwards.
    text.remove_prefix(lauf + 1);
    switch (c) {
      case '"':
        aus += "\\\"";
        break;
      case '\\':
        aus += "\\\\";
        break;
      case '\n':
        aus += "\\n";
        break;
      case '\r':
        aus += "\\r";
        break;
      case '\t':
        aus += "\\t";
        break;
      default:
        aus += "\\u00";
        aus += kHex[static_cast<unsigned char>(c) >> 4];
        aus += kHex[static_cast<unsigned char>(c) & 0xF];
    }
  }
  aus += '"';
}

void CsvFeld(std::string& aus, std::string_view feld) {
  if (feld.find_first_of(",\"\r\n") == std::string_view::npos) {
    aus += feld;
    return;
  }
  aus += '"';
  for (const char c : feld) {
    if (c == '"') aus += '"';
    aus += c;
  }
  aus += '"';
}
