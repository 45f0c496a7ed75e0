/*
 * Calculates with decimal numbers exactly, each held as a sign, a whole coefficient and a power of
 * ten. AusText reads such a number and Text writes it out in full without an exponent; sums and
 * comparisons first bring both coefficients to a common exponent. What does not fit throws
 * EDezimalUeberlauf instead of being rounded, except in comparisons, where the overflow itself
 * decides the order.
 */
#include "pruefung/Dezimalzahl.h"

#include <algorithm>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

namespace {

using Koeffizient = Dezimalzahl::Koeffizient;

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// k × 10^n, or nothing when it does not fit.
std::optional<Koeffizient> MalZehnHoch(Koeffizient k, std::int64_t n) {
  // Stops at the first overflow, so even a huge n costs few turns: starting from 1, the 39th
  // multiplication no longer fits into 128 bits. A zero stays zero for any n. Callers pass no
  // negative n, which would return k unchanged.
  for (; n > 0 && k != 0; --n)
    if (__builtin_mul_overflow(k, Koeffizient(10), &k)) return std::nullopt;
  return k;
}

Koeffizient Geprueft(std::optional<Koeffizient> k) {
  if (!k) throw EDezimalUeberlauf();
  return *k;
}

std::int32_t Exponent(std::int64_t e) {
  // The limit holds in both directions: a number too close to zero throws as well and does not
  // become zero.
  if (e > kDezimalExponentGrenze || e < -kDezimalExponentGrenze) throw EDezimalUeberlauf();
  return static_cast<std::int32_t>(e);
}

}  // namespace

// Two kinds of failure: text that does not have the form of a number gives nothing, while a
// coefficient or exponent that is too large throws.
std::optional<Dezimalzahl> Dezimalzahl::AusText(std::string_view text) {
  text = OhneRandblanks(text);
  std::size_t i = 0;
  Dezimalzahl z;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) z.negativ_ = text[i++] == '-';
  if (i == text.size()) return std::nullopt;

  // Zeros are held back until a further digit comes, so that trailing zeros never fill the
  // coefficient: "1000000…0" fits as long as its value does.
  std::int64_t nullen = 0;
  // Falls by one for every digit after the point, zeros included.
  std::int64_t skala = 0;
  const auto ziffer = [&](char c, bool nachkomma) {
    if (nachkomma) --skala;
    if (c == '0') {
      ++nullen;
      return;
    }
    // Makes room for the held-back zeros and the new digit in one step: in "1005" the 5 finds two
    // zeros waiting, so 1 becomes 1000 and then 1005.
    Koeffizient k = Geprueft(MalZehnHoch(z.koeffizient_, nullen + 1));
    if (__builtin_add_overflow(k, Koeffizient(c - '0'), &k)) throw EDezimalUeberlauf();
    z.koeffizient_ = k;
    nullen = 0;
  };
  while (i < text.size() && IstZiffer(text[i])) ziffer(text[i++], false);
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IstZiffer(text[i])) ziffer(text[i++], true);
  }
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponentNegativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponentNegativ = text[i++] == '-';
    if (i == text.size() || !IstZiffer(text[i])) return std::nullopt;
    while (i < text.size() && IstZiffer(text[i])) {
      exponent = exponent * 10 + (text[i++] - '0');
      // Checked at every digit, so a long row of exponent digits cannot overflow the 64-bit value.
      if (exponent > 1'000'000'000) throw EDezimalUeberlauf();
    }
    if (exponentNegativ) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;
  // Before the exponent is checked, so that a zero with an exponent beyond the limit is still
  // zero. The sign of "-0" is dropped here too.
  if (z.koeffizient_ == 0) return Dezimalzahl();
  // "12.50" arrives with coefficient 125, one zero held back and a scale of -2, which gives 125 ×
  // 10^-1.
  z.exponent_ = Exponent(nullen + skala + exponent);
  z.Normalisieren();
  return z;
}

std::string Dezimalzahl::Text(int mindestNachkommastellen) const {
  std::string ziffern;
  // Collects the digits from the last to the first, hence the reversal below; std::to_string has
  // no overload for 128-bit integers.
  for (Koeffizient k = koeffizient_; k != 0; k /= 10) ziffern += static_cast<char>('0' + static_cast<int>(k % 10));
  if (ziffern.empty()) ziffern.push_back('0');
  std::reverse(ziffern.begin(), ziffern.end());
  if (exponent_ > 0) ziffern.append(static_cast<std::size_t>(exponent_), '0');
  const int stellen = Nachkommastellen();
  // Leaves at least one digit before the point: the digits "5" with three decimal places become
  // "0005" and then "0.005".
  if (static_cast<int>(ziffern.size()) <= stellen)
    ziffern = std::string(static_cast<std::size_t>(stellen + 1) - ziffern.size(), '0') + ziffern;
  std::string text = negativ_ ? "-" : "";
  text.append(ziffern, 0, ziffern.size() - static_cast<std::size_t>(stellen));
  // The minimum only adds zeros and never cuts: 12.5 with a minimum of 2 gives "12.50", with a
  // minimum of 0 still "12.5".
  const int nachkomma = std::max(stellen, mindestNachkommastellen);
  if (nachkomma > 0) {
    text += '.';
    text.append(ziffern, ziffern.size() - static_cast<std::size_t>(stellen));
    text.append(static_cast<std::size_t>(nachkomma - stellen), '0');
  }
  return text;
}

