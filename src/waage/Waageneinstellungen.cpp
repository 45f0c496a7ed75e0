#include "waage/Waageneinstellungen.h"

#include <charconv>

std::optional<int> BaudrateLesen(std::string_view text) {
  int baud = 0;
  const char* ende = text.data() + text.size();
  const auto [stelle, fehler] = std::from_chars(text.data(), ende, baud);
  if (text.empty() || text.front() == '-' || fehler != std::errc() || stelle != ende) return std::nullopt;
  if (baud < 1 || baud > kHoechsteBaudrate) return std::nullopt;
  return baud;
}
