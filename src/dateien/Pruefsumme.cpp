#include "dateien/Pruefsumme.h"

#include <dlfcn.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace {

// libcrypto, loaded at the first fingerprint: most starts of the window make none, and the library
// would otherwise be loaded and relocated at every start.
struct Libcrypto {
  decltype(&EVP_Digest) digest;
  decltype(&EVP_sha256) sha256;
};

Libcrypto Laden() {
#if PRUEFSUMME_GEBUNDEN
  return {&EVP_Digest, &EVP_sha256};
#else
  void* bibliothek = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
  Libcrypto c{};
  if (bibliothek) {
    c.digest = reinterpret_cast<decltype(c.digest)>(dlsym(bibliothek, "EVP_Digest"));
    c.sha256 = reinterpret_cast<decltype(c.sha256)>(dlsym(bibliothek, "EVP_sha256"));
  }
  if (!c.digest || !c.sha256) throw std::runtime_error("SHA-256 ist nicht verfügbar.");
  return c;
#endif
}

const Libcrypto& LibcryptoGeladen() {
  static const Libcrypto c = Laden();  // a failed load is tried again at the next call
  return c;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
  const Libcrypto& c = LibcryptoGeladen();
  std::array<unsigned char, EVP_MAX_MD_SIZE> hash{};
  unsigned int laenge = 0;
  if (c.digest(bytes.data(), bytes.size(), hash.data(), &laenge, c.sha256(), nullptr) != 1 || laenge != 32)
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
