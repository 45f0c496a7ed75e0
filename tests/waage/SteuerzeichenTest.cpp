// The request text as typed in a field, both ways.

#include <gtest/gtest.h>

#include "waage/Steuerzeichen.h"

namespace {

TEST(Steuerzeichen, HinUndZurueck) {
  const std::pair<std::string, std::string> faelle[] = {{"S\r\n", "S\\r\\n"},
                                                        {"SI\n", "SI\\n"},
                                                        {"a\\b", "a\\\\b"},
                                                        {"\x1b"
                                                         "P\t",
                                                         "\\x1BP\\t"},
                                                        {"", ""},
                                                        {std::string("\0", 1), "\\x00"}};
  for (const auto& [roh, gezeigt] : faelle) {
    EXPECT_EQ(SteuerzeichenZeigen(roh), gezeigt);
    EXPECT_EQ(SteuerzeichenLesen(gezeigt), roh) << gezeigt;
  }
  EXPECT_EQ(SteuerzeichenLesen("\\x0d\\x0A"), "\r\n");
}

TEST(Steuerzeichen, UnvollstaendigeFolgenSindKeinText) {
  for (const char* text : {"S\\", "\\q", "\\x", "\\x1", "\\xG0", "ab\\x0"})
    EXPECT_EQ(SteuerzeichenLesen(text), std::nullopt) << text;
}

}  // namespace
