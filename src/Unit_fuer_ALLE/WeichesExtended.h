#pragma once
// The extended format in software: sign, 15-bit exponent and 64-bit significand with explicit
// integer bit, stored in the x87 encoding. Every operation rounds its exact result once, to nearest
// with ties to even, as the x87 does at 64-bit precision: results below the normal range become
// subnormals or zero, results beyond it infinity, invalid operations a NaN. No fault is signalled:
// the checked steps of Rechenmodus test operands and results as they do for the x87.
//
// For platforms whose long double is not the x87 format (113-bit significand on aarch64, a plain
// double with MSVC), so that every number text comes out the same everywhere. Standard library only.

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "Unit_fuer_ALLE/Ganzzahl128.h"

class WeichesExtended {
 public:
  constexpr WeichesExtended() = default;  // plus zero

  // Exact: every double and every integer up to 64 bits fits the format.
  constexpr WeichesExtended(double d);  // NOLINT: implicit, as long double converts from double
  template <std::integral T>
  constexpr WeichesExtended(T n) {  // NOLINT: implicit, as long double converts from integers
    if constexpr (std::is_signed_v<T>) {
      const bool negativ = n < 0;
      const auto betrag = static_cast<std::uint64_t>(n);
      *this = Exakt(negativ, negativ ? 0 - betrag : betrag, 0);
    } else {
      *this = Exakt(false, static_cast<std::uint64_t>(n), 0);
    }
  }
  // Rounded to nearest, ties to even; exact where long double is the x87 format or a double.
  WeichesExtended(long double x);  // NOLINT: implicit, so that long double constants can be given

  // signifikand × 2^exponent, which must lie in the normal range: for tables of exact constants.
  static constexpr WeichesExtended Exakt(bool negativ, std::uint64_t signifikand, std::int32_t exponent) {
    if (signifikand == 0) return AusBits(negativ ? kVorzeichen : 0, 0);
    const int links = std::countl_zero(signifikand);
    const auto feld = static_cast<std::uint16_t>(exponent + 63 - links + kBias);
    return AusBits(static_cast<std::uint16_t>((negativ ? kVorzeichen : 0) | feld), signifikand << links);
  }

  // The x87 encoding: `kopf` holds the sign bit and the biased exponent. Only encodings that the
  // x87 itself produces are valid (no unnormals, pseudo-denormals or pseudo-infinities).
  static constexpr WeichesExtended AusBits(std::uint16_t kopf, std::uint64_t signifikand) {
    WeichesExtended x;
    x.kopf_ = kopf;
    x.signifikand_ = signifikand;
    return x;
  }
  constexpr std::uint16_t Kopf() const { return kopf_; }
  constexpr std::uint64_t Signifikand() const { return signifikand_; }
  // The biased exponent field: 0 for zero and subnormals, 0x7FFF for infinities and NaN.
  constexpr int Exponentfeld() const { return kopf_ & kExponentmaske; }

  // Rounded to nearest, ties to even; beyond the double range infinity.
  explicit operator double() const {
    // Inline for values in the range of normal doubles, as nearly all are: 53 of the 64 bits kept.
    const std::int32_t exponent = Exponentfeld() - kBias;
    if (exponent < -1022 || exponent > 1023) return DoubleAllgemein();
    std::uint64_t behalten = signifikand_ >> 11;
    const std::uint64_t weg = signifikand_ & 0x7FF;
    behalten += AufrundenUm(weg > 0x400, weg == 0x400, behalten);
    // The integer bit adds one to the exponent field, and a carry out of the rounding moves into the
    // field as well (up to infinity's at the top of the range).
    const std::uint64_t bits = (static_cast<std::uint64_t>(exponent + 1022) << 52) + behalten;
    return std::bit_cast<double>(Vorzeichenbit(*this) ? bits | std::uint64_t{1} << 63 : bits);
  }
  // Toward zero, for values from 0 to below 2^64.
  explicit operator std::uint64_t() const;

