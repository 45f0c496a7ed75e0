#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

namespace {

constexpr int kFolgenLaenge = 18;                     // digit positions 1 to 18 of the Ziffernfolge
constexpr std::int32_t kFestkommaBisExponent = 35;    // beyond this the exponent form is used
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
// rounded to a whole number by the hardware's own rule, and subtracting 2^63 again is exact.
std::uint64_t GanzeZahl(Extended mStrich) {
  const Extended produkt = mStrich * 1e17L;
  const Extended ganz = (produkt + 0x1p63L) - 0x1p63L;
  return static_cast<std::uint64_t>(ganz);
}

void FuelleZiffernfolge(Ziffernfolge& f, std::uint64_t d) {
  f.z[0] = d >= kZehnHoch18 ? 1 : 0;
  if (f.z[0] == 1) d -= kZehnHoch18;
  for (int i = kFolgenLaenge; i >= 1; --i) {
    f.z[i] = static_cast<std::uint8_t>(d % 10);
    d /= 10;
  }
}

// Writes the text right-aligned into a string of at least `breite` characters.
std::string Rechtsbuendig(const char* text, int laenge, int breite) {
  const int blanks = std::max(0, breite - laenge);
  char puffer[kMaxBreite + 1];
  std::memset(puffer, ' ', static_cast<std::size_t>(blanks));
  std::memcpy(puffer + blanks, text, static_cast<std::size_t>(laenge));
  return std::string(puffer, static_cast<std::size_t>(blanks + laenge));
}

std::string Exponentenform(Ziffernfolge& f, std::int32_t k, bool negativ, int breite) {
  const int s = std::clamp(breite - 8, 2, kFolgenLaenge);
  const int erste = f.z[0] == 1 ? 0 : 1;
  f.z[kFolgenLaenge + 1] = 0;
  if (f.z[erste + s] >= 5) f.Aufrunden(erste + s - 1);
  const int fuehrend = f.z[0] == 1 ? 0 : 1;   // a carry may have made the lead the first digit
  const std::int32_t exponent = k + (f.z[0] == 1 ? 1 : 0);

  char text[kFolgenLaenge + 8];
  int n = 0;
  text[n++] = negativ ? '-' : ' ';
  text[n++] = static_cast<char>('0' + f.z[fuehrend]);
  text[n++] = '.';
  for (int i = 1; i < s; ++i) text[n++] = static_cast<char>('0' + f.z[fuehrend + i]);
  text[n++] = 'E';
  text[n++] = exponent < 0 ? '-' : '+';
  std::int32_t betrag = exponent < 0 ? -exponent : exponent;
  for (int i = 3; i >= 0; --i) {
    text[n + i] = static_cast<char>('0' + betrag % 10);
    betrag /= 10;
  }
  n += 4;
  return Rechtsbuendig(text, n, breite);
}

}  // namespace

std::string ZahlAlsText(Extended wert, std::int32_t breite, std::int32_t nachkommastellen) {
  const int b = std::min(breite, kMaxBreite);
  const int nk = std::clamp(nachkommastellen, 0, kMaxNachkommastellen);

  if (std::isnan(wert)) return Rechtsbuendig("Nan", 3, b);
  if (std::isinf(wert)) return Rechtsbuendig(wert < 0 ? "-Inf" : "+Inf", 4, b);

  const bool negativ = std::signbit(wert);
  Extended mStrich = std::fabs(wert);
  std::int32_t k = 0;
  if (mStrich >= 10) {
    // 19728 / 65536 lies just below log10(2), so 10^j never exceeds m' and the loop ends with
    // 1 <= m' < 16.
    for (;;) {
      const int e = std::ilogb(mStrich);
      const int j = (e * 19728) >> 16;
      if (j == 0) break;
      k += j;
      mStrich = ZehnerPotenz(mStrich, -j);
    }
  }

  Ziffernfolge f;
  FuelleZiffernfolge(f, GanzeZahl(mStrich));
  if (k > kFestkommaBisExponent) return Exponentenform(f, k, negativ, b);

  const int n = k + 1 + nk;   // position of the last decimal shown
  if (n >= kFolgenLaenge) {
    std::memset(f.z + kFolgenLaenge + 1, 0, static_cast<std::size_t>(n - kFolgenLaenge));
  } else if (f.z[n + 1] >= 5) {
    f.Aufrunden(n);
  }

  char text[kMaxBreite + 1];
  int laenge = 0;
  if (negativ) text[laenge++] = '-';
  if (f.z[0] == 1) text[laenge++] = '1';
  for (int i = 1; i <= k + 1; ++i) text[laenge++] = static_cast<char>('0' + f.z[i]);
  if (nk > 0) {
    text[laenge++] = '.';
    for (int i = k + 2; i <= n; ++i) text[laenge++] = static_cast<char>('0' + f.z[i]);
  }
  return Rechtsbuendig(text, laenge, b);
}
