// Foreign text quoted in a message: nothing in it may act on a terminal, and it stays short.

#include <gtest/gtest.h>

#include <string>

#include "dateien/Zitat.h"

namespace {

// One quotation: text goes in with the limit hoechstens, and zitat is the exact result expected.
struct Zitatfall {
  const char* name;
  // A std::string, so that the case NulUndTab can hold a NUL byte; its length 5 counts 1, NUL, 2,
  // tab and 3.
  std::string text;
  std::size_t hoechstens;
  const char* zitat;
};

void PrintTo(const Zitatfall& f, std::ostream* os) { *os << f.name; }

class ZitatTest : public testing::TestWithParam<Zitatfall> {};

TEST_P(ZitatTest, ZeigtDenTextSicher) {
  EXPECT_EQ(Zitat(GetParam().text, GetParam().hoechstens), GetParam().zitat);
}

// The limit counts characters of the source, neither bytes nor the length of the escapes: six
// umlauts with limit 4 give four and the ellipsis, three ESC with limit 2 give two escapes and the
// ellipsis. In invalid UTF-8 only the offending bytes are escaped, so the bracket after C3 stays
// readable.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZitatTest,
    testing::Values(Zitatfall{"Zahl", "999.5", 60, "999.5"},
                    Zitatfall{"Umlaute", "Wägung µg", 60, "Wägung µg"}, Zitatfall{"Leer", "", 60, ""},
                    // An OSC sequence sets the terminal's title, CSI 2J clears the screen.
                    Zitatfall{"Terminalsteuerung", "\x1b]0;TITEL\x07\x1b[2J", 60,
                              "\\x1b]0;TITEL\\x07\\x1b[2J"},
                    Zitatfall{"NulUndTab", std::string("1\0002\t3", 5), 60, "1\\x002\\x093"},
                    Zitatfall{"Entf", "a\x7f", 60, "a\\x7f"},
                    // U+009B is the one-character CSI of 8-bit terminals.
                    Zitatfall{"C1Steuerzeichen",
                              "a\xc2\x9b"
                              "2J",
                              60, "a\\x9b2J"},
                    Zitatfall{"Richtungsumkehr",
                              "1\xe2\x80\xae"
                              "0001",
                              60, "1\\u{202e}0001"},
                    Zitatfall{"UngueltigesUtf8",
                              "\xc3\x28"
                              "5",
                              60, "\\xc3(5"},
                    Zitatfall{"UeberlangeForm", "\xc0\xaf", 60, "\\xc0\\xaf"},
                    Zitatfall{"Ersatzzeichen", "\xed\xa0\x80", 60, "\\xed\\xa0\\x80"},
                    Zitatfall{"AbgeschnittenesUtf8", "g\xe2\x82", 60, "g\\xe2\\x82"},
                    Zitatfall{"GekuerztNachZeichen", "äöüäöü", 4, "äöüä…"},
                    Zitatfall{"GenauAnDerGrenze", "12345", 5, "12345"},
                    Zitatfall{"EscapesZaehlenAlsEinZeichen", "\x1b\x1b\x1b", 2, "\\x1b\\x1b…"}),
    [](const testing::TestParamInfo<Zitatfall>& info) { return std::string(info.param.name); });

TEST(Zitat, LangeZeileBleibtKurz) {
  // Without a second argument the limit is kZitatZeichen; the ellipsis comes on top of it.
  EXPECT_EQ(Zitat(std::string(50'000'000, '9')), std::string(kZitatZeichen, '9') + "…");
}

struct Utf8Fall {
  // Ends at the first NUL, so the cases contain none.
  const char* text;
  bool gueltig;
};

class GueltigesUtf8Test : public testing::TestWithParam<Utf8Fall> {};

TEST_P(GueltigesUtf8Test, Erkennt) { EXPECT_EQ(GueltigesUtf8(GetParam().text), GetParam().gueltig); }

// The rejected ones are a lone continuation byte (B5), an overlong NUL (C0 80), the surrogate
// U+DFFF (ED BF BF), U+110000 just past the last code point (F4 90 80 80) and a sequence cut short
// (E2 82).
INSTANTIATE_TEST_SUITE_P(Faelle, GueltigesUtf8Test,
                         testing::Values(Utf8Fall{"g", true}, Utf8Fall{"µg", true},
                                         Utf8Fall{"\xf0\x9f\x98\x80", true}, Utf8Fall{"\xb5g", false},
                                         Utf8Fall{"\xc0\x80", false}, Utf8Fall{"\xed\xbf\xbf", false},
                                         Utf8Fall{"\xf4\x90\x80\x80", false}, Utf8Fall{"\xe2\x82", false}));

}  // namespace
