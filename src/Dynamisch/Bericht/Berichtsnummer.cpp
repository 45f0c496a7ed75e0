#include "Dynamisch/Bericht/Berichtsnummer.h"

#include <charconv>
#include <cstdio>

std::string NaechsteBerichtsnummer(std::string_view letzte, int jahr) {
  int zaehler = 0;
  const std::string vorn = std::to_string(jahr) + "-";
  if (letzte.starts_with(vorn)) {
    const std::string_view rest = letzte.substr(vorn.size());
    int n = 0;
    const auto [ende, fehler] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    if (fehler == std::errc() && ende == rest.data() + rest.size() && n >= 0 && n < 99'999'999) zaehler = n;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%04d", jahr, zaehler + 1);
  return text;
}
