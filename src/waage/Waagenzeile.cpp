#include "waage/Waagenzeile.h"

#include "waage/Zeilenteile.h"

namespace {

// A marker that is followed by a blank, a sign or a digit, or ends the text: "N" is not the start of
// "NET", nor "G" of a word.
bool Wortanfang(std::string_view text, std::string_view wort) {
  if (!text.starts_with(wort)) return false;
  if (text.size() == wort.size()) return true;
  const char danach = text[wort.size()];
  return Leer(danach) || Ziffer(danach) || danach == '+' || danach == '-';
}

// Moves past a known marker of a stable gross or net weighing before the number.
void MarkeUeberspringen(std::string_view& text) {
  for (const std::string_view marke : {"ST,GS,", "ST,NT,"})
    if (text.starts_with(marke)) {
      text.remove_prefix(marke.size());
      return;
    }
  // "S S" with any blanks between (some send tabs)
  if (text.size() > 2 && text[0] == 'S' && Leer(text[1])) {
    std::string_view rest = text.substr(1);
    BlankUeberspringen(rest);
    if (Wortanfang(rest, "S")) {
      text = rest.substr(1);
      return;
    }
  }
  for (const std::string_view marke : {"NET", "N", "G"})
    if (Wortanfang(text, marke)) {
      text.remove_prefix(marke.size());
      return;
    }
}

}  // namespace

Waagenanzeige WaagenzeileLesen(std::string_view zeile, const std::vector<std::string>& unruheMarken) {
  if (zeile.size() > kMaxZeilenlaenge) return Nur(Zeilenart::zuLang);
  std::string_view text = OhneRand(zeile);
  if (MitSteuerzeichen(text)) return Nur(Zeilenart::unlesbar);
  if (Getrimmt(text).empty()) return Nur(Zeilenart::leer);
  for (const std::string& marke : unruheMarken)
    if (!marke.empty() && text.find(marke) != std::string_view::npos) return Nur(Zeilenart::unruhig);

  BlankUeberspringen(text);
  MarkeUeberspringen(text);
  BlankUeberspringen(text);
  const std::optional<std::string> zahl = ZahlLesen(text);
  // Digits are the number alone: "#12 1070.10 g" is a sequence number before the weight, not 12.
  if (!zahl) return Nur(Zeilenart::unlesbar);
  // What follows the number must be a blank, a unit or the end: "12.3.4" or "12,3," is broken.
  if (!text.empty() && !Leer(text.front()) && !Einheitszeichen(text.front())) return Nur(Zeilenart::unlesbar);
  BlankUeberspringen(text);
  std::string einheit = EinheitLesen(text);
  BlankUeberspringen(text);
  // After the unit only a marker of gross or net: anything else is a second number or a word, and
  // "1 060.05 g" (a blank between thousands) or "1070.02 12 g" would otherwise be a wrong weight.
  if (!einheit.empty() && (text == "N" || text == "G" || text == "NET")) text = {};
  if (!text.empty()) return Nur(Zeilenart::unlesbar);
  return Wert(*zahl, std::move(einheit));
}

std::string Ablehnungsgrund(const Waagenanzeige& anzeige) {
  switch (anzeige.art) {
    case Zeilenart::unruhig:
      return "Waage nicht im Stillstand";
    case Zeilenart::ueberlast:
      return "Überlast";
    case Zeilenart::unterlast:
      return "Unterlast";
    case Zeilenart::beschaeftigt:
      return "Waage beschäftigt";
    case Zeilenart::fehler:
      return "Fehler der Waage: " + anzeige.code;
    case Zeilenart::tara:
      return "Tara-Wert, kein Messwert";
    case Zeilenart::ohneWert:
      return "Zeile ohne Messwert";
    case Zeilenart::unlesbar:
      return "Unlesbare Zeile";
    case Zeilenart::wert:
    case Zeilenart::zuLang:  // said by the link as it cuts the line off
    case Zeilenart::leer:
    case Zeilenart::ignorieren:
      break;
  }
  return {};
}
