#include "messreihe-auswerten/Ausgabe.h"

namespace {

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

void JsonAusgabe(Ausgabestrom& strom, const Auswertung& a, std::size_t anzahl, const Zeilenquelle& zeile,
                 const std::string& pruefung) {
  std::string& aus = strom.Text();
  aus += "{\n";
  Feld(aus, "textZahlWaeg", a.textZahlWaeg);
  Feld(aus, "textMinAnz", a.textMinAnz);
  Feld(aus, "textMaxAnz", a.textMaxAnz);
  Feld(aus, "textMittelwert", a.textMittelwert);
  Feld(aus, "textAbwMittelw", a.textAbwMittelw);
  Feld(aus, "textMathAbw", a.textMathAbw);
  Feld(aus, "textStandardAbw", a.textStandardAbw);
  Feld(aus, "textStandardAbwProz", a.textStandardAbwProz);
  Feld(aus, "textStandardAbwProzLast", a.textStandardAbwProzLast);
  Feld(aus, "zeigeErgebnisse", std::string(Name(a.zeigeErgebnisse)));
  Feld(aus, "zeigeWertLoe", std::string(Name(a.zeigeWertLoe)));
  Feld(aus, "zeigeStandardAbw", std::string(Name(a.zeigeStandardAbw)));
  Feld(aus, "fehler", a.fehler ? std::optional(Meldung(*a.fehler)) : std::nullopt);
  aus += pruefung;
  aus += "  \"zeilen\": [";
  std::string puffer;
  for (std::size_t i = 0; i < anzahl; ++i) {
    aus += i == 0 ? "\n    " : ",\n    ";
    JsonText(aus, zeile(i, puffer));
    if (!strom.Weiter()) return;
  }
  aus += anzahl == 0 ? "]\n}\n" : "\n  ]\n}\n";
}

std::string JsonAusgabe(const Auswertung& a, const std::vector<std::string>& zeilen,
                        const std::string& pruefung) {
  Ausgabestrom aus;
  JsonAusgabe(
      aus, a, zeilen.size(), [&zeilen](std::size_t i, std::string&) -> std::string_view { return zeilen[i]; },
      pruefung);
  return std::move(aus.Text());
}
