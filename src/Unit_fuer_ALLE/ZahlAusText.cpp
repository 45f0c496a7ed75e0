#include <cstddef>
#include <cstdint>
#include <limits>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "Unit_fuer_ALLE/Zehnerpotenzen.h"

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The mantissa m := m * 10 + digit with each step rounded to extended. While m * 10 + 9 stays below
// 2^64 every such step is exact, so the digits are first gathered as a whole number and the
// extended steps begin only when they would round (at the 20th or 21st significant digit).
class Mantisse {
 public:
  void Ziffer(char c) {
    if (ganz_ <= kExaktBis) {
      ganz_ = ganz_ * 10 + static_cast<std::uint64_t>(c - '0');
    } else {
      GerundeteZiffer(c);
    }
  }

  // Whether the mantissa is still the whole number of its digits, below 2^64.
  bool Exakt() const { return !gerundet_; }
  Extended Wert() const { return gerundet_ ? wert_ : static_cast<Extended>(ganz_); }

 private:
  static constexpr std::uint64_t kExaktBis = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;

  // Out of line and rare, so that the loop over the digits keeps no extended value in registers.
  [[gnu::noinline]] void GerundeteZiffer(char c) {
    if (!gerundet_) {
      gerundet_ = true;
      wert_ = static_cast<Extended>(ganz_);
    }
    wert_ = Rechenmodus::Summe(Rechenmodus::Produkt(wert_, 10), static_cast<Extended>(c - '0'));
  }

  std::uint64_t ganz_ = 0;
  bool gerundet_ = false;
  Extended wert_ = 0;
};

std::int32_t Stelle(std::size_t index) {
  // 1-based position; a text beyond 2^31 characters reports the largest position there is.
  constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  return index < kMax ? static_cast<std::int32_t>(index + 1) : std::numeric_limits<std::int32_t>::max();
}

ZahlAusTextErgebnis Teilwert(const Mantisse& m, std::size_t index) {
  return {Rechenmodus::AlsDouble(m.Wert()), Stelle(index)};
}

}  // namespace

ZahlAusTextErgebnis ZahlAusText(std::string_view text) {
  const std::size_t laenge = text.size();
  std::size_t i = 0;
  while (i < laenge && text[i] == ' ') ++i;
  bool negativ = false;
  if (i < laenge && (text[i] == '+' || text[i] == '-')) {
    negativ = text[i] == '-';
    ++i;
  }
  Mantisse m;
  if (i == laenge) {
    return Teilwert(m, i);
  }
  while (i < laenge && IstZiffer(text[i])) m.Ziffer(text[i++]);
  // Digits after the point; counted exactly, a text cannot hold more than a size_t of them.
  std::int64_t nachkomma = 0;
  if (i < laenge && text[i] == '.') {
    ++i;
    while (i < laenge && IstZiffer(text[i])) {
      m.Ziffer(text[i++]);
      ++nachkomma;
    }
  }
  // Exponent digits beyond this bound change nothing: the scale is then far past +-5120 either way.
  constexpr std::int64_t kExponentGrenze = 100'000'000'000'000'000;
  std::int64_t exponent = 0;
  if (i < laenge && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponentNegativ = false;
    if (i < laenge && (text[i] == '+' || text[i] == '-')) {
      exponentNegativ = text[i] == '-';
      ++i;
    }
    if (i == laenge || !IstZiffer(text[i])) {
      return Teilwert(m, i);
    }
    while (i < laenge && IstZiffer(text[i])) {
      if (exponent < kExponentGrenze) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (exponentNegativ) exponent = -exponent;
  }
  if (i != laenge) {
    return Teilwert(m, i);
  }
  // Beyond +-5120 the scaling gives infinity or zero, so the scale is clamped there.
  std::int64_t skala = exponent - nachkomma;
  if (skala > 5120) skala = 5120;
  if (skala < -5120) skala = -5120;
  if (m.Exakt() && skala > -32 && skala < 32) {
    // One step from a whole number below 2^64 by at most 10^31: neither it nor the double can
    // overflow, so the checked route would give the same.
    const Extended betrag = Zehnerpotenzen::EinSchritt(m.Wert(), static_cast<std::int32_t>(skala));
    return {static_cast<double>(negativ ? -betrag : betrag), 0};
  }
  Extended betrag = ZehnerPotenz(m.Wert(), static_cast<std::int32_t>(skala));
  if (negativ) betrag = -betrag;
  return {Rechenmodus::AlsDouble(betrag), 0};
}

ZahlAusTextErgebnis ZahlAusTextGetrimmt(std::string_view text) {
  return ZahlAusText(TrimRechtsAnsicht(text));
}
