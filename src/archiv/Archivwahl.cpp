#include "archiv/Archivwahl.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "archiv/Passwort.h"
#include "archiv/PostgresVerbindung.h"
#include "dateien/AtomareDatei.h"

namespace {

// The choice of the archive, beside the window's settings.
std::string Wahldatei() {
  const std::string ordner = Konfigurationsordner();
  return ordner.empty() ? std::string() : ordner + "/archiv";
}

bool IstPostgres(std::string_view wahl) {
  return wahl.starts_with("postgresql://") || wahl.starts_with("postgres://") || wahl.find('=') != std::string_view::npos;
}

std::string_view OhneRand(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

}  // namespace

std::string Standardarchiv() { return Datenordner() + "/archiv.sqlite"; }
std::string Warteschlangenordner() { return Datenordner() + "/warteschlange"; }

Archivort ArchivortAus(std::string_view wahl) {
  wahl = OhneRand(wahl);
  if (wahl.empty()) return {Archivort::Art::sqlite, Standardarchiv()};
  if (IstPostgres(wahl)) return {Archivort::Art::postgresql, std::string(wahl)};
  return {Archivort::Art::sqlite, std::string(wahl)};
}

std::string GespeicherteWahl() {
  const std::string datei = Wahldatei();
  if (datei.empty()) return {};
  std::ifstream ein(datei, std::ios::binary);
  std::ostringstream text;
  text << ein.rdbuf();
  return std::string(OhneRand(text.str()));
}

namespace {

// A choice with a password is never used, and what it holds is never shown.
Archivort Geprueft(std::string_view wahl, std::string_view herkunft) {
  Archivort ort = ArchivortAus(wahl);
  if (ort.art == Archivort::Art::postgresql && HaeltPasswort(ort.ziel)) ort.abgelehnt = PasswortAbgelehnt(herkunft);
  return ort;
}

}  // namespace

Archivort GewaehlterArchivort() {
  if (const char* wert = std::getenv(kArchivVariable); wert && !OhneRand(wert).empty())
    return Geprueft(wert, std::string("Die Umgebungsvariable ") + kArchivVariable);
  return Geprueft(GespeicherteWahl(), "Die gespeicherte Wahl des Archivs (" + Wahldatei() + ")");
}

std::optional<Archivfehler> WahlSpeichern(std::string_view wahl) {
  wahl = OhneRand(wahl);
  if (wahl.find('\n') != std::string_view::npos) return Archivfehler{"Die Angabe darf nur eine Zeile sein."};
  if (IstPostgres(wahl))
    if (auto grund = PostgresWahlPruefen(wahl)) return Archivfehler{*grund};
  const std::string datei = Wahldatei();
  if (datei.empty()) return Archivfehler{"Es gibt keinen Ordner für die Einstellungen (HOME ist nicht gesetzt)."};
  std::error_code fehler;
  std::filesystem::create_directories(std::filesystem::path(datei).parent_path(), fehler);
  if (auto f = AtomarSpeichern(datei, std::string(wahl) + "\n"))
    return Archivfehler{"Die Wahl des Archivs ist nicht gespeichert: " + f->grund};
  return std::nullopt;
}
