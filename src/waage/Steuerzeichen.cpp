#include "waage/Steuerzeichen.h"

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

int HexWert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string SteuerzeichenZeigen(std::string_view text) {
  std::string gezeigt;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r')
      gezeigt += "\\r";
    else if (c == '\n')
      gezeigt += "\\n";
    else if (c == '\t')
      gezeigt += "\\t";
    else if (c == '\\')
      gezeigt += "\\\\";
    else if (byte < 0x20 || byte == 0x7f)
      gezeigt += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
    else
      gezeigt += c;
  }
  return gezeigt;
}

std::optional<std::string> SteuerzeichenLesen(std::string_view text) {
  std::string gelesen;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      gelesen += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case 'r':
        gelesen += '\r';
        break;
      case 'n':
        gelesen += '\n';
        break;
      case 't':
        gelesen += '\t';
        break;
      case '\\':
        gelesen += '\\';
        break;
      case 'x': {
        if (i + 2 >= text.size()) return std::nullopt;
        const int hoch = HexWert(text[i + 1]), tief = HexWert(text[i + 2]);
        if (hoch < 0 || tief < 0) return std::nullopt;
        gelesen += static_cast<char>(hoch * 16 + tief);
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return gelesen;
}
