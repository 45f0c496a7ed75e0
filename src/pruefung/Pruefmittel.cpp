#include "pruefung/Pruefmittel.h"

namespace {

std::string MitEinheit(const Dezimalzahl& z, const std::string& einheit) { return z.Text() + " " + einheit; }

}  // namespace

std::variant<Unsicherheitsbeitrag, Referenzfehler> Referenzbeitrag(const Unsicherheitsangaben& a,
                                                                   const Dezimalzahl& m,
                                                                   const Masseneinheit& masse,
                                                                   const std::string& einheit,
                                                                   const Dezimalzahl& d) {
  const std::string art(PruefmittelartText(a.art));
  switch (a.art) {
    case Pruefmittelart::keine:
      return Referenzfehler{"Kein Prüfmittel angegeben: die Unsicherheit der Prüflast fehlt."};
    case Pruefmittelart::statisch:
      return Unsicherheitsbeitrag{"Prüflast: " + art + " 2 · d²/12",
                                  "d = " + MitEinheit(d, einheit) + " bei Null und Last", "rechteckig",
                                  std::nullopt, Bruch(d * d, Dezimalzahl(6))};
    case Pruefmittelart::gewichtsstuecke:
    case Pruefmittelart::kontrollwaage:
      break;
  }
  if (a.u)
    return Unsicherheitsbeitrag{"Prüflast: " + art + " U/k",
                                "U = " + MitEinheit(*a.u, einheit) + ", k = " + a.k.Text(),
                                "normal (Kalibrierschein)", std::nullopt, Bruch(*a.u * *a.u, a.k * a.k)};
  const std::string klasse(kGewichtsklassenNamen[static_cast<std::size_t>(*a.klasse)]);
  const Dezimalzahl mgJeEinheit = masse.grammJeEinheit * Dezimalzahl(1000);
  const auto satz = GewichtssatzFuer(*a.klasse, m * mgJeEinheit);
  if (const auto* fehler = std::get_if<Gewichtssatzfehler>(&satz)) return Referenzfehler{fehler->meldung};
  const Gewichtssatz& s = std::get<Gewichtssatz>(satz);
  const Dezimalzahl mpe = s.fehlergrenzeMg * Dezimalzahl(1, -3) * masse.einheitenJeGramm;
  return Unsicherheitsbeitrag{"Prüflast: " + art + " " + klasse + " MPE/√3",
                              s.stuecke + ", MPE = " + MitEinheit(mpe, einheit) + " (OIML R 111-1)",
                              "rechteckig", std::nullopt, Bruch(mpe * mpe, Dezimalzahl(3))};
}

std::string PruefmittelText(const Unsicherheitsangaben& a) {
  std::string text(PruefmittelartText(a.art));
  if (a.klasse) text += " " + std::string(kGewichtsklassenNamen[static_cast<std::size_t>(*a.klasse)]);
  if (!a.kennung.empty()) text += " (" + a.kennung + ")";
  return text;
}
