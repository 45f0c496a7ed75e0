#include "messreihe-auswerten/Ausgabe.h"

namespace {

// Quotes, backslashes and control characters are escaped; every other byte, UTF-8 included, passes.
void JsonText(std::string& aus, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  aus += '"';
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        aus += "\\\"";
        break;
      case '\\':
        aus += "\\\\";
        break;
      case '\n':
        aus += "\\n";
        break;
      case '\r':
        aus += "\\r";
        break;
      case '\t':
        aus += "\\t";
        break;
      default:
        if (b < 0x20) {
          aus += "\\u00";
          aus += kHex[b >> 4];
          aus += kHex[b & 0xF];
        } else {
          aus += c;
        }
    }
  }
  aus += '"';
}

void Feld(std::string& aus, std::string_view name, const std::optional<std::string>& text) {
  aus += "  ";
  JsonText(aus, name);
  aus += ": ";
  if (text) {
    JsonText(aus, *text);
  } else {
    aus += "null";
  }
  aus += ",\n";
}

std::string_view Name(Sichtbarkeit s) {
  switch (s) {
    case Sichtbarkeit::zeigen:
      return "zeigen";
    case Sichtbarkeit::verbergen:
      return "verbergen";
    case Sichtbarkeit::unveraendert:
      break;
  }
  return "unveraendert";
}

}  // namespace

std::string JsonAusgabe(const Auswertung& a, const std::vector<std::string>& zeilen) {
  std::string aus = "{\n";
  aus.reserve(zeilen.size() * 40 + 1024);
  Feld(aus, "textZahlWaeg", a.textZahlWaeg);
  Feld(aus, "textMinAnz", a.textMinAnz);
  Feld(aus, "textMaxAnz", a.textMaxAnz);
  Feld(aus, "textMittelwert", a.textMittelwert);
  Feld(aus, "textAbwMittelw", a.textAbwMittelw);
  Feld(aus, "textMathAbw", a.textMathAbw);
  Feld(aus, "textStandardAbw", a.textStandardAbw);
  Feld(aus, "textStandardAbwProz", a.textStandardAbwProz);
  Feld(aus, "zeigeErgebnisse", std::string(Name(a.zeigeErgebnisse)));
  Feld(aus, "zeigeWertLoe", std::string(Name(a.zeigeWertLoe)));
  Feld(aus, "zeigeStandardAbw", std::string(Name(a.zeigeStandardAbw)));
  Feld(aus, "fehler", a.fehler ? std::optional(Meldung(*a.fehler)) : std::nullopt);
  aus += "  \"zeilen\": [";
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    aus += i == 0 ? "\n    " : ",\n    ";
    JsonText(aus, zeilen[i]);
  }
  aus += zeilen.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return aus;
}
