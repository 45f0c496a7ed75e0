#include "messreihe-auswerten/PruefAufruf.h"

#include "dateien/Zitat.h"

namespace K = Pruefschluessel;

namespace {

void Uebernehmen(std::optional<std::string>& gegeben, const std::string& wert, std::string_view name,
                 std::vector<std::string>& hinweise) {
  if (!gegeben) {
    if (!wert.empty()) gegeben = wert;
  } else if (*gegeben != wert) {
    hinweise.push_back(std::string(name) + " aus dem Aufruf: „" + Zitat(*gegeben) + "“ statt „" +
                       Zitat(wert) + "“ aus der Datei");
  }
}

}  // namespace

Pruefeinstellungen PruefeinstellungenDesAufrufs(const Aufruf& aufruf) {
  Pruefeinstellungen e;
  e.klasse = aufruf.klasse.value_or("");
  e.eichwert = aufruf.eichwert.value_or("");
  e.pruefart = PruefartAusWort(aufruf.pruefart.value_or("")).value_or(Pruefart::erst);
  e.mindestzahl = aufruf.mindestzahl.value_or("");
  const auto felder = UnsicherheitsFelder(e.unsicherheit);
  for (std::size_t i = 0; i < felder.size(); ++i) *felder[i].second = aufruf.unsicherheit[i].value_or("");
  return e;
}

void PruefungAusReihendatei(Aufruf& aufruf, const Reihendatei& datei, std::vector<std::string>& hinweise) {
  const std::optional<Pruefeinstellungen> ausDatei = PruefeinstellungenAusKopf(datei);
  if (!ausDatei) return;
  const std::pair<std::optional<std::string>*, std::string> felder[] = {
      {&aufruf.klasse, ausDatei->klasse},
      {&aufruf.eichwert, ausDatei->eichwert},
      {&aufruf.pruefart, std::string(PruefartWort(ausDatei->pruefart))},
      {&aufruf.mindestzahl, ausDatei->mindestzahl}};
  const std::string_view namen[] = {K::klasse, K::eichwert, K::pruefart, K::mindestzahl};
  for (std::size_t i = 0; i < std::size(felder); ++i)
    Uebernehmen(*felder[i].first, felder[i].second, namen[i], hinweise);
  // What the file leaves empty stays as the call gives it: simple acceptance by default.
  const auto ausKopf = UnsicherheitsFelder(ausDatei->unsicherheit);
  for (std::size_t i = 0; i < ausKopf.size(); ++i)
    if (const auto& [schluessel, wert] = ausKopf[i]; !wert->empty())
      Uebernehmen(aufruf.unsicherheit[i], *wert, schluessel, hinweise);
}

std::optional<std::string> PruefungsFehler(const Aufruf& aufruf) {
  if (!aufruf.klasse) {
    const std::pair<const std::optional<std::string>&, const char*> ohneKlasse[] = {
        {aufruf.eichwert, "--eichwert"}, {aufruf.pruefart, "--pruefung"}, {aufruf.mindestzahl, "--mindestzahl"}};
    for (const auto& [wert, option] : ohneKlasse)
      if (wert) return std::string(option) + " gilt nur mit --klasse (der Genauigkeitsklasse der Waage)";
    for (std::size_t i = 0; i < aufruf.unsicherheit.size(); ++i)
      if (aufruf.unsicherheit[i])
        return std::string(UnsicherheitsOptionen()[i]) +
               " gilt nur mit --klasse (der Genauigkeitsklasse der Waage)";
    return std::nullopt;
  }
  if (!aufruf.eichwert) return "--klasse braucht --eichwert (den Eichwert e der Waage)";
  std::string text;
  for (const std::string& fehler : Einstellungsfehler(PruefeinstellungenDesAufrufs(aufruf)))
    text += (text.empty() ? "" : " ") + fehler;
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<Pruefergebnis> PruefungDesAufrufs(const Aufruf& aufruf, const std::vector<std::string>& zeilen,
                                                const Auswertung& auswertung) {
  if (!aufruf.klasse) return std::nullopt;
  return Pruefen(PruefeinstellungenDesAufrufs(aufruf), zeilen, aufruf.lastText, aufruf.hoechstlastText,
                 aufruf.nachkommastellen, aufruf.einheit, auswertung);
}
