#include "dateien/Pruefsumme.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> hash{};
  unsigned int laenge = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), hash.data(), &laenge, EVP_sha256(), nullptr) != 1 || laenge != 32)
    throw std::runtime_error("SHA-256 ist nicht verfügbar.");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < laenge; ++i) {
    text += kHex[hash[i] >> 4];
    text += kHex[hash[i] & 0xF];
  }
  return text;
}

std::string Pruefsumme(std::string_view bytes) { return Sha256(bytes).substr(0, kPruefsummeStellen); }
