// Files that are no UTF-8 text with LF or CR LF line ends: which fault, in which line, in the words
// both programs use.

#include <gtest/gtest.h>

#include <string>

#include "dateien/Textform.h"

namespace {

TEST(Textform, ErsterMangelMitZeile) {
  const struct {
    const char* name;
    // A std::string with an explicit length where NUL bytes occur, because a plain literal would
    // end at the first one.
    std::string inhalt;
    const char* grund;  // nullptr: a text as expected
  } faelle[] = {
      {"LF", "999\n1000\n", nullptr},
      {"CR LF", "999\r\n1000\r\n", nullptr},
      {"CR LF ohne letztes LF", "999\r\n1000\r", nullptr},
      {"CR allein", "999\n1000\r1001\r",
       "hat Zeilenenden aus CR allein (Zeile 2); erwartet werden LF oder CR LF."},
      {"NUL in Zeile 3", std::string("a\nb\nc\0", 7),
       "enthält NUL-Bytes (Zeile 3): keine Textdatei, vielleicht UTF-16 oder binär; erwartet wird Text in "
       "UTF-8."},
      {"NUL vor CR", std::string("a\rb\0", 4),
       "enthält NUL-Bytes (Zeile 1): keine Textdatei, vielleicht UTF-16 oder binär; erwartet wird Text in "
       "UTF-8."},
      {"UTF-16 LE",
       std::string("\xFF\xFE"
                   "9\0\n\0",
                   6),
       "ist in UTF-16 geschrieben; erwartet wird Text in UTF-8 (oder ASCII)."},
      {"UTF-16 BE",
       std::string("\xFE\xFF\0"
                   "9",
                   4),
       "ist in UTF-16 geschrieben; erwartet wird Text in UTF-8 (oder ASCII)."},
      {"UTF-8 mit BOM",
       "\xEF\xBB\xBF"
       "999\n",
       nullptr},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const auto fehler = TextformPruefen(fall.inhalt);
    // Stops before the text is compared if a fault is missing or unexpected; SCOPED_TRACE names
    // the case.
    ASSERT_EQ(fehler.has_value(), fall.grund != nullptr);
    if (fehler) EXPECT_EQ(TextformGrund(*fehler), fall.grund);
  }
}

}  // namespace