  // Sums and products are inline where operands and result are normal, as in nearly every step of
  // an evaluation; the general routines take the rest.
  friend WeichesExtended operator+(WeichesExtended a, WeichesExtended b) {
    if (!BeideNormal(a, b)) return SummeAllgemein(a, b);
    if (a.Exponentfeld() < b.Exponentfeld() || (a.Exponentfeld() == b.Exponentfeld() && a.signifikand_ < b.signifikand_)) {
      std::swap(a, b);
    }
    // |a| >= |b|. Both significands one bit down, so that a carry has room; with b aligned to a by
    // fewer than 63 places the 128 bits hold the sum exactly.
    const int abstand = a.Exponentfeld() - b.Exponentfeld();
    if (abstand > 62) return SummeAllgemein(a, b);
    const std::uint64_t ao = a.signifikand_ >> 1, au = a.signifikand_ << 63;
    const std::uint64_t bo = b.signifikand_ >> 1 >> abstand;
    const std::uint64_t bu = b.signifikand_ << (63 - abstand);
    std::uint64_t oben = 0, unten = 0;
    if (Vorzeichenbit(a) == Vorzeichenbit(b)) {
      unten = au + bu;
      oben = ao + bo + (unten < au ? 1 : 0);
    } else {
      unten = au - bu;
      oben = ao - bo - (au < bu ? 1 : 0);
      if (oben == 0 && unten == 0) return WeichesExtended();  // x - x is plus zero when rounding to nearest
    }
    const int links = oben != 0 ? std::countl_zero(oben) : 64 + std::countl_zero(unten);
    if (links >= 64) {
      oben = unten << (links - 64);
      unten = 0;
    } else if (links > 0) {
      oben = oben << links | unten >> (64 - links);
      unten <<= links;
    }
    const std::int32_t feld = a.Exponentfeld() + 1 - links;
    if (feld < 1 || feld > kExponentmaske - 1) return SummeAllgemein(a, b);
    return RundenNormal(Vorzeichenbit(a), feld, oben, unten);
  }
  friend WeichesExtended operator-(WeichesExtended a, WeichesExtended b) { return a + -b; }
  // a − b of two doubles. Inline where both are normal, of one sign and at most 11 binary places
  // apart, as the values of a series and their mean are: the difference of their significands then
  // fits 64 bits and is exact. The general sum takes the rest.
  static WeichesExtended Differenz(double a, double b) {
    Abstand d;
    if (!AbstandNaherDoubles(a, b, d)) return WeichesExtended(a) - WeichesExtended(b);
    if (d.betrag == 0) return WeichesExtended();  // x - x is plus zero when rounding to nearest
    return Exakt(d.negativ, d.betrag, d.exponent);
  }
  // (a − b)², each step rounded in this format, counted in units 2^exponent as InEinheiten counts:
  // the square of a value's difference from its mean. Inline where Differenz is.
  static std::uint64_t QuadratInEinheiten(double a, double b, std::int32_t exponent) {
    std::uint64_t anzahl = 0;
    if (QuadratImBinade(a, b, exponent, anzahl)) return anzahl;
    Abstand d;
    if (!AbstandNaherDoubles(a, b, d)) {
      const WeichesExtended differenz = WeichesExtended(a) - WeichesExtended(b);
      return InEinheiten(differenz * differenz, exponent);
    }
    if (d.betrag == 0) return 0;
    // The difference normalised, squared exactly, moved up one place below 2 as in the product,
    // and rounded to 64 bits. That rounding never carries out of them: no square of a 64-bit
    // integer lies within half a unit of 2^128, nor (shifted) of 2^127.
    const int links = std::countl_zero(d.betrag);
    const std::uint64_t n = d.betrag << links;
    std::uint64_t oben = 0, unten = 0;
    Ganzzahl128::Multiplizieren(n, n, oben, unten);
    const int kurz = oben < kGanzzahlbit ? 1 : 0;
    oben = oben << kurz | (unten >> 63 & static_cast<std::uint64_t>(kurz));
    unten <<= kurz;
    oben += AufrundenUm(unten > kGanzzahlbit, unten == kGanzzahlbit, oben);
    // The square is oben × 2^(2 (exponent of the difference − links) + 64 − kurz).
    const std::int32_t quadratExponent = 2 * (d.exponent - links) + 64 - kurz;
    return Zaehlen(oben, exponent - quadratExponent);
  }
  // t + s rounded in this format and then to double, the step of a growing sum of squares. Inline
  // for a positive normal t and a positive normal double s; the general steps take the rest.
  static double SummeAlsDouble(WeichesExtended t, double s) {
    const auto sbits = std::bit_cast<std::uint64_t>(s);
    const auto sfeld = static_cast<std::int32_t>(sbits >> 52);  // with the sign bit: positive only
    if (Vorzeichenbit(t) || static_cast<unsigned>(t.Exponentfeld() - 1) >= kExponentmaske - 1 ||
        static_cast<unsigned>(sfeld - 1) >= 0x7FE) {
      return static_cast<double>(t + WeichesExtended(s));
    }
    // s in this format; then a the larger, b the smaller of the two.
    std::int32_t afeld = t.Exponentfeld(), bfeld = sfeld - 1023 + kBias;
    std::uint64_t a = t.signifikand_, b = sbits << 11 | kGanzzahlbit;
    if (afeld < bfeld || (afeld == bfeld && a < b)) {
      std::swap(afeld, bfeld);
      std::swap(a, b);
    }
    // As in the sum: one bit down for the carry, b aligned; both positive, so no cancellation.
    const int abstand = afeld - bfeld;
    if (abstand > 62) return static_cast<double>(t + WeichesExtended(s));
    const std::uint64_t au = a << 63;
    std::uint64_t unten = au + (b << (63 - abstand));
    std::uint64_t oben = (a >> 1) + (b >> 1 >> abstand) + (unten < au ? 1 : 0);
    std::int32_t feld = afeld + 1;
    if (oben < kGanzzahlbit) {
      oben = oben << 1 | unten >> 63;
      unten <<= 1;
      --feld;
    }
    if (feld > kExponentmaske - 1) return static_cast<double>(t + WeichesExtended(s));
    return static_cast<double>(RundenNormal(false, feld, oben, unten));
  }
  // x / 2^exponent for a positive or zero x, rounded to the nearest integer with ties to even, as
  // the x87 stores an integer; 2^63, its "integer indefinite", where that does not fit 63 bits and
  // for infinity and NaN.
  static std::uint64_t InEinheiten(WeichesExtended x, std::int32_t exponent) {
    if (!IstEndlich(x)) return kGanzzahlbit;
    // x = signifikand × 2^(feld − kBias − 63); subnormals have the exponent of field 1.
    const std::int32_t feld = x.Exponentfeld() == 0 ? 1 : x.Exponentfeld();
    return Zaehlen(x.signifikand_, exponent - (feld - kBias - 63));
  }
  friend WeichesExtended operator*(WeichesExtended a, WeichesExtended b) {
    if (!BeideNormal(a, b)) return ProduktAllgemein(a, b);
    std::uint64_t oben = 0, unten = 0;
    Ganzzahl128::Multiplizieren(a.signifikand_, b.signifikand_, oben, unten);
    // The product of two significands in [1, 2) lies in [1, 4): below 2 it moves up one place.
    const int kurz = oben < kGanzzahlbit ? 1 : 0;
    oben = oben << kurz | (unten >> 63 & static_cast<std::uint64_t>(kurz));
    unten <<= kurz;
    const std::int32_t feld = a.Exponentfeld() + b.Exponentfeld() - kBias + 1 - kurz;
    if (feld < 1 || feld > kExponentmaske - 1) return ProduktAllgemein(a, b);
    return RundenNormal(Vorzeichenbit(a) != Vorzeichenbit(b), feld, oben, unten);
  }
  friend WeichesExtended operator/(WeichesExtended a, WeichesExtended b) {
    return QuotientNormal(a, b, [](std::uint64_t oben, std::uint64_t unten, std::uint64_t d, std::uint64_t& r) {
      return Ganzzahl128::Teilen(oben, unten, d, r);
    });
  }
  // a / b for a divisor known beforehand, as the powers of ten are: `kehrwert` is
  // Ganzzahl128::Kehrwert of b's significand, and the division two products.
  static WeichesExtended QuotientMitKehrwert(WeichesExtended a, WeichesExtended b, std::uint64_t kehrwert) {
    return QuotientNormal(a, b, [kehrwert](std::uint64_t oben, std::uint64_t unten, std::uint64_t d, std::uint64_t& r) {
      return Ganzzahl128::TeilenMitKehrwert(oben, unten, d, kehrwert, r);
    });
  }
  friend constexpr WeichesExtended operator-(WeichesExtended a) {
    return AusBits(static_cast<std::uint16_t>(a.kopf_ ^ kVorzeichen), a.signifikand_);
  }
  friend WeichesExtended Quadratwurzel(WeichesExtended a);

