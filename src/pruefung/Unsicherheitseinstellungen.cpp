#include "pruefung/Unsicherheitseinstellungen.h"

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "pruefung/Einstellungstext.h"

namespace {

std::optional<Pruefmittelart> ArtAusWort(std::string_view wort) {
  if (wort == "gewichtsstuecke") return Pruefmittelart::gewichtsstuecke;
  if (wort == "kontrollwaage") return Pruefmittelart::kontrollwaage;
  if (wort == "statisch") return Pruefmittelart::statisch;
  return std::nullopt;
}

bool Leer(std::string_view text) { return OhneRandblanks(text).empty(); }

}  // namespace

std::vector<std::pair<std::string_view, std::string>> GesetzteUnsicherheitsFelder(const Unsicherheitseinstellungen& e) {
  std::vector<std::pair<std::string_view, std::string>> felder;
  for (const auto& [schluessel, feld] : UnsicherheitsFelder(e))
    if (!feld->empty()) felder.emplace_back(schluessel, *feld);
  return felder;
}

Unsicherheitseinstellungen UnsicherheitAusKopf(const Reihendatei& kopf) {
  Unsicherheitseinstellungen e;
  for (auto [schluessel, feld] : UnsicherheitsFelder(e)) *feld = std::string(kopf.Feld(schluessel).value_or(""));
  return e;
}

std::string_view PruefmittelartText(Pruefmittelart art) {
  switch (art) {
    case Pruefmittelart::gewichtsstuecke:
      return "Gewichtsstücke";
    case Pruefmittelart::kontrollwaage:
      return "Kontrollwaage";
    case Pruefmittelart::statisch:
      return "statisch auf dem Prüfling";
    case Pruefmittelart::keine:
      break;
  }
  return "keine Angabe";
}

std::variant<Unsicherheitsangaben, std::vector<std::string>> UnsicherheitLesen(
    const Unsicherheitseinstellungen& e) {
  Unsicherheitsangaben a;
  std::vector<std::string> fehler;
  if (!Leer(e.regel)) {
    if (const auto regel = RegelAusWort(OhneRandblanks(e.regel)))
      a.regel = *regel;
    else
      fehler.push_back("Die Entscheidungsregel " + Angabe(OhneRandblanks(e.regel)) +
                       " ist unbekannt (einfach, schutzband, vierstufig).");
  }
  const bool mitKlasse = !Leer(e.klasse), mitU = !Leer(e.u);
  if (!Leer(e.pruefmittel)) {
    if (const auto art = ArtAusWort(OhneRandblanks(e.pruefmittel)))
      a.art = *art;
    else
      fehler.push_back("Das Prüfmittel " + Angabe(OhneRandblanks(e.pruefmittel)) +
                       " ist unbekannt (gewichtsstuecke, kontrollwaage, statisch).");
  } else if (mitKlasse || mitU) {
    a.art = Pruefmittelart::gewichtsstuecke;
  }
  a.kennung = std::string(OhneRandblanks(e.kennung));
  if (mitKlasse) {
    a.klasse = GewichtsklasseAus(e.klasse);
    if (!a.klasse)
      fehler.push_back("Die Klasse der Gewichtsstücke " + Angabe(OhneRandblanks(e.klasse)) +
                       " ist unbekannt (E1, E2, F1, F2, M1, M2, M3).");
  }
  if (mitU) a.u = PositiveZahl(e.u, "Die Unsicherheit U des Prüfmittels", fehler);
  if (!Leer(e.k)) {
    if (!mitU)
      fehler.push_back("Der Erweiterungsfaktor k des Prüfmittels gilt nur mit seiner Unsicherheit U.");
    if (const auto k = PositiveZahl(e.k, "Der Erweiterungsfaktor k des Prüfmittels", fehler)) a.k = *k;
  }
  if (mitKlasse && mitU)
    fehler.push_back("Die Klasse der Gewichtsstücke und U aus ihrem Kalibrierschein schließen einander aus.");
  switch (a.art) {
    case Pruefmittelart::kontrollwaage:
      if (mitKlasse) fehler.push_back("Eine Kontrollwaage hat keine Klasse der Gewichtsstücke.");
      if (!mitU) fehler.push_back("Für die Kontrollwaage fehlt U aus ihrem Kalibrierschein.");
      break;
    case Pruefmittelart::gewichtsstuecke:
      if (!mitKlasse && !mitU)
        fehler.push_back("Für die Gewichtsstücke fehlt ihre Klasse oder U aus ihrem Kalibrierschein.");
      break;
    case Pruefmittelart::statisch:
      if (mitKlasse || mitU)
        fehler.push_back("Für „statisch auf dem Prüfling“ gelten weder eine Klasse noch U des Prüfmittels.");
      break;
    case Pruefmittelart::keine:
      break;
  }
  if (!Leer(e.aufloesung)) a.aufloesung = PositiveZahl(e.aufloesung, "Die Auflösung d", fehler);
  const std::string_view abdeckung = OhneRandblanks(e.abdeckung);
  if (abdeckung == "auto")
    a.abdeckung = Abdeckung::tVerteilung;
  else if (!abdeckung.empty() && abdeckung != "2")
    fehler.push_back("Die Abdeckung " + Angabe(abdeckung) + " ist weder 2 noch auto.");
  if (!fehler.empty()) return fehler;
  return a;
}
