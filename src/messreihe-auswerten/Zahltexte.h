#pragma once
// Number texts of recent values, by the bits of the value: a series of weighings holds the same few
// values again and again (the indications of one load, in steps of the last decimal shown), so each
// text is made once and then copied. A text is a function of the value alone for one series' settings,
// so a text found here is byte for byte the one that would be made.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class Zahltexte {
 public:
  // The text of `wert` as `machen(wert)` makes it; made only when this value's slot holds another.
  // When `machen` throws, the slot is left as it was.
  template <class Machen>
  const std::string& Text(double wert, Machen&& machen) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &wert, sizeof bits);
    if (eintraege_.empty()) eintraege_.resize(std::size_t{1} << kPlatzBits);
    Eintrag& eintrag = eintraege_[(bits * 0x9E3779B97F4A7C15ULL) >> (64 - kPlatzBits)];
    if (!eintrag.belegt || eintrag.bits != bits) {
      eintrag.text = machen(wert);
      eintrag.bits = bits;
      eintrag.belegt = true;
    }
    return eintrag.text;
  }

 private:
  static constexpr int kPlatzBits = 12;  // 4096 values, more than the indications around one load
  struct Eintrag {
    std::uint64_t bits = 0;
    bool belegt = false;
    std::string text;
  };
  std::vector<Eintrag> eintraege_;  // made at the first text
};
