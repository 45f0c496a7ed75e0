#pragma once
// Choices of the settings by name, both ways: kept by name in the user's settings, shown by name in
// the dialog.

#include <array>
#include <string_view>
#include <utility>

template <class E, std::size_t N>
using Namenstabelle = std::array<std::pair<E, const char*>, N>;

template <class E, std::size_t N>
const char* NameVon(const Namenstabelle<E, N>& namen, E wert) {
  for (const auto& [w, name] : namen)
    if (w == wert) return name;
  return "";
}

// `standard` for a name the table does not hold.
template <class E, std::size_t N>
E WertVon(const Namenstabelle<E, N>& namen, std::string_view name, E standard) {
  for (const auto& [w, n] : namen)
    if (name == n) return w;
  return standard;
}
