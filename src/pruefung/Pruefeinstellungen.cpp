#include "pruefung/Pruefeinstellungen.h"

namespace K = Pruefschluessel;

std::string_view PruefartText(Pruefart art) {
  return art == Pruefart::erst ? "Ersteichung" : "in Betrieb (Verkehrsfehlergrenzen)";
}

std::string_view PruefartWort(Pruefart art) { return art == Pruefart::erst ? "erst" : "betrieb"; }

std::optional<Pruefart> PruefartAusWort(std::string_view wort) {
  if (wort == "erst") return Pruefart::erst;
  if (wort == "betrieb") return Pruefart::betrieb;
  return std::nullopt;
}

std::optional<Pruefeinstellungen> PruefeinstellungenAusKopf(const Reihendatei& datei) {
  const auto klasse = datei.Feld(K::klasse);
  if (!klasse || klasse->empty()) return std::nullopt;
  Pruefeinstellungen e;
  e.klasse = std::string(*klasse);
  e.eichwert = std::string(datei.Feld(K::eichwert).value_or(""));
  e.pruefart = PruefartAusWort(datei.Feld(K::pruefart).value_or("")).value_or(Pruefart::erst);
  e.mindestzahl = std::string(datei.Feld(K::mindestzahl).value_or(""));
  e.unsicherheit = UnsicherheitAusKopf(datei);
  return e;
}

void PruefeinstellungenInKopf(const Pruefeinstellungen& e, Reihendatei& datei) {
  if (!e.Gesetzt()) return;
  datei.Setzen(K::klasse, e.klasse);
  datei.Setzen(K::eichwert, e.eichwert);
  datei.Setzen(K::pruefart, std::string(PruefartWort(e.pruefart)));
  datei.Setzen(K::mindestzahl, e.mindestzahl);
  // Only what is set, or was set before: a file under simple acceptance stays as it always was.
  const Unsicherheitseinstellungen vorher = UnsicherheitAusKopf(datei);
  for (const auto& [schluessel, wert] : GesetzteUnsicherheitsFelder(vorher)) datei.Setzen(schluessel, "");
  for (const auto& [schluessel, wert] : GesetzteUnsicherheitsFelder(e.unsicherheit)) datei.Setzen(schluessel, wert);
}