  // IEEE comparison: a NaN is unordered, minus zero equals zero.
  friend std::partial_ordering operator<=>(WeichesExtended a, WeichesExtended b);
  friend bool operator==(WeichesExtended a, WeichesExtended b) { return (a <=> b) == 0; }

  friend constexpr bool IstNaN(WeichesExtended a) {
    return a.Exponentfeld() == kExponentmaske && a.signifikand_ != kGanzzahlbit;
  }
  friend constexpr bool IstUnendlich(WeichesExtended a) {
    return a.Exponentfeld() == kExponentmaske && a.signifikand_ == kGanzzahlbit;
  }
  friend constexpr bool IstEndlich(WeichesExtended a) { return a.Exponentfeld() != kExponentmaske; }
  friend constexpr bool Vorzeichenbit(WeichesExtended a) { return (a.kopf_ & kVorzeichen) != 0; }
  friend constexpr WeichesExtended Betrag(WeichesExtended a) {
    return AusBits(static_cast<std::uint16_t>(a.kopf_ & ~kVorzeichen), a.signifikand_);
  }
  friend constexpr WeichesExtended MitVorzeichen(WeichesExtended betrag, WeichesExtended von) {
    return Vorzeichenbit(von) ? -Betrag(betrag) : Betrag(betrag);
  }

