// The fingerprint on Windows, from the system's own SHA-256 (CNG): no OpenSSL has to be shipped.

#include <windows.h>
#include <bcrypt.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "dateien/Pruefsumme.h"

// A failed step clears gelungen, which skips the later steps but not the clean-up; the exception
// comes only after both handles are released. Empty input skips the loop and still yields the
// digest of zero bytes.
std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, 32> hash{};
  BCRYPT_ALG_HANDLE verfahren = nullptr;
  BCRYPT_HASH_HANDLE lauf = nullptr;
  bool gelungen = BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&verfahren, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) &&
                  BCRYPT_SUCCESS(BCryptCreateHash(verfahren, &lauf, nullptr, 0, nullptr, 0, 0));
  const auto* daten = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::size_t rest = bytes.size(); gelungen && rest > 0;) {
    // BCryptHashData takes a 32-bit length, so 2.5 GiB goes in as pieces of 1, 1 and 0.5 GiB.
    const auto teil = static_cast<ULONG>(std::min<std::size_t>(rest, std::size_t{1} << 30));
    gelungen = BCRYPT_SUCCESS(BCryptHashData(lauf, const_cast<unsigned char*>(daten), teil, 0));
    daten += teil;
    rest -= teil;
  }
  gelungen = gelungen && BCRYPT_SUCCESS(BCryptFinishHash(lauf, hash.data(), hash.size(), 0));
  // The hash object has to go before the provider it was created from.
  if (lauf != nullptr) BCryptDestroyHash(lauf);
  if (verfahren != nullptr) BCryptCloseAlgorithmProvider(verfahren, 0);
  if (!gelungen) throw std::runtime_error("SHA-256 ist nicht verfügbar.");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : hash) {
    // High half first and zeros kept: 0x0F becomes 0f, so the text has 64 digits for any input.
    text += kHex[byte >> 4];
    text += kHex[byte & 0xF];
  }
  return text;
}

std::string Pruefsumme(std::string_view bytes) { return Sha256(bytes).substr(0, kPruefsummeStellen); }
