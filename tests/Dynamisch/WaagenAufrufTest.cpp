// The instrument's options on the window's command line; other arguments stay for others.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dynamisch/Programm/WaagenAufruf.h"

namespace {

// Holds one command line and what reading it must give. `argumente` is the input and the other
// members after `name` are expectations. An empty optional means that the option yielded no value,
// which differs from an empty text: "--waage=" gives a device of "" together with an error.
struct Aufruffall {
  const char* name;
  std::vector<std::string> argumente;
  std::optional<std::string> geraet;
  std::optional<int> baud;
  std::string fehler;
  // Compared only when no error is expected.
  std::vector<std::string> rest;
};

class WaagenAufrufTest : public testing::TestWithParam<Aufruffall> {};

TEST_P(WaagenAufrufTest, Liest) {
  const Aufruffall& f = GetParam();
  // Reading removes the options it understands from the vector, and the parameter is const, so it
  // works on a copy.
  std::vector<std::string> argumente = f.argumente;
  const WaagenAufruf aufruf = WaagenAufrufLesen(argumente);
  EXPECT_EQ(aufruf.geraet, f.geraet);
  EXPECT_EQ(aufruf.baud, f.baud);
  EXPECT_EQ(aufruf.fehler, f.fehler);
  if (f.fehler.empty()) {
    EXPECT_EQ(argumente, f.rest);
  }
}

// Options may carry their value as the next argument or after an equals sign. Foreign arguments
// keep their order: of "reihe.txt --waage ttyACM0 -x" the first and last remain. A number must
// fill the whole text, so 9600x is refused, and 99999999999, too large for a 32-bit int, must be
// reported rather than wrap round.
INSTANTIATE_TEST_SUITE_P(
    Faelle, WaagenAufrufTest,
    testing::Values(
        Aufruffall{"Nichts", {}, {}, {}, "", {}},
        Aufruffall{
            "GeraetUndBaud", {"--waage", "/dev/ttyUSB0", "--baud", "2400"}, "/dev/ttyUSB0", 2400, "", {}},
        Aufruffall{"MitGleich", {"--baud=19200", "--waage=/dev/Gerät"}, "/dev/Gerät", 19200, "", {}},
        Aufruffall{"AnderesBleibt",
                   {"reihe.txt", "--waage", "ttyACM0", "-x"},
                   "ttyACM0",
                   {},
                   "",
                   {"reihe.txt", "-x"}},
        Aufruffall{"WaageOhneWert", {"--waage"}, {}, {}, "--waage erwartet einen Wert.", {}},
        Aufruffall{"WaageLeer", {"--waage="}, "", {}, "--waage erwartet ein Gerät.", {}},
        Aufruffall{"BaudKeineZahl",
                   {"--baud", "9600x"},
                   {},
                   {},
                   "--baud erwartet eine Baudrate von 1 bis 4000000, nicht „9600x“.",
                   {}},
        Aufruffall{"BaudNull",
                   {"--baud=0"},
                   {},
                   {},
                   "--baud erwartet eine Baudrate von 1 bis 4000000, nicht „0“.",
                   {}},
        Aufruffall{"BaudZuGross",
                   {"--baud", "99999999999"},
                   {},
                   {},
                   "--baud erwartet eine Baudrate von 1 bis 4000000, nicht „99999999999“.",
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
