/*
 * Replaces a file's contents whole; if any step fails, the previous file stays.
 */
#include "dateien/AtomareDatei.h"

std::optional<Speicherfehler> AtomarSpeichern(const std::string& ziel, std::string_view inhalt) {
  AtomareDatei datei(ziel);
  if (auto fehler = datei.Oeffnen()) return fehler;
  if (auto fehler = datei.Schreiben(inhalt)) return fehler;
  return datei.Uebernehmen();
}