  static constexpr std::uint16_t kVorzeichen = 0x8000;
  static constexpr int kExponentmaske = 0x7FFF;
  static constexpr int kBias = 16383;
  static constexpr std::uint64_t kGanzzahlbit = std::uint64_t{1} << 63;

 private:
  static constexpr bool BeideNormal(WeichesExtended a, WeichesExtended b) {
    constexpr auto kNormaleFelder = static_cast<unsigned>(kExponentmaske - 1);  // fields 1 to 0x7FFE
    return static_cast<unsigned>(a.Exponentfeld() - 1) < kNormaleFelder &&
           static_cast<unsigned>(b.Exponentfeld() - 1) < kNormaleFelder;
  }
  // a / b with `teilen`, the 128-bit division of Ganzzahl128, where operands and result are normal.
  template <typename Teilen>
  static WeichesExtended QuotientNormal(WeichesExtended a, WeichesExtended b, Teilen teilen) {
    if (!BeideNormal(a, b)) return QuotientAllgemein(a, b);
    // The dividend shifted so that the quotient has exactly 64 bits; without a branch, since which
    // significand is the larger is a coin toss.
    const auto rueck = static_cast<std::uint64_t>(a.signifikand_ >= b.signifikand_);
    const std::int32_t feld = a.Exponentfeld() - b.Exponentfeld() + kBias - 1 + static_cast<std::int32_t>(rueck);
    const std::uint64_t oben = a.signifikand_ >> rueck, unten = (a.signifikand_ << 63) & (0 - rueck);
    if (feld < 1 || feld > kExponentmaske - 1) return QuotientAllgemein(a, b);
    std::uint64_t r = 0;
    const std::uint64_t quotient = teilen(oben, unten, b.signifikand_, r);
    return RundenNormal(Vorzeichenbit(a) != Vorzeichenbit(b), feld, quotient, RestAlsBruch(r, b.signifikand_));
  }
  // oben × 2^(feld - kBias - 63), plus rest / 2^64 units of its last place, rounded to nearest with
  // ties to even; the top bit of `oben` set and feld from 1 to 0x7FFE. A carry out of the largest
  // finite exponent gives infinity's encoding by itself.
  static constexpr WeichesExtended RundenNormal(bool negativ, std::int32_t feld, std::uint64_t oben, std::uint64_t rest) {
    constexpr std::uint64_t kHalb = kGanzzahlbit;
    oben += AufrundenUm(rest > kHalb, rest == kHalb, oben);
    if (oben == 0) {  // 1.11…1 rounded up to 10.0
      oben = kGanzzahlbit;
      ++feld;
    }
    return AusBits(static_cast<std::uint16_t>((negativ ? kVorzeichen : 0) | feld), oben);
  }
  // One unit up above half, and at half to the even neighbour of `behalten`. Without a branch: over
  // the values of a series the direction is a coin toss that no branch predictor guesses.
  static constexpr std::uint64_t AufrundenUm(bool ueberHalb, bool halb, std::uint64_t behalten) {
    return static_cast<std::uint64_t>(ueberHalb) | (static_cast<std::uint64_t>(halb) & behalten);
  }
  // What a remainder r of a division by d says of the digits beyond the quotient, in the form of
  // `rest` for the rounding: nothing, below half, exactly half or above half of a unit.
  // Without a branch: over a series each is a coin toss.
  static constexpr std::uint64_t RestAlsBruch(std::uint64_t r, std::uint64_t d) {
    const std::uint64_t bisDivisor = d - r;
    return static_cast<std::uint64_t>(r >= bisDivisor) << 63 | static_cast<std::uint64_t>(r != 0 && r != bisDivisor);
  }
  // |a − b| = betrag × 2^exponent, exactly, for two normal doubles of one sign at most 11 binary
  // places apart (their significands aligned then fit 64 bits); false for any other pair.
  struct Abstand {
    std::uint64_t betrag = 0;
    std::int32_t exponent = 0;
    bool negativ = false;  // a < b
  };
  static bool AbstandNaherDoubles(double a, double b, Abstand& d) {
    const auto abits = std::bit_cast<std::uint64_t>(a), bbits = std::bit_cast<std::uint64_t>(b);
    const auto afeld = static_cast<std::int32_t>(abits >> 52 & 0x7FF);
    const auto bfeld = static_cast<std::int32_t>(bbits >> 52 & 0x7FF);
    const std::int32_t abstand = afeld - bfeld;
    constexpr unsigned kNormaleFelder = 0x7FE;  // fields 1 to 0x7FE
    if ((abits ^ bbits) >> 63 != 0 || static_cast<unsigned>(afeld - 1) >= kNormaleFelder ||
        static_cast<unsigned>(bfeld - 1) >= kNormaleFelder || abstand > 11 || abstand < -11) {
      return false;
    }
    constexpr std::uint64_t kEins = std::uint64_t{1} << 52;
    const std::uint64_t x = ((abits & (kEins - 1)) | kEins) << (abstand > 0 ? abstand : 0);
    const std::uint64_t y = ((bbits & (kEins - 1)) | kEins) << (abstand < 0 ? -abstand : 0);
    // Of one sign: |a| - |b|, with the common sign when |a| is the larger.
    d.negativ = (x < y) != ((abits >> 63) != 0);
    // Without a branch: over a series the sign of a value's difference from the mean is a coin toss.
    const std::uint64_t kleiner = 0 - static_cast<std::uint64_t>(x < y);
    d.betrag = ((x - y) ^ kleiner) - kleiner;
    d.exponent = (abstand > 0 ? bfeld : afeld) - 1075;
    return true;
  }
  // QuadratInEinheiten for two normal doubles of one sign and binade, as a value of a series and its
  // mean nearly always are, where the count lies below 2^63 and its unit is 2 to 2^63 times the
  // square's unit 2^(2 (feld − 1075)): false where it does not apply. The difference is that of the bits,
  // below 2^52 units, and its square exact in 128 bits; the square's rounding to 64 bits changes the
  // count only where the bits it drops reach a tie of the count, which the general steps then take.
  // So the common case goes without normalising and without a branch that depends on the value.
  static bool QuadratImBinade(double a, double b, std::int32_t exponent, std::uint64_t& anzahl) {
    const auto abits = std::bit_cast<std::uint64_t>(a), bbits = std::bit_cast<std::uint64_t>(b);
    const auto feld = static_cast<std::int32_t>(bbits >> 52 & 0x7FF);
    const std::int32_t unter = exponent - 2 * (feld - 1075);  // bits of the square below the unit
    if ((abits ^ bbits) >> 52 != 0 || static_cast<unsigned>(feld - 1) >= 0x7FE ||
        static_cast<unsigned>(unter - 1) >= 63) {
      return false;
    }
    const std::uint64_t kleiner = 0 - static_cast<std::uint64_t>(abits < bbits);
    const std::uint64_t betrag = ((abits - bbits) ^ kleiner) - kleiner;
    std::uint64_t oben = 0, unten = 0;
    Ganzzahl128::Multiplizieren(betrag, betrag, oben, unten);
    if (oben >> (unter - 1) != 0) return false;  // a count of 2^63 or more
    const std::uint64_t ganz = oben << (64 - unter) | unten >> unter;
    const std::uint64_t rest = unten & ((std::uint64_t{1} << unter) - 1);
    const std::uint64_t halb = std::uint64_t{1} << (unter - 1);
    // The rounding to 64 bits drops the square's bits below 2^(its length − 64), so it moves the
    // square by at most half of that, which is no more than `oben`.
    if (rest - halb + oben <= 2 * oben) return false;  // that near a tie, a tie itself included
    anzahl = ganz + static_cast<std::uint64_t>(rest > halb);
    return true;
  }
  // signifikand / 2^rechts rounded to the nearest integer, ties to even; 2^63 where it does not fit.
  static constexpr std::uint64_t Zaehlen(std::uint64_t signifikand, std::int32_t rechts) {
    if (signifikand == 0 || rechts > 64) return 0;
    if (rechts <= 0) {  // an integer already; a subnormal's may still fit
      const int links = -rechts;
      return links > 63 || signifikand >> (63 - links) != 0 ? kGanzzahlbit : signifikand << links;
    }
    if (rechts == 64) return signifikand > kGanzzahlbit ? 1 : 0;
    const std::uint64_t ganz = signifikand >> rechts;
    const std::uint64_t rest = signifikand & ((std::uint64_t{1} << rechts) - 1);
    const std::uint64_t halb = std::uint64_t{1} << (rechts - 1);
    return ganz + AufrundenUm(rest > halb, rest == halb, ganz);
  }
  static WeichesExtended QuotientAllgemein(WeichesExtended a, WeichesExtended b);
  static WeichesExtended SummeAllgemein(WeichesExtended a, WeichesExtended b);
  static WeichesExtended ProduktAllgemein(WeichesExtended a, WeichesExtended b);
  double DoubleAllgemein() const;