Dezimalzahl Dezimalzahl::Betrag() const {
  Dezimalzahl b = *this;
  b.negativ_ = false;
  return b;
}

Dezimalzahl Dezimalzahl::operator-() const {
  Dezimalzahl n = *this;
  // Zero keeps no sign, so there is no "-0" in the output.
  n.negativ_ = !Null() && !negativ_;
  return n;
}

Dezimalzahl operator+(const Dezimalzahl& a, const Dezimalzahl& b) {
  // A zero is passed over because aligning the other number to its exponent could overflow for no
  // reason.
  if (a.Null()) return b;
  if (b.Null()) return a;
  // Both coefficients to the smaller exponent.
  const std::int32_t exponent = std::min(a.exponent_, b.exponent_);
  // 1.5 + 0.25: 15 × 10^-1 becomes 150 × 10^-2, and 150 + 25 gives 175 × 10^-2.
  const Koeffizient ka = Geprueft(MalZehnHoch(a.koeffizient_, a.exponent_ - exponent));
  const Koeffizient kb = Geprueft(MalZehnHoch(b.koeffizient_, b.exponent_ - exponent));
  Dezimalzahl s;
  s.exponent_ = exponent;
  if (a.negativ_ == b.negativ_) {
    if (__builtin_add_overflow(ka, kb, &s.koeffizient_)) throw EDezimalUeberlauf();
    s.negativ_ = a.negativ_;
  } else if (ka >= kb) {
    // With different signs the smaller coefficient is taken from the larger, whose sign the result
    // gets, so the difference never drops below zero.
    s.koeffizient_ = ka - kb;
    s.negativ_ = a.negativ_;
  } else {
    s.koeffizient_ = kb - ka;
    s.negativ_ = b.negativ_;
  }
  s.Normalisieren();
  return s;
}

Dezimalzahl operator*(const Dezimalzahl& a, const Dezimalzahl& b) {
  if (a.Null() || b.Null()) return Dezimalzahl();
  Dezimalzahl p;
  if (__builtin_mul_overflow(a.koeffizient_, b.koeffizient_, &p.koeffizient_)) throw EDezimalUeberlauf();
  // Added in 64 bits, so that the sum reaches the limit check without overflowing first.
  p.exponent_ = Exponent(std::int64_t{a.exponent_} + b.exponent_);
  p.negativ_ = a.negativ_ != b.negativ_;
  p.Normalisieren();
  return p;
}

namespace {

// Compares the magnitudes of two nonzero numbers.
std::strong_ordering BetragVergleich(Koeffizient ka, std::int32_t ea, Koeffizient kb, std::int32_t eb) {
  // The one with the larger exponent is shifted to the other's; when that does not fit, it is
  // at least 2^128 × 10^(smaller exponent) and so larger than the other.
  if (ea >= eb) {
    // 2 against 1.5: the 2 is shifted to 20 × 10^-1 and compared with 15.
    const std::optional<Koeffizient> verschoben = MalZehnHoch(ka, ea - eb);
    if (!verschoben) return std::strong_ordering::greater;
    return *verschoben <=> kb;
  }
  const std::optional<Koeffizient> verschoben = MalZehnHoch(kb, eb - ea);
  if (!verschoben) return std::strong_ordering::less;
  return ka <=> *verschoben;
}

}  // namespace

std::strong_ordering operator<=>(const Dezimalzahl& a, const Dezimalzahl& b) {
  const int va = a.Null() ? 0 : (a.negativ_ ? -1 : 1);
  const int vb = b.Null() ? 0 : (b.negativ_ ? -1 : 1);
  // Different signs, or two zeros, are decided here; BetragVergleich needs both numbers to be
  // nonzero.
  if (va != vb || va == 0) return va <=> vb;
  const std::strong_ordering betrag = BetragVergleich(a.koeffizient_, a.exponent_, b.koeffizient_, b.exponent_);
  // For two negative numbers the larger magnitude is the smaller number, so the order is turned
  // round: -3 against -2 compares as greater in magnitude and comes out as less.
  return va > 0 ? betrag : 0 <=> betrag;
}
