#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

namespace {

constexpr int kFolgenLaenge = 18;                   // digit positions 1 to 18 of the Ziffernfolge
constexpr std::int32_t kFestkommaBisExponent = 35;  // beyond this the exponent form is used
constexpr std::uint64_t kZehnHoch18 = 1'000'000'000'000'000'000ULL;

// The Ziffernfolge: z[0] the lead (0 or 1), z[1..18] the digits, z[19..] appended zeros.
// Position i stands for 10^(k + 1 - i).
struct Ziffernfolge {
  std::uint8_t z[kFolgenLaenge + 1 + kMaxNachkommastellen + kFestkommaBisExponent + 2];

  // Adds one at position i and carries to the left; never past the lead, because a lead of 1
  // comes with a first digit of at most 5.
  void Aufrunden(int i) {
    while (++z[i] == 10) {
      z[i] = 0;
      --i;
    }
  }
};

// m' with 1 <= m' < 16 (or m < 10 as it is), times 10^17 rounded to extended, then to a whole number
// with ties to even: adding 2^63 leaves no fraction bit in the 64-bit significand, so the sum is
// rounded to a whole number by the extended type's own rule, and subtracting 2^63 again is exact.
std::uint64_t GanzeZahl(Extended mStrich) {
  constexpr Extended kZehnHoch17 = 1e17;  // exact in a double
  constexpr Extended kZweiHoch63 = 0x1p63;
  const Extended produkt = mStrich * kZehnHoch17;
  const Extended ganz = (produkt + kZweiHoch63) - kZweiHoch63;
  return static_cast<std::uint64_t>(ganz);
}

void FuelleZiffernfolge(Ziffernfolge& f, std::uint64_t d) {
  f.z[0] = d >= kZehnHoch18 ? 1 : 0;
  if (f.z[0] == 1) d -= kZehnHoch18;
  // Four independent pieces of at most five digits, so the divisions do not wait on each other.
  const auto oben = static_cast<std::uint32_t>(d / 1'000'000'000);
  const auto unten = static_cast<std::uint32_t>(d % 1'000'000'000);
  std::uint32_t teil[4] = {oben / 100'000, oben % 100'000, unten / 100'000, unten % 100'000};
  constexpr int kLetzteStelle[4] = {4, 9, 13, 18};  // positions 1-4, 5-9, 10-13, 14-18
  for (int i = 0; i < 5; ++i) {
    for (int t = 0; t < 4; ++t) {
      const int stelle = kLetzteStelle[t] - i;
      if (stelle > (t == 0 ? 0 : kLetzteStelle[t - 1])) {
        f.z[stelle] = static_cast<std::uint8_t>(teil[t] % 10);
        teil[t] /= 10;
      }
    }
  }
}

// The result text: blanks in front up to `breite`, then the `laenge` characters that the caller
// writes from the position that Beginne returns. Built in place: no result exceeds 255 characters.
class Ausgabe {
 public:
  char* Beginne(int laenge, int breite) {
    gesamt_ = std::max(laenge, breite);
    const int blanks = gesamt_ - laenge;
    std::memset(zeichen_, ' ', static_cast<std::size_t>(blanks));
    return zeichen_ + blanks;
  }
  std::string Text() const { return std::string(zeichen_, static_cast<std::size_t>(gesamt_)); }

 private:
  char zeichen_[kMaxBreite + 1];
  int gesamt_ = 0;
};

std::string Rechtsbuendig(std::string_view text, int breite) {
  Ausgabe ausgabe;
  char* p = ausgabe.Beginne(static_cast<int>(text.size()), breite);
  for (char c : text) *p++ = c;
  return ausgabe.Text();
}

// The exponent e of a normal extended value (2^e <= m < 2^(e+1)), read from its biased
// exponent field: the 15 bits above the 64-bit significand.
int Zweierexponent(Extended m) {
  static_assert(std::numeric_limits<Extended>::max_exponent == 16384);
#if WAEGEN_WEICHES_EXTENDED
  const int feld = m.Exponentfeld();
#else
  unsigned char bytes[sizeof(Extended)];
  std::memcpy(bytes, &m, sizeof bytes);
  const int feld = (bytes[9] & 0x7F) << 8 | bytes[8];
#endif
  return feld - 16383;
}

std::string Exponentenform(Ziffernfolge& f, std::int32_t k, bool negativ, int breite) {
  const int s = std::clamp(breite - 8, 2, kFolgenLaenge);
  const int erste = f.z[0] == 1 ? 0 : 1;
  f.z[kFolgenLaenge + 1] = 0;
  if (f.z[erste + s] >= 5) f.Aufrunden(erste + s - 1);
  const int fuehrend = f.z[0] == 1 ? 0 : 1;  // a carry may have made the lead the first digit
  const std::int32_t exponent = k + (f.z[0] == 1 ? 1 : 0);

  Ausgabe ausgabe;
  char* p = ausgabe.Beginne(s + 8, breite);
  *p++ = negativ ? '-' : ' ';
  *p++ = static_cast<char>('0' + f.z[fuehrend]);
  *p++ = '.';
  for (int i = 1; i < s; ++i) *p++ = static_cast<char>('0' + f.z[fuehrend + i]);
  *p++ = 'E';
  *p++ = exponent < 0 ? '-' : '+';
  std::int32_t betrag = exponent < 0 ? -exponent : exponent;
  for (int i = 3; i >= 0; --i) {
    p[i] = static_cast<char>('0' + betrag % 10);
    betrag /= 10;
  }
  return ausgabe.Text();
}

}  // namespace

std::string ZahlAlsText(Extended wert, std::int32_t breite, std::int32_t nachkommastellen) {
  const int b = std::min(breite, kMaxBreite);
  const int nk = std::clamp(nachkommastellen, 0, kMaxNachkommastellen);

  if (IstNaN(wert)) return Rechtsbuendig("Nan", b);
  if (IstUnendlich(wert)) return Rechtsbuendig(wert < 0 ? "-Inf" : "+Inf", b);

  const bool negativ = Vorzeichenbit(wert);
  Extended mStrich = Betrag(wert);
  std::int32_t k = 0;
  if (mStrich >= 10) {
    // 19728 / 65536 lies just below log10(2), so 10^j never exceeds m' and the loop ends with
    // 1 <= m' < 16.
    for (;;) {
      const int e = Zweierexponent(mStrich);
      const int j = (e * 19728) >> 16;
      if (j == 0) break;
      k += j;
      mStrich = ZehnerPotenz(mStrich, -j);
    }
  }

  Ziffernfolge f;
  FuelleZiffernfolge(f, GanzeZahl(mStrich));
  if (k > kFestkommaBisExponent) return Exponentenform(f, k, negativ, b);

  const int n = k + 1 + nk;  // position of the last decimal shown
  if (n >= kFolgenLaenge) {
    std::memset(f.z + kFolgenLaenge + 1, 0, static_cast<std::size_t>(n - kFolgenLaenge));
  } else if (f.z[n + 1] >= 5) {
    f.Aufrunden(n);
  }

  const int ganzeStellen = (f.z[0] == 1 ? 1 : 0) + k + 1;
  const int laenge = (negativ ? 1 : 0) + ganzeStellen + (nk > 0 ? 1 + nk : 0);
  Ausgabe ausgabe;
  char* p = ausgabe.Beginne(laenge, b);
  if (negativ) *p++ = '-';
  if (f.z[0] == 1) *p++ = '1';
  for (int i = 1; i <= k + 1; ++i) *p++ = static_cast<char>('0' + f.z[i]);
  if (nk > 0) {
    *p++ = '.';
    for (int i = k + 2; i <= n; ++i) *p++ = static_cast<char>('0' + f.z[i]);
  }
  return ausgabe.Text();
}
