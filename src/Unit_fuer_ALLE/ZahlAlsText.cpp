#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "Unit_fuer_ALLE/Zehnerpotenzen.h"

namespace {

constexpr int kFolgenLaenge = 18;                   // digit positions 1 to 18 of the Ziffernfolge
constexpr std::int32_t kFestkommaBisExponent = 35;  // beyond this the exponent form is used
constexpr std::uint64_t kZehnHoch18 = 1'000'000'000'000'000'000ULL;

// The Ziffernfolge: z[0] the lead (0 or 1), z[1..18] the digits, z[19..] appended zeros.
// Position i stands for 10^(k + 1 - i).
struct Ziffernfolge {
  std::uint8_t z[kFolgenLaenge + 1 + kMaxNachkommastellen + kFestkommaBisExponent + 2];
};

// The 64-bit significand of an extended value, with its integer bit.
std::uint64_t Signifikand(Extended x) {
#if WAEGEN_WEICHES_EXTENDED
  return x.Signifikand();
#else
  std::uint64_t signifikand;
  std::memcpy(&signifikand, &x, sizeof signifikand);
  return signifikand;
#endif
}

// D, the lead and positions 1 to 18 as one number: m' (below 16) times 10^17
// rounded to extended, then to a whole number with ties to even. The product lies below 2^61, so
// adding 2^63 leaves no fraction bit in the 64-bit significand: the sum is rounded to a whole number
// by the extended type's own rule, and its significand is 2^63 plus that number.
std::uint64_t GanzeZahl(Extended mStrich) {
  constexpr Extended kZehnHoch17 = 1e17;  // exact in a double
  constexpr Extended kZweiHoch63 = 0x1p63;
  const Extended produkt = mStrich * kZehnHoch17;
  return Signifikand(produkt + kZweiHoch63) - (std::uint64_t{1} << 63);
}

// D rounded at position p - 1 (2 <= p <= 18), half away from zero: adding five units of position p
// carries into position p - 1 exactly when the digit at p is 5 or more, and carries on to the left
// as far as the rule does. The digits from p on are then no longer those of D and are not shown.
// D is at most 1.6 × 10^18, so the sum stays below 2 × 10^18: the lead stays 0 or 1.
std::uint64_t Aufgerundet(std::uint64_t d, int p) {
  static constexpr std::array<std::uint64_t, kFolgenLaenge + 1> kFuenfEinheiten = [] {
    std::array<std::uint64_t, kFolgenLaenge + 1> fuenf{};
    std::uint64_t einheit = 1;
    for (int i = kFolgenLaenge; i >= 0; --i, einheit *= 10) fuenf[i] = 5 * einheit;
    return fuenf;
  }();
  return d + kFuenfEinheiten[p];
}

// Digits 0 to 99 as two digits each, so that each step writes two positions.
constexpr std::array<std::uint8_t, 200> kPaare = [] {
  std::array<std::uint8_t, 200> paare{};
  for (int i = 0; i < 100; ++i) {
    paare[2 * i] = static_cast<std::uint8_t>(i / 10);
    paare[2 * i + 1] = static_cast<std::uint8_t>(i % 10);
  }
  return paare;
}();

void Paar(std::uint8_t* z, std::uint32_t zwei) { std::memcpy(z, &kPaare[2 * zwei], 2); }

// The eight digits of x < 10^8, in pieces that do not wait on each other.
void AchtStellen(std::uint8_t* z, std::uint32_t x) {
  const std::uint32_t oben = x / 10'000;
  const std::uint32_t unten = x % 10'000;
  Paar(z, oben / 100);
  Paar(z + 2, oben % 100);
  Paar(z + 4, unten / 100);
  Paar(z + 6, unten % 100);
}

// d < 2 × 10^18: the lead and positions 1 to 9 are the digits of d / 10^9, positions 10 to 18 those
// of the rest.
void FuelleZiffernfolge(Ziffernfolge& f, std::uint64_t d) {
  const auto oben = static_cast<std::uint32_t>(d / 1'000'000'000);
  const auto unten = static_cast<std::uint32_t>(d % 1'000'000'000);
  Paar(f.z, oben / 100'000'000);
  AchtStellen(f.z + 2, oben % 100'000'000);
  f.z[10] = static_cast<std::uint8_t>(unten / 100'000'000);
  AchtStellen(f.z + 11, unten % 100'000'000);
}

// Positions von to bis of the Ziffernfolge as text; returns the position after them.
char* Ziffern(char* p, const Ziffernfolge& f, int von, int bis) {
  for (int i = von; i <= bis; ++i) *p++ = static_cast<char>('0' + f.z[i]);
  return p;
}

// A text of `laenge` characters right-aligned with blanks to at least `breite`, all blanks at first;
// the caller writes its characters from Anfang on. Made as the 15 blanks that fit the string itself,
// then cut or lengthened: a fill of constant length is compiled inline, so a text of up to 15
// characters, as nearly all are, needs no library call.
std::string Leerzeile(int laenge, int breite) {
  std::string zeile(15, ' ');
  zeile.resize(static_cast<std::size_t>(std::max(laenge, breite)), ' ');
  return zeile;
}
char* Anfang(std::string& zeile, int laenge) {
  return zeile.data() + (zeile.size() - static_cast<std::size_t>(laenge));
}

std::string Rechtsbuendig(std::string_view inhalt, int breite) {
  const int laenge = static_cast<int>(inhalt.size());
  std::string zeile = Leerzeile(laenge, breite);
  std::memcpy(Anfang(zeile, laenge), inhalt.data(), inhalt.size());
  return zeile;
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

std::string Exponentenform(std::uint64_t d, std::int32_t k, bool negativ, int breite) {
  const int s = std::clamp(breite - 8, 2, kFolgenLaenge);
  const int erste = d >= kZehnHoch18 ? 0 : 1;  // the lead when it is 1, else position 1
  if (erste + s <= kFolgenLaenge) d = Aufgerundet(d, erste + s);
  Ziffernfolge f;
  FuelleZiffernfolge(f, d);
  const int fuehrend = f.z[0] == 1 ? 0 : 1;  // a carry may have made the lead the first digit
  const std::int32_t exponent = k + (f.z[0] == 1 ? 1 : 0);

  std::string text = Leerzeile(s + 8, breite);
  char* p = Anfang(text, s + 8);
  *p++ = negativ ? '-' : ' ';
  p = Ziffern(p, f, fuehrend, fuehrend);
  *p++ = '.';
  p = Ziffern(p, f, fuehrend + 1, fuehrend + s - 1);
  *p++ = 'E';
  *p++ = exponent < 0 ? '-' : '+';
  std::int32_t betrag = exponent < 0 ? -exponent : exponent;
  for (int i = 3; i >= 0; --i) {
    p[i] = static_cast<char>('0' + betrag % 10);
    betrag /= 10;
  }
  return text;
}

std::string Festkomma(std::uint64_t d, std::int32_t k, bool negativ, int breite, int nk) {
  const int n = k + 1 + nk;  // position of the last decimal shown
  if (n < kFolgenLaenge) d = Aufgerundet(d, n + 1);
  Ziffernfolge f;
  FuelleZiffernfolge(f, d);
  if (n > kFolgenLaenge) std::memset(f.z + kFolgenLaenge + 1, 0, static_cast<std::size_t>(n - kFolgenLaenge));

  const int lead = f.z[0];  // shown only when it is 1
  const int ganzeStellen = lead + k + 1;
  const int laenge = (negativ ? 1 : 0) + ganzeStellen + (nk > 0 ? 1 + nk : 0);
  std::string text = Leerzeile(laenge, breite);
  char* p = Anfang(text, laenge);
  if (negativ) *p++ = '-';
  p = Ziffern(p, f, 1 - lead, k + 1);
  if (nk > 0) {
    *p++ = '.';
    Ziffern(p, f, k + 2, n);
  }
  return text;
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
  // For m >= 10 the loop of the rule takes j = floor(e × 19728 / 65536) with e the power-of-two exponent
  // of m', and stops at j = 0, that is at e <= 3 or m' < 16. 19728 / 65536 lies just below log10(2),
  // so 10^j never exceeds m' and the loop ends with 1 <= m' < 16.
  while (mStrich >= 16) {
    const int j = (Zweierexponent(mStrich) * 19728) >> 16;
    k += j;
    // A step by at most 10^31 is the whole of ZehnerPotenz, and it cannot fail for a finite m'.
    mStrich = j < 32 ? Zehnerpotenzen::EinSchritt(mStrich, -j) : ZehnerPotenz(mStrich, -j);
  }

  const std::uint64_t d = GanzeZahl(mStrich);
  if (k > kFestkommaBisExponent) return Exponentenform(d, k, negativ, b);
  return Festkomma(d, k, negativ, b, nk);
}
