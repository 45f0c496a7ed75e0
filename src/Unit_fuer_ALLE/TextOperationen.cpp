#include <cstddef>
#include <cstdint>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

std::string_view TrimRechtsAnsicht(std::string_view text) {
  std::size_t k = text.size();
  while (k >= 2 && text[k - 1] == ' ') {
    --k;
  }
  return text.substr(0, k);
}

std::string TrimRechts(std::string_view text) { return std::string(TrimRechtsAnsicht(text)); }

std::string_view OhneRandblanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string TeilText(std::string_view s, std::int32_t index, std::int32_t count) {
  if (s.empty() || count < 0) {
    return {};
  }
  if (index < 1) {
    index = 1;
  }
  const auto start = static_cast<std::size_t>(index) - 1;
  if (start >= s.size()) {
    return {};
  }
  return std::string(s.substr(start, static_cast<std::size_t>(count)));
}

Vergleich TextVergleich(std::string_view a, std::string_view b) {
  // std::string_view compares through char_traits<char>, which orders as unsigned char.
  const int c = a.compare(b);
  if (c < 0) return Vergleich::kleiner;
  if (c > 0) return Vergleich::groesser;
  return Vergleich::gleich;
}

std::string GanzzahlAlsText(std::int32_t n) {
  char puffer[12];
  char* ende = puffer + sizeof puffer;
  char* p = ende;
  // Widened so that the smallest int32 has a magnitude.
  std::int64_t betrag = n < 0 ? -static_cast<std::int64_t>(n) : n;
  do {
    *--p = static_cast<char>('0' + betrag % 10);
    betrag /= 10;
  } while (betrag != 0);
  if (n < 0) {
    *--p = '-';
  }
  return std::string(p, ende);
}