  std::uint64_t signifikand_ = 0;
  std::uint16_t kopf_ = 0;
};

constexpr WeichesExtended::WeichesExtended(double d) {
  const auto bits = std::bit_cast<std::uint64_t>(d);
  const bool negativ = (bits >> 63) != 0;
  const auto feld = static_cast<std::int32_t>(bits >> 52 & 0x7FF);
  const std::uint64_t bruch = bits & ((std::uint64_t{1} << 52) - 1);
  if (feld == 0x7FF) {  // infinity, or a NaN whose payload keeps its place below the integer bit
    *this = AusBits(static_cast<std::uint16_t>((negativ ? kVorzeichen : 0) | kExponentmaske),
                    kGanzzahlbit | bruch << 11);
  } else if (feld == 0) {  // zero or subnormal: bruch × 2^-1074
    *this = Exakt(negativ, bruch, -1074);
  } else {
    *this = Exakt(negativ, std::uint64_t{1} << 52 | bruch, feld - 1075);
  }
}

template <>
struct std::numeric_limits<WeichesExtended> {
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr int radix = 2;
  static constexpr int digits = 64;
  static constexpr int min_exponent = -16381;
  static constexpr int max_exponent = 16384;
  static constexpr std::float_round_style round_style = std::round_to_nearest;

  static constexpr WeichesExtended infinity() { return WeichesExtended::AusBits(0x7FFF, 1ULL << 63); }
  // The x87's default NaN.
  static constexpr WeichesExtended quiet_NaN() { return WeichesExtended::AusBits(0xFFFF, 3ULL << 62); }
  static constexpr WeichesExtended max() { return WeichesExtended::AusBits(0x7FFE, ~0ULL); }
  static constexpr WeichesExtended lowest() { return -max(); }
  static constexpr WeichesExtended min() { return WeichesExtended::AusBits(0x0001, 1ULL << 63); }
  static constexpr WeichesExtended denorm_min() { return WeichesExtended::AusBits(0, 1); }
  static constexpr WeichesExtended epsilon() { return WeichesExtended::AusBits(16383 - 63, 1ULL << 63); }
};
