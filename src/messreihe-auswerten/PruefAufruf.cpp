#include "messreihe-auswerten/PruefAufruf.h"

#include <array>
#include <utility>

#include "dateien/Zitat.h"

namespace K = Pruefschluessel;
namespace U = Unsicherheitsschluessel;

namespace {

// Each field of the uncertainty settings beside the option of the call that sets it.
template <typename Einstellungen, typename AufrufArt>
auto UnsicherheitsFelder(Einstellungen& e, AufrufArt& aufruf) {
  auto& u = e.unsicherheit;
  auto& o = aufruf.unsicherheit;
  return std::array{std::pair{&u.regel, &o[0]},      std::pair{&u.pruefmittel, &o[1]},
                    std::pair{&u.kennung, &o[2]},    std::pair{&u.klasse, &o[3]},
                    std::pair{&u.u, &o[4]},          std::pair{&u.k, &o[5]},
                    std::pair{&u.aufloesung, &o[6]}, std::pair{&u.abdeckung, &o[7]}};
}

constexpr std::array<std::string_view, 8> kUnsicherheitsSchluessel{
    U::regel, U::pruefmittel, U::kennung, U::klasse, U::u, U::k, U::aufloesung, U::abdeckung};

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
  for (auto [feld, wert] : UnsicherheitsFelder(e, aufruf)) *feld = wert->value_or("");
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
  const auto paare = UnsicherheitsFelder(*ausDatei, aufruf);
  for (std::size_t i = 0; i < paare.size(); ++i)
    if (!paare[i].first->empty())
      Uebernehmen(*paare[i].second, *paare[i].first, kUnsicherheitsSchluessel[i], hinweise);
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
