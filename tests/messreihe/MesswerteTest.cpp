// The values kept beside the lines: each read as the line would be read, and kept in step with every
// change of the lines.

#include "messreihe/Messwerte.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Unit_fuer_ALLE/Fehler.h"
#include "messreihe/Eintragszeile.h"

namespace {

// The value as its bits, or nothing when reading it overflows.
std::optional<std::uint64_t> Gelesen(auto&& lesen) {
  try {
    // Compared as bits, -0 and +0 count as different, which == would hide, and a NaN equals itself
    // if its bits match.
    return std::bit_cast<std::uint64_t>(lesen());
  } catch (const EOverflow&) {
    // Overflow becomes an empty result, so a line whose reading throws matches only a kept value
    // that throws as well.
    return std::nullopt;
  }
}

void ErwarteGleich(const Messwerte& werte, const std::vector<std::string>& zeilen) {
  // A differing count ends the helper here, before an index could run past the shorter list.
  ASSERT_EQ(werte.Anzahl(), zeilen.size());
  for (std::size_t i = 0; i < zeilen.size(); ++i)
    EXPECT_EQ(Gelesen([&] { return werte.Wert(i); }), Gelesen([&] { return WertAusZeile(zeilen[i]); }))
        << zeilen[i];
}

const std::vector<std::string> kZeilen = {
    "     999.5 g          -0.5 g",  "    1000.0 g           0.0 g", "        -0 g",
    "     1e400 g",                   "    -1e400 g",                  "    1e5000 g",
    "    1e-400 g",                   "       abc g",                  "",
    "  1.79E+308 g",                  "    5e-324 g",                  std::string(300, '9') + " g"};

TEST(Messwerte, JederWertWieAusSeinerZeileGelesen) { ErwarteGleich(Messwerte(kZeilen), kZeilen); }

TEST(Messwerte, FolgenJederAenderungDerZeilen) {
  Messwerte werte;
  std::vector<std::string> zeilen;
  for (const std::string& zeile : kZeilen) {
    werte.Anhaengen(zeile);
    zeilen.push_back(zeile);
  }
  werte.Einfuegen(0, kZeilen[3]);
  zeilen.insert(zeilen.begin(), kZeilen[3]);
  werte.Einfuegen(5, kZeilen[0]);
  zeilen.insert(zeilen.begin() + 5, kZeilen[0]);
  werte.Einfuegen(zeilen.size(), kZeilen[5]);
  zeilen.push_back(kZeilen[5]);
  ErwarteGleich(werte, zeilen);
  // Each index applies to the list already shortened by the deletion before it: 0 and 4 remove the
  // two lines inserted at 0 and 5, and 7 removes "abc". The deletion after the loop takes the
  // appended 1e5000, so kZeilen without "abc" is left.
  for (std::size_t index : {0u, 4u, 7u}) {
    werte.Loeschen(index);
    zeilen.erase(zeilen.begin() + static_cast<std::ptrdiff_t>(index));
  }
  werte.Loeschen(zeilen.size() - 1);
  zeilen.pop_back();
  ErwarteGleich(werte, zeilen);
  werte.Leeren();
  EXPECT_TRUE(werte.Leer());
}

}  // namespace
