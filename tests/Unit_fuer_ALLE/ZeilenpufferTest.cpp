// The compact store of text lines against a std::vector of strings that takes the same steps: random
// appends, inserts and erases of lines from empty to longer than a block, with the packing after
// many erases; what a caller keeps of a line it reads; copies and comparisons.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Unit_fuer_ALLE/Zeilenpuffer.h"

namespace {

// A line of `laenge` characters that tells its number, so that a line in a wrong place shows.
std::string Zeile(std::size_t nummer, std::size_t laenge) {
  std::string zeile = std::to_string(nummer) + ":";
  zeile.resize(laenge, static_cast<char>('a' + nummer % 26));
  return zeile;
}

TEST(Zeilenpuffer, WieEinVektorVonZeilen) {
  std::mt19937 zufall(20240611);
  Zeilenpuffer puffer;
  std::vector<std::string> soll;
  for (std::size_t schritt = 0; schritt < 200'000; ++schritt) {
    const unsigned art = zufall() % 100;
    // Mostly lines of a series; now and then an empty one or one longer than a block of 1 MiB.
    const std::size_t laenge = zufall() % 5000 == 0 ? (std::size_t{1} << 20) + zufall() % 5000
                               : zufall() % 50 == 0 ? 0
                                                    : 20 + zufall() % 20;
    if (art < 55) {
      soll.push_back(Zeile(schritt, laenge));
      puffer.push_back(soll.back());
    } else if (art < 70) {
      const std::size_t index = zufall() % (soll.size() + 1);
      soll.insert(soll.begin() + static_cast<std::ptrdiff_t>(index), Zeile(schritt, laenge));
      puffer.insert(index, soll[index]);
    } else if (art < 99 && !soll.empty()) {
      const std::size_t index = zufall() % soll.size();
      soll.erase(soll.begin() + static_cast<std::ptrdiff_t>(index));
      puffer.erase(index);
    } else if (art == 99 && zufall() % 20 == 0) {
      soll.clear();
      puffer.clear();
    }
    ASSERT_EQ(puffer.size(), soll.size()) << "Schritt " << schritt;
    if (!soll.empty()) {
      const std::size_t index = zufall() % soll.size();
      ASSERT_EQ(puffer[index], soll[index]) << "Schritt " << schritt << ", Zeile " << index;
    }
    if (schritt % 20'000 == 0) ASSERT_TRUE(puffer == soll) << "Schritt " << schritt;
  }
  EXPECT_TRUE(puffer == soll);
  EXPECT_EQ(static_cast<std::vector<std::string>>(puffer), soll);
}

// A line read stays as it was while lines are appended and inserted (blocks never move), and a copy
// is equal to its original and independent of it.
TEST(Zeilenpuffer, GeleseneZeileBleibtBeimAnfuegen) {
  Zeilenpuffer puffer{"erste", "", "dritte"};
  const std::string_view erste = puffer.front();
  for (std::size_t i = 0; i < 100'000; ++i) puffer.push_back(Zeile(i, 30));
  puffer.insert(1, "eingefügt");
  EXPECT_EQ(erste, "erste");
  EXPECT_EQ(puffer[1], "eingefügt");
  EXPECT_EQ(puffer[2], "");
  EXPECT_EQ(puffer.back(), Zeile(99'999, 30));

  Zeilenpuffer kopie = puffer;
  EXPECT_TRUE(kopie == puffer);
  kopie.erase(0);
  EXPECT_FALSE(kopie == puffer);
  EXPECT_EQ(puffer.front(), "erste");
  EXPECT_EQ(kopie.front(), "eingefügt");
}

}  // namespace
