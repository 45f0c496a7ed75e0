#pragma once
// An exact decimal number: a sign, a whole coefficient below 2^128 and a power of ten. Limits and
// measured figures are compared in it, so that a figure written exactly on a limit is equal to it:
// nothing is rounded, and no tolerance is needed. A result that does not fit throws
// EDezimalUeberlauf; the caller then gives no verdict rather than a wrong one.

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class EDezimalUeberlauf : public std::runtime_error {
 public:
  EDezimalUeberlauf() : std::runtime_error("Die Zahl hat zu viele Stellen für eine exakte Prüfung.") {}
};

// Beyond this power of ten (either way) a number is refused as too large or too small.
inline constexpr std::int32_t kDezimalExponentGrenze = 1000;

class Dezimalzahl {
 public:
  using Koeffizient = unsigned __int128;

  constexpr Dezimalzahl() = default;
  // koeffizient × 10^exponent.
  constexpr Dezimalzahl(std::int64_t koeffizient, std::int32_t exponent)
      : negativ_(koeffizient < 0),
        koeffizient_(koeffizient < 0 ? Koeffizient(0) - static_cast<Koeffizient>(koeffizient)
                                     : static_cast<Koeffizient>(koeffizient)),
        exponent_(exponent) {
    Normalisieren();
  }
  constexpr explicit Dezimalzahl(std::int64_t ganz) : Dezimalzahl(ganz, 0) {}

  // Reads a number as the window's trimmed parse accepts it: blanks, a sign, digits with at most one
  // point, an optional exponent ("1.5", "-0.25", "2E+03", "5."). Nothing for any other text.
  // Throws EDezimalUeberlauf when the digits do not fit.
  static std::optional<Dezimalzahl> AusText(std::string_view text);

  // Fixed-point text with every digit, at least `mindestNachkommastellen` decimals, "-" before a
  // negative number: 0.8 with 2 gives "0.80", 0.2352 with 2 gives "0.2352".
  std::string Text(int mindestNachkommastellen = 0) const;
  // The decimals needed to write it exactly.
  int Nachkommastellen() const { return exponent_ < 0 ? -exponent_ : 0; }

  bool Negativ() const { return negativ_; }
  bool Null() const { return koeffizient_ == 0; }
  Dezimalzahl Betrag() const;
  Dezimalzahl operator-() const;

  friend Dezimalzahl operator+(const Dezimalzahl& a, const Dezimalzahl& b);
  friend Dezimalzahl operator-(const Dezimalzahl& a, const Dezimalzahl& b) { return a + -b; }
  friend Dezimalzahl operator*(const Dezimalzahl& a, const Dezimalzahl& b);
  // Never throws: numbers too far apart to be aligned differ in size anyway.
  friend std::strong_ordering operator<=>(const Dezimalzahl& a, const Dezimalzahl& b);
  friend bool operator==(const Dezimalzahl& a, const Dezimalzahl& b) = default;

 private:
  // Trailing zeros of the coefficient go into the exponent, and zero has no sign: every number has
  // one form, so equality is equality of the parts.
  constexpr void Normalisieren() {
    if (koeffizient_ == 0) {
      negativ_ = false;
      exponent_ = 0;
      return;
    }
    while (koeffizient_ % 10 == 0) {
      koeffizient_ /= 10;
      ++exponent_;
    }
    if (exponent_ > kDezimalExponentGrenze || exponent_ < -kDezimalExponentGrenze) throw EDezimalUeberlauf();
  }

  bool negativ_ = false;
  Koeffizient koeffizient_ = 0;
  std::int32_t exponent_ = 0;
};
