#pragma once
// Reading a whole file into memory, for the files the window opens.

#include <cstddef>
#include <string>
#include <variant>

// Larger files are refused rather than read.
inline constexpr std::size_t kLeseGrenze = std::size_t{1} << 30;

struct Lesefehlschlag {
  std::string grund;  // German, without the file name
};

// The bytes of a regular file.
std::variant<std::string, Lesefehlschlag> DateiLesen(const std::string& pfad);
