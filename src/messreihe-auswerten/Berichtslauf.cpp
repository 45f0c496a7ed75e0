#include "messreihe-auswerten/Berichtslauf.h"

#include "dateien/Zitat.h"
#include "messreihe-auswerten/Berichtsausgabe.h"
#include "messreihe-auswerten/Eingabe.h"
#include "messreihe-auswerten/PruefAufruf.h"
#include "messreihe/Reihendatei.h"

namespace {

// "messungen/nahe-min.messreihe" gives "nahe-min".
std::string Dateistamm(const std::string& pfad) {
  std::string name = pfad.substr(pfad.find_last_of('/') + 1);
  const std::size_t punkt = name.find_last_of('.');
  if (punkt != std::string::npos && punkt > 0) name.erase(punkt);
  return name;
}

std::variant<Reihendatei, std::string> ReiheLesen(const std::string& pfad) {
  auto geoeffnet = EingabeOeffnen(pfad);
  if (const auto* fehler = std::get_if<Lesefehler>(&geoeffnet)) return fehler->meldung;
  Eingabedatei& eingabe = std::get<Eingabedatei>(geoeffnet);
  Messwertzeilen zeilen(eingabe);
  std::string inhalt;
  if (!IstReihendatei(zeilen.Anfang()) && !zeilen.Fehler())
    return eingabe.name + ": keine Messreihen-Datei (die erste Zeile ist nicht „" +
           std::string(kReihendateiKennung) + "…“).";
  if (zeilen.Fehler() || !zeilen.GanzLesen(inhalt, kGanzeDateiGrenze)) return zeilen.Fehler()->meldung;
  auto gelesen = ReihendateiLesen(inhalt);
  if (const auto* fehler = std::get_if<Reihendateifehler>(&gelesen)) return eingabe.name + ": " + FehlerText(*fehler);
  return std::move(std::get<Reihendatei>(gelesen));
}

}  // namespace

std::variant<Pruefbericht, std::string> BerichtAusReihen(const Aufruf& aufruf, std::vector<std::string>& hinweise) {
  std::vector<std::string> pfade{aufruf.eingabe};
  pfade.insert(pfade.end(), aufruf.weitereReihen.begin(), aufruf.weitereReihen.end());

  Pruefbericht bericht;
  bericht.nummer = aufruf.berichtsnummer.value_or("");
  bericht.aussageGegenstand = !aufruf.ohneAussageGegenstand;
  bericht.aussageAuszuege = !aufruf.ohneAussageAuszuege;
  for (std::size_t i = 0; i < pfade.size(); ++i) {
    auto gelesen = ReiheLesen(pfade[i]);
    if (const auto* fehler = std::get_if<std::string>(&gelesen)) return *fehler;
    Reihendatei& reihe = std::get<Reihendatei>(gelesen);
    if (i == 0) {
      bericht.kennung = PruefkennungAusKopf(reihe);
      Aufruf klasse = aufruf;
      PruefungAusReihendatei(klasse, reihe, hinweise);
      if (const auto fehler = PruefungsFehler(klasse)) return *fehler;
      if (klasse.klasse) bericht.pruefung = PruefeinstellungenDesAufrufs(klasse);
    }
    if (const auto fehler = PasstZumBericht(bericht, reihe)) return Zitat(pfade[i], 200) + ": " + *fehler;
    const std::string bezeichnung = aufruf.pruefpunkte.empty() ? Dateistamm(pfade[i]) : aufruf.pruefpunkte[i];
    bericht.punkte.push_back(Pruefpunkt{bezeichnung, std::move(reihe)});
  }
  return bericht;
}

std::string BerichtErgebnisText(const Aufruf& aufruf, const Pruefbericht& bericht,
                                const Berichtsergebnis& ergebnis, std::string_view pruefsumme,
                                const std::vector<std::string>& hinweise) {
  switch (aufruf.format) {
    case Ausgabeformat::json:
      return BerichtJsonAusgabe(bericht, ergebnis, pruefsumme);
    case Ausgabeformat::csv:
      return BerichtCsvAusgabe(bericht, ergebnis);
    case Ausgabeformat::text:
      break;
  }
  std::string text;
  for (const std::string& hinweis : hinweise) text += "Hinweis: " + hinweis + "\n";
  return text + BerichtTextAusgabe(bericht, ergebnis, pruefsumme);
}
