#include "dateien/Benutzerordner.h"

#include <cstdlib>

namespace {

std::string Paketordner(const char* variable, const char* unterHome) {
  const std::string basis = Basisordner(variable, unterHome);
  return basis.empty() ? std::string() : basis + "/" + kPaketname;
}

std::string Darin(const std::string& ordner, const char* name) {
  return ordner.empty() ? std::string() : ordner + "/" + name;
}

}  // namespace

std::string Basisordner(const char* variable, const char* unterHome) {
  if (const char* wert = std::getenv(variable); wert && *wert == '/') return wert;
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  return std::string(home) + "/" + unterHome;
}

std::string Konfigurationsordner() { return Paketordner("XDG_CONFIG_HOME", ".config"); }
std::string Datenordner() { return Paketordner("XDG_DATA_HOME", ".local/share"); }
std::string Einstellungsdatei() { return Darin(Konfigurationsordner(), "Dynamisch.conf"); }
std::string Sicherungsordnerpfad() { return Darin(Datenordner(), "Sicherung"); }
