#include "messreihe/Pruefkennung.h"

Pruefkennung PruefkennungAusKopf(const Reihendatei& datei) {
  Pruefkennung kennung;
  for (const auto& [schluessel, feld] : PruefkennungFelder())
    if (const auto wert = datei.Feld(schluessel)) kennung.*feld = std::string(*wert);
  return kennung;
}

void PruefkennungInKopf(const Pruefkennung& kennung, Reihendatei& datei) {
  for (const auto& [schluessel, feld] : PruefkennungFelder())
    if (!Nachgetragen(feld) || !(kennung.*feld).empty()) datei.Setzen(schluessel, kennung.*feld);
}
