// The fingerprint against the published SHA-256 vectors and against sha256sum on a real file.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "dateien/Pruefsumme.h"

namespace {

struct Vektor {
  std::string bytes;
  const char* pruefsumme;  // the first 16 hex digits of the published SHA-256
};

TEST(Pruefsumme, BekannteVektoren) {
  const Vektor vektoren[] = {
      {"", "e3b0c44298fc1c14"},
      {"abc", "ba7816bf8f01cfea"},
      // two blocks of the hash: the padding no longer fits the first
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "248d6a61d20638b8"},
  };
  for (const Vektor& v : vektoren) EXPECT_EQ(Pruefsumme(v.bytes), v.pruefsumme) << v.bytes;
}

TEST(Pruefsumme, GleichSha256sumEinerDatei) {
  // Every byte value, NUL and the bytes of a UTF-8 text included, over many blocks.
  std::string bytes;
  for (int i = 0; i < 300'000; ++i) bytes += static_cast<char>((i * 7 + i / 256) & 0xFF);
#ifdef _WIN32
  // Windows has no sha256sum: its answer for these bytes, taken on Linux.
  EXPECT_EQ(Pruefsumme(bytes), "d08928a168952dcd");
#else
  const std::string pfad =
      (std::filesystem::temp_directory_path() / ("pruefsumme-" + std::to_string(::getpid()))).string();
  std::ofstream(pfad, std::ios::binary) << bytes;

  std::string ausgabe(64, '\0');
  FILE* lauf = ::popen(("sha256sum " + pfad).c_str(), "r");
  ASSERT_NE(lauf, nullptr);
  ausgabe.resize(std::fread(ausgabe.data(), 1, ausgabe.size(), lauf));
  ASSERT_EQ(::pclose(lauf), 0);
  std::filesystem::remove(pfad);
  ASSERT_EQ(ausgabe.size(), 64u);
  EXPECT_EQ(Pruefsumme(bytes), ausgabe.substr(0, 16));
#endif
}

}  // namespace
