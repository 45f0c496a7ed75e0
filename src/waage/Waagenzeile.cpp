#include "waage/Waagenzeile.h"

namespace {

constexpr char kStx = '\x02';
constexpr char kEtx = '\x03';

bool Ziffer(char c) { return c >= '0' && c <= '9'; }
bool Leer(char c) { return c == ' ' || c == '\t'; }
bool Steuerzeichen(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }

// Letters of a unit: ASCII letters and the bytes of UTF-8 characters ("µg").
bool Einheitszeichen(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

bool Zeilenende(char c) { return c == '\r' || c == '\n'; }

// A line end of another convention than the one the link splits at stays at either edge of a line.
std::string_view OhneRand(std::string_view text) {
  while (!text.empty() && (Zeilenende(text.back()) || Leer(text.back()))) text.remove_suffix(1);
  while (!text.empty() && Zeilenende(text.front())) text.remove_prefix(1);
  if (!text.empty() && text.back() == kEtx) text.remove_suffix(1);
  if (!text.empty() && text.front() == kStx) text.remove_prefix(1);
  return text;
}

Waagenanzeige Nur(Zeilenart art) { return Waagenanzeige{art, {}, {}}; }

}  // namespace

Waagenanzeige WaagenzeileLesen(std::string_view zeile, const std::vector<std::string>& unruheMarken) {
  if (zeile.size() > kMaxZeilenlaenge) return Nur(Zeilenart::zuLang);
  const std::string_view text = OhneRand(zeile);
  for (char c : text)
    if (Steuerzeichen(c) && c != '\t') return Nur(Zeilenart::unlesbar);
  if (text.find_first_not_of(" \t") == std::string_view::npos) return Nur(Zeilenart::leer);
  for (const std::string& marke : unruheMarken)
    if (!marke.empty() && text.find(marke) != std::string_view::npos) return Nur(Zeilenart::unruhig);

  std::size_t i = 0;
  while (i < text.size() && !Ziffer(text[i])) ++i;
  if (i == text.size()) return Nur(Zeilenart::unlesbar);

  Waagenanzeige anzeige{Zeilenart::wert, {}, {}};
  std::size_t vorher = i;
  while (vorher > 0 && Leer(text[vorher - 1])) --vorher;
  if (vorher > 0 && text[vorher - 1] == '-') anzeige.zahl = "-";
  // Digits are the number alone: "#12 1070.10 g" is a sequence number before the weight, not 12.

  while (i < text.size() && Ziffer(text[i])) anzeige.zahl += text[i++];
  if (i + 1 < text.size() && (text[i] == '.' || text[i] == ',') && Ziffer(text[i + 1])) {
    anzeige.zahl += '.';
    ++i;
    while (i < text.size() && Ziffer(text[i])) anzeige.zahl += text[i++];
  }
  // What follows the number must be a blank, a unit or the end: "12.3.4" or "12,3," is broken.
  if (i < text.size() && !Leer(text[i]) && !Einheitszeichen(text[i])) return Nur(Zeilenart::unlesbar);

  while (i < text.size() && Leer(text[i])) ++i;
  while (i < text.size() && Einheitszeichen(text[i])) anzeige.einheit += text[i++];
  while (i < text.size() && Leer(text[i])) ++i;
  // Anything after the unit is a second number or a word: "1 060.05 g" (a blank between thousands)
  // or "1070.02 12 g" would otherwise be read as a wrong weight.
  if (i < text.size()) return Nur(Zeilenart::unlesbar);
  return anzeige;
}
