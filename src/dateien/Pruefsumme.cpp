#include "dateien/Pruefsumme.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

std::string Pruefsumme(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> hash{};
  unsigned int laenge = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), hash.data(), &laenge, EVP_sha256(), nullptr) != 1 ||
      laenge * 2 < kPruefsummeStellen)
    throw std::runtime_error("SHA-256 ist nicht verfügbar.");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < kPruefsummeStellen / 2; ++i) {
    text += kHex[hash[i] >> 4];
    text += kHex[hash[i] & 0xF];
  }
  return text;
}
