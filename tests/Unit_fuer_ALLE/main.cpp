#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <stdexcept>

namespace {

// True when both the C library and the C++ global locale write a decimal comma.
bool KommaGebietsschemaWirksam() {
  return std::strcmp(std::localeconv()->decimal_point, ",") == 0 &&
         std::use_facet<std::numpunct<char>>(std::locale()).decimal_point() == ',' &&
         std::strtod("1.5", nullptr) == 1.0;  // the C library now stops at the point
}

}  // namespace

// The number text must not depend on the process locale. The suite runs in the locale of the
// environment; CTest runs it a second time with LC_ALL=de_DE.UTF-8 and ZAHLTEXT_KOMMA=1, and then
// the run refuses to pass unless the comma locale is really in effect.
int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  try {
    std::locale::global(std::locale(""));
  } catch (const std::runtime_error&) {
    // An unknown locale leaves "C".
  }
  if (std::getenv("ZAHLTEXT_KOMMA") != nullptr && !KommaGebietsschemaWirksam()) {
    std::fputs("decimal-comma locale asked for but not in effect\n", stderr);
    return 1;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
