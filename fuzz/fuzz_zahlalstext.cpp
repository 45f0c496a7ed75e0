// The fixed-width format on every double and every 80-bit pattern (NaNs, infinities, subnormals and
// the encodings the x87 unit refuses included), with widths -5..300 and 0..300 decimals.
// Checked: no crash, no exception, and the shape of the text:
//  - at most 255 characters, at least min(Breite, 255), blanks in front only to reach Breite;
//  - after its blanks a text starts with "-" exactly when the sign bit is set (finite values and
//    infinities); a NaN, and any pattern the x87 unit does not take as a number, gives "Nan";
//  - fixed point: integer digits without leading zero, "." and exactly min(Nachkommastellen, 216)
//    decimals, at most 19 significant digits before the appended zeros, and a digit count that
//    fits the magnitude;
//  - exponent form: "-" or one blank, d.ddd with s = Breite - 8 digits (2..18), "E", sign and four
//    exponent digits, s + 8 characters, and a mantissa and exponent that fit the magnitude.
//
// Input: byte 0 chooses double (even) or extended (odd); then the 8 or 10 bytes of the pattern,
// two bytes for Breite and two for Nachkommastellen. Missing bytes count as 0.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

namespace {

struct Fall {
  std::uint8_t muster[10] = {};
  bool erweitert = false;
  Extended wert = 0;
  std::int32_t breite = 0;
  std::int32_t nachkommastellen = 0;
};

[[noreturn]] void Befund(const char* was, const Fall& f, const std::string& text) {
  std::fprintf(stderr, "finding: %s\n  pattern (%s):", was, f.erweitert ? "extended" : "double");
  for (int i = f.erweitert ? 9 : 7; i >= 0; --i) std::fprintf(stderr, " %02x", f.muster[i]);
  std::fprintf(stderr, "\n  Breite %d, Nachkommastellen %d\n  text [%s] (%zu characters)\n", f.breite,
               f.nachkommastellen, text.c_str(), text.size());
  std::abort();
}

std::uint16_t Zwei(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

Fall LiesFall(const std::uint8_t* daten, std::size_t groesse) {
  std::uint8_t puffer[15] = {};
  std::memcpy(puffer, daten, std::min(groesse, sizeof puffer));
  Fall f;
  f.erweitert = (puffer[0] & 1) != 0;
  const int laenge = f.erweitert ? 10 : 8;
  std::memcpy(f.muster, puffer + 1, static_cast<std::size_t>(laenge));
  if (f.erweitert) {
    long double x;
    std::memset(&x, 0, sizeof x);
    std::memcpy(&x, f.muster, 10);
    f.wert = x;
  } else {
    double d;
    std::memcpy(&d, f.muster, sizeof d);
    f.wert = d;
  }
  f.breite = -5 + Zwei(puffer + 1 + laenge) % 306;
  f.nachkommastellen = Zwei(puffer + 3 + laenge) % 301;
  return f;
}

// Sign, exponent field and the integer bit, read from the pattern itself. The x87 unit takes as
// numbers only patterns whose integer bit matches the exponent field (pseudo-denormals, exponent 0
// with the integer bit set, it still reads); unnormals, pseudo-infinities and pseudo-NaNs it
// treats as not-a-number.
struct Bitbild {
  bool negativ;
  bool keineZahl;  // NaN, or a pattern the unit refuses
  bool unendlich;
};

Bitbild Klassifiziere(const Fall& f) {
  if (!f.erweitert) {
    std::uint64_t u;
    std::memcpy(&u, f.muster, sizeof u);
    const auto exponent = static_cast<unsigned>(u >> 52 & 0x7FF);
    const std::uint64_t bruch = u & ((std::uint64_t{1} << 52) - 1);
    return {(u >> 63) != 0, exponent == 0x7FF && bruch != 0, exponent == 0x7FF && bruch == 0};
  }
  std::uint64_t signifikand;
  std::memcpy(&signifikand, f.muster, sizeof signifikand);
  const auto oben = static_cast<unsigned>(f.muster[8] | f.muster[9] << 8);
  const unsigned exponent = oben & 0x7FFF;
  const bool ganzBit = (signifikand >> 63) != 0;
  const std::uint64_t bruch = signifikand & ~(std::uint64_t{1} << 63);
  const bool abgelehnt = exponent != 0 && !ganzBit;
  return {(oben & 0x8000) != 0, abgelehnt || (exponent == 0x7FFF && bruch != 0),
          !abgelehnt && exponent == 0x7FFF && bruch == 0};
}

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

bool NurZiffern(std::string_view s) { return std::all_of(s.begin(), s.end(), IstZiffer); }

Extended ZehnHoch(int n) { return std::pow(10.0L, static_cast<Extended>(n)); }

void PruefeFestkomma(const Fall& f, std::string_view kern, Extended betrag, int nk, const std::string& text) {
  const auto punkt = kern.find('.');
  const std::string_view ganz = kern.substr(0, punkt);
  const std::string_view bruch =
      punkt == std::string_view::npos ? std::string_view{} : kern.substr(punkt + 1);
  if (ganz.empty() || !NurZiffern(ganz) || !NurZiffern(bruch)) Befund("not a fixed-point number", f, text);
  if ((punkt != std::string_view::npos) != (nk > 0) || static_cast<int>(bruch.size()) != nk) {
    Befund("wrong number of decimals", f, text);
  }
  if (ganz.size() > 1 && ganz[0] == '0') Befund("leading zero", f, text);

  // At most 19 significant digits (the lead and positions 1 to 18); below 1 the digit string
  // covers the units and 17 decimals. Everything after that is appended zeros.
  const std::string ziffern = std::string(ganz) + std::string(bruch);
  const std::size_t gueltig = ganz == "0" ? 18 : 19;
  if (ziffern.size() > gueltig && ziffern.find_first_not_of('0', gueltig) != std::string::npos) {
    Befund("nonzero digit after the digit string", f, text);
  }

  // The integer digits fit the magnitude, up to the rounding to the decimals shown and a few
  // units of the 18th significant digit.
  const Extended spiel = ZehnHoch(-nk) / 2;
  if (ganz == "0") {
    if (betrag >= 1) Befund("integer part 0 for a magnitude of 1 or more", f, text);
    return;
  }
  const int c = static_cast<int>(ganz.size());
  if (betrag + spiel < ZehnHoch(c - 1) * (1 - 1e-16L)) Befund("too many integer digits", f, text);
  if (betrag >= ZehnHoch(c) * (1 + 1e-16L)) Befund("too few integer digits", f, text);
  if (c > 37 || betrag >= 1.6e36L * (1 + 1e-16L)) Befund("fixed point beyond 10^36", f, text);
}

void PruefeExponentenform(const Fall& f, std::string_view koerper, Extended betrag, bool negativ, int b,
                          const std::string& text) {
  const int s = std::clamp(b - 8, 2, 18);
  if (static_cast<int>(koerper.size()) != s + 8) Befund("exponent form not s + 8 characters", f, text);
  const std::string_view mantisse = koerper.substr(1, static_cast<std::size_t>(s) + 1);
  const std::string_view exponent = koerper.substr(static_cast<std::size_t>(s) + 3);
  if (koerper[0] != (negativ ? '-' : ' ') || !IstZiffer(mantisse[0]) || mantisse[0] == '0' ||
      mantisse[1] != '.' || !NurZiffern(mantisse.substr(2)) || koerper[s + 2] != 'E' ||
      exponent.size() != 5 || exponent[0] != '+' || !NurZiffern(exponent.substr(1))) {
    Befund("not an exponent form", f, text);
  }
  int e = 0;
  for (char c : exponent.substr(1)) e = e * 10 + (c - '0');
  if (e < 36 || e > 4933) Befund("exponent out of range", f, text);
  if (betrag < 1e36L * (1 - 1e-16L)) Befund("exponent form below 10^36", f, text);

  // The shown mantissa lies within half a unit of its last digit, and a little more, of the value.
  Extended gezeigt = mantisse[0] - '0';
  for (char c : mantisse.substr(2)) gezeigt = gezeigt * 10 + (c - '0');
  gezeigt /= ZehnHoch(s - 1);
  const Extended genau = betrag / ZehnHoch(e - 1) / 10;  // 10^4933 is beyond the extended range
  if (std::fabs(gezeigt - genau) > ZehnHoch(1 - s) * 0.5L + 1e-15L) Befund("mantissa off the value", f, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const Fall f = LiesFall(daten, groesse);
  const std::string text = ZahlAlsText(f.wert, f.breite, f.nachkommastellen);

  const int b = std::min(f.breite, kMaxBreite);
  if (text.size() > 255) Befund("longer than 255 characters", f, text);
  if (b > 0 && static_cast<int>(text.size()) < b) Befund("shorter than Breite", f, text);

  const auto blanks = text.find_first_not_of(' ');
  if (blanks == std::string::npos) Befund("only blanks", f, text);
  const std::string_view kern = std::string_view(text).substr(blanks);

  const Bitbild bild = Klassifiziere(f);
  if (bild.keineZahl) {
    if (kern != "Nan") Befund("not-a-number not shown as Nan", f, text);
    if (static_cast<int>(text.size()) != std::max(3, b)) Befund("padding of Nan", f, text);
    return 0;
  }
  if (bild.unendlich) {
    if (kern != (bild.negativ ? "-Inf" : "+Inf")) Befund("infinity not shown as +Inf or -Inf", f, text);
    if (static_cast<int>(text.size()) != std::max(4, b)) Befund("padding of an infinity", f, text);
    return 0;
  }
  if ((kern[0] == '-') != bild.negativ) Befund("minus sign differs from the sign bit", f, text);

  const Extended betrag = std::fabs(f.wert);
  if (kern.find('E') != std::string_view::npos) {
    // The exponent form carries its own blank for a positive sign.
    const std::string_view koerper = std::string_view(text).substr(bild.negativ ? blanks : blanks - 1);
    if (!bild.negativ && blanks == 0) Befund("exponent form without its sign position", f, text);
    if (static_cast<int>(text.size()) != std::max(static_cast<int>(koerper.size()), b)) {
      Befund("padding of the exponent form", f, text);
    }
    PruefeExponentenform(f, koerper, betrag, bild.negativ, b, text);
    return 0;
  }
  if (static_cast<int>(text.size()) != std::max(static_cast<int>(kern.size()), b)) Befund("padding", f, text);
  const int nk = std::clamp(f.nachkommastellen, 0, kMaxNachkommastellen);
  PruefeFestkomma(f, bild.negativ ? kern.substr(1) : kern, betrag, nk, text);
  return 0;
}
