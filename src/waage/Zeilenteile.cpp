#include "waage/Zeilenteile.h"

namespace {

bool Zeilenende(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::string_view OhneRand(std::string_view text) {
  while (!text.empty() && (Zeilenende(text.back()) || Leer(text.back()))) text.remove_suffix(1);
  while (!text.empty() && Zeilenende(text.front())) text.remove_prefix(1);
  if (!text.empty() && text.back() == kEtx) text.remove_suffix(1);
  if (!text.empty() && text.front() == kStx) text.remove_prefix(1);
  return text;
}

bool MitSteuerzeichen(std::string_view text) {
  for (const char c : text)
    if ((static_cast<unsigned char>(c) < 0x20 || c == '\x7f') && c != '\t') return true;
  return false;
}

void BlankUeberspringen(std::string_view& text) {
  while (!text.empty() && Leer(text.front())) text.remove_prefix(1);
}

std::string_view Getrimmt(std::string_view text) {
  BlankUeberspringen(text);
  while (!text.empty() && Leer(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::string> ZahlLesen(std::string_view& text, char dezimal1, char dezimal2) {
  std::string_view rest = text;
  std::string zahl;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    if (rest.front() == '-') zahl = "-";
    rest.remove_prefix(1);
    BlankUeberspringen(rest);
  }
  if (rest.empty() || !Ziffer(rest.front())) return std::nullopt;
  while (!rest.empty() && Ziffer(rest.front())) {
    zahl += rest.front();
    rest.remove_prefix(1);
  }
  if (rest.size() >= 2 && (rest[0] == dezimal1 || rest[0] == dezimal2) && Ziffer(rest[1])) {
    zahl += '.';
    rest.remove_prefix(1);
    while (!rest.empty() && Ziffer(rest.front())) {
      zahl += rest.front();
      rest.remove_prefix(1);
    }
  }
  text = rest;
  return zahl;
}

std::string EinheitLesen(std::string_view& text) {
  std::string einheit;
  while (!text.empty() && Einheitszeichen(text.front())) {
    einheit += text.front();
    text.remove_prefix(1);
  }
  return einheit;
}

Waagenanzeige WertMitEinheit(std::string_view text, char dezimal1, char dezimal2) {
  const std::optional<std::string> zahl = ZahlLesen(text, dezimal1, dezimal2);
  if (!zahl || (!text.empty() && !Leer(text.front()))) return Nur(Zeilenart::unlesbar);
  BlankUeberspringen(text);
  std::string einheit = EinheitLesen(text);
  if (!Getrimmt(text).empty()) return Nur(Zeilenart::unlesbar);
  return Wert(*zahl, std::move(einheit));
}
