#include "pruefung/Einstellungstext.h"

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "dateien/Zitat.h"

std::string Angabe(std::string_view text) { return "„" + Zitat(text, 60) + "“"; }

std::optional<Dezimalzahl> PositiveZahl(std::string_view text, const std::string& was,
                                        std::vector<std::string>& fehler) {
  if (OhneRandblanks(text).empty()) {
    fehler.push_back(was + " fehlt.");
    return std::nullopt;
  }
  try {
    const std::optional<Dezimalzahl> zahl = Dezimalzahl::AusText(text);
    if (!zahl) {
      fehler.push_back(was + " " + Angabe(OhneRandblanks(text)) + " ist keine Zahl.");
    } else if (*zahl <= Dezimalzahl()) {
      fehler.push_back(was + " " + Angabe(OhneRandblanks(text)) + " ist nicht größer als 0.");
    } else {
      return zahl;
    }
  } catch (const EDezimalUeberlauf&) {
    fehler.push_back(was + " " + Angabe(OhneRandblanks(text)) +
                     " hat zu viele Stellen für eine exakte Prüfung.");
  }
  return std::nullopt;
}
