#pragma once
// The fingerprint of a file's bytes: it tells whether a report that someone holds is the one that was
// evaluated, byte for byte, and whether an archived record is still the one that was put in.

#include <cstddef>
#include <string>
#include <string_view>

// Hex digits of the fingerprint; 64 bits tell files apart well enough and still fit on a line.
inline constexpr std::size_t kPruefsummeStellen = 16;

// The first kPruefsummeStellen hex digits (lower case) of the SHA-256 of the bytes.
std::string Pruefsumme(std::string_view bytes);

// All 64 hex digits (lower case) of the SHA-256 of the bytes.
std::string Sha256(std::string_view bytes);
