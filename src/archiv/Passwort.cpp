#include "archiv/Passwort.h"

#include <utility>
#include <vector>

namespace {

using Stelle = std::pair<std::size_t, std::size_t>;  // where a password stands: first byte, length

bool IstUri(std::string_view t) { return t.starts_with("postgresql://") || t.starts_with("postgres://"); }

// A URI's key with its %XX escapes undone ("pass%77ord" is "password" to libpq).
std::string Entschluesselt(std::string_view text) {
  std::string klar;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto hex = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      klar += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      klar += text[i];
    }
  }
  return klar;
}

std::vector<Stelle> UriStellen(std::string_view t) {
  std::vector<Stelle> stellen;
  const std::size_t anfang = t.find("://") + 3;
  const std::size_t ende = std::min(t.find_first_of("/?", anfang), t.size());
  const std::string_view autoritaet = t.substr(anfang, ende - anfang);
  if (const std::size_t at = autoritaet.rfind('@'); at != std::string_view::npos)
    if (const std::size_t doppelpunkt = autoritaet.find(':'); doppelpunkt < at)
      stellen.emplace_back(anfang + doppelpunkt + 1, at - doppelpunkt - 1);
  for (std::size_t pos = t.find('?', anfang); pos != std::string_view::npos && pos < t.size();) {
    const std::size_t schluessel = pos + 1;
    const std::size_t naechster = std::min(t.find('&', schluessel), t.size());
    const std::size_t gleich = t.find('=', schluessel);
    if (gleich < naechster && Entschluesselt(t.substr(schluessel, gleich - schluessel)) == "password")
      stellen.emplace_back(gleich + 1, naechster - gleich - 1);
    pos = naechster < t.size() ? naechster : std::string_view::npos;
  }
  return stellen;
}

// "schluessel = wert" pairs; a value in single quotes may hold blanks and \' and \\.
std::vector<Stelle> SchluesselStellen(std::string_view t) {
  std::vector<Stelle> stellen;
  const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  std::size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && leer(t[i])) ++i;
    const std::size_t schluessel = i;
    while (i < t.size() && t[i] != '=' && !leer(t[i])) ++i;
    const std::string_view name = t.substr(schluessel, i - schluessel);
    while (i < t.size() && leer(t[i])) ++i;
    if (i >= t.size() || t[i] != '=') {
      if (i == schluessel) ++i;
      continue;
    }
    ++i;
    while (i < t.size() && leer(t[i])) ++i;
    const std::size_t wert = i;
    if (i < t.size() && t[i] == '\'') {
      for (++i; i < t.size() && t[i] != '\''; ++i)
        if (t[i] == '\\' && i + 1 < t.size()) ++i;
      if (i < t.size()) ++i;
    } else {
      while (i < t.size() && !leer(t[i])) {
        if (t[i] == '\\' && i + 1 < t.size()) ++i;
        ++i;
      }
    }
    if (name == "password" && i > wert && t.substr(wert, i - wert) != "''") stellen.emplace_back(wert, i - wert);
  }
  return stellen;
}

std::vector<Stelle> Stellen(std::string_view t) { return IstUri(t) ? UriStellen(t) : SchluesselStellen(t); }

}  // namespace

bool HaeltPasswort(std::string_view verbindung) {
  for (const auto& [anfang, laenge] : Stellen(verbindung))
    if (laenge > 0) return true;
  return false;
}

std::string PasswortVerdeckt(std::string_view verbindung) {
  std::string text;
  std::size_t bis = 0;
  for (const auto& [anfang, laenge] : Stellen(verbindung)) {
    text.append(verbindung.substr(bis, anfang - bis));
    text += "***";
    bis = anfang + laenge;
  }
  text.append(verbindung.substr(bis));
  return text;
}

std::string PasswortAbgelehnt(std::string_view herkunft) {
  return std::string(herkunft) +
         " enthält ein Passwort; sie wird nicht verwendet. Das Passwort gehört nicht in die Angabe des Archivs, "
         "sondern in ~/.pgpass oder die Umgebungsvariable PGPASSWORD.";
}
