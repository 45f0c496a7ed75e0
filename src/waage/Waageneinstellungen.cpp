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

std::optional<int> AntwortzeitLesen(std::string_view sekunden) {
  long long ms = 0;
  std::size_t i = 0;
  for (; i < sekunden.size() && sekunden[i] >= '0' && sekunden[i] <= '9' && ms <= kLaengsteAntwortzeitMs; ++i)
    ms = ms * 10 + (sekunden[i] - '0');
  if (i == 0) return std::nullopt;
  ms *= 1000;
  if (i < sekunden.size() && (sekunden[i] == '.' || sekunden[i] == ',')) {
    int stelle = 100;
    for (++i; i < sekunden.size() && sekunden[i] >= '0' && sekunden[i] <= '9' && stelle > 0;
         ++i, stelle /= 10)
      ms += (sekunden[i] - '0') * stelle;
  }
  if (i != sekunden.size() || ms < 100 || ms > kLaengsteAntwortzeitMs) return std::nullopt;
  return int(ms);
}

std::string AntwortzeitText(int millisekunden) {
  std::string text = std::to_string(millisekunden / 1000);
  if (const int rest = millisekunden % 1000; rest > 0) {
    std::string bruch = std::to_string(1000 + rest).substr(1);
    while (bruch.back() == '0') bruch.pop_back();
    text += "." + bruch;
  }
  return text;
}
