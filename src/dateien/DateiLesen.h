#pragma once
// Reading a whole file into memory, for the files the window opens.

#include <cstddef>
#include <cstdio>
#include <string>
#include <variant>

// Larger files are refused rather than read.
inline constexpr std::size_t kLeseGrenze = std::size_t{1} << 30;

struct Lesefehlschlag {
  std::string grund;   // German, without the file name
  std::string anfang;  // of a file too large to be read: its first kAnfangBytes, to tell what it holds
};
inline constexpr std::size_t kAnfangBytes = std::size_t{1} << 16;

// The bytes of a regular file.
std::variant<std::string, Lesefehlschlag> DateiLesen(const std::string& pfad);

// Opens a file as a stream for reading, the path in UTF-8 on every system; nullptr with errno set
// (EISDIR for a folder) when it cannot be opened.
std::FILE* LesendOeffnen(const std::string& pfad);
