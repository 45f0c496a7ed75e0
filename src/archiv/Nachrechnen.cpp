#include "archiv/Nachrechnen.h"

#include <variant>

#include "archiv/Archivdatum.h"

std::vector<std::string> AbweichendeFelder(const Archivsatz& g, const std::string& tag) {
  const auto zeit = SekundenSeit1970(g.geaendert);
  auto gemacht = ArchivsatzAus(g.inhalt, g.dateiname, static_cast<std::time_t>(zeit.value_or(0)));
  if (!std::holds_alternative<Archivsatz>(gemacht)) return {"Inhalt"};
  const Archivsatz& n = std::get<Archivsatz>(gemacht);
  std::vector<std::string> felder;
  const auto vergleichen = [&felder](bool gleich, const char* name) {
    if (!gleich) felder.emplace_back(name);
  };
  vergleichen(n.art == g.art, "Art");
  vergleichen(n.sha256 == g.sha256, "SHA-256");
  vergleichen(n.pruefling == g.pruefling, "Prüfling");
  vergleichen(n.seriennummer == g.seriennummer, "Seriennummer");
  vergleichen(n.ort == g.ort, "Ort");
  vergleichen(n.pruefer == g.pruefer, "Prüfer");
  // A report has no time of change of its own: the one it was given is kept in its local form; the
  // same instant in another zone's form is the same record.
  vergleichen(zeit && SekundenSeit1970(n.geaendert) == zeit, "geändert");
  vergleichen(n.geaendertUtc == g.geaendertUtc && tag == g.geaendert.substr(0, 10), "geändert (UTC, Tag)");
  vergleichen(n.klasse == g.klasse && n.eichwert == g.eichwert && n.pruefart == g.pruefart, "Klasse");
  vergleichen(n.ergebnis == g.ergebnis, "Ergebnis");
  vergleichen(n.punkte == g.punkte, "Kennzahlen");
  return felder;
}
