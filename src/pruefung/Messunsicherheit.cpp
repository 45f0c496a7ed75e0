#include "pruefung/Messunsicherheit.h"

#include "pruefung/TFaktoren.h"

namespace {

std::string MitEinheit(const Dezimalzahl& z, const std::string& einheit) { return z.Text() + " " + einheit; }

Bruch Quadrat(const Dezimalzahl& z) { return Bruch(z * z); }

// Welch–Satterthwaite: ν_eff = u⁴ / Σ u_i⁴/ν_i over the rows with finitely many degrees of freedom.
std::optional<std::int64_t> EffektiveFreiheitsgrade(const Bruch& u2,
                                                    const std::vector<Unsicherheitsbeitrag>& b) {
  Bruch summe;
  for (const Unsicherheitsbeitrag& x : b)
    if (x.freiheitsgrade && !x.quadrat.Null())
      summe = summe + Bruch(x.quadrat.zaehler * x.quadrat.zaehler,
                            x.quadrat.nenner * x.quadrat.nenner * Dezimalzahl(*x.freiheitsgrade));
  if (summe.Null()) return std::nullopt;
  const Bruch nu{u2.zaehler * u2.zaehler * summe.nenner, u2.nenner * u2.nenner * summe.zaehler};
  return GanzzahlAnteil(nu, kFreiheitsgradeGrenze);
}

}  // namespace

std::string FreiheitsgradeText(const std::optional<std::int64_t>& nu) {
  if (!nu) return "∞";
  return (*nu >= kFreiheitsgradeGrenze ? "≥ " : "") + std::to_string(*nu);
}

Unsicherheitsbudget Kombinieren(std::string groesse, std::string einheit,
                                std::vector<Unsicherheitsbeitrag> beitraege, Abdeckung abdeckung) {
  Unsicherheitsbudget b;
  b.groesse = std::move(groesse);
  b.einheit = std::move(einheit);
  Bruch u2;
  for (const Unsicherheitsbeitrag& x : beitraege) u2 = u2 + x.quadrat;
  b.u = AufgerundeteWurzel(u2);
  b.nuEff = EffektiveFreiheitsgrade(u2, beitraege);
  if (abdeckung == Abdeckung::zwei) {
    b.k = Dezimalzahl(2);
    b.kGrund = "k = 2 festgelegt";
  } else if (!b.nuEff) {
    b.k = TFaktorUnendlich().t;
    b.kGrund = "k = t(95.45 %, ∞) = 2: kein Beitrag mit endlich vielen Freiheitsgraden";
  } else {
    const TFaktor& t = TFaktorFuer(*b.nuEff);
    b.k = t.t;
    b.kGrund = "k = t(95.45 %, ν = " + std::to_string(t.freiheitsgrade) + ") = " + t.t.Text() +
               " für ν_eff = " + FreiheitsgradeText(b.nuEff) +
               " nach Welch–Satterthwaite (JCGM 100:2008, Tabelle G.2)";
  }
  b.U = AufgerundeteWurzel(u2 * Quadrat(b.k));
  for (Unsicherheitsbeitrag& x : beitraege) {
    Budgetzeile z{std::move(x), Dezimalzahl(), 0};
    z.standardunsicherheit = AufgerundeteWurzel(z.beitrag.quadrat);
    if (!u2.Null()) {
      // round(100 · u_i² / u²) = ⌊(200 · u_i² + u²) / (2 · u²)⌋
      const Bruch& q = z.beitrag.quadrat;
      const Bruch anteil{Dezimalzahl(200) * q.zaehler * u2.nenner + q.nenner * u2.zaehler,
                         Dezimalzahl(2) * q.nenner * u2.zaehler};
      z.anteilProzent = GanzzahlAnteil(anteil, 100);
    }
    b.zeilen.push_back(std::move(z));
  }
  return b;
}

Unsicherheitsbeitrag Wiederholbarkeit(const Dezimalzahl& s, std::size_t n, const std::string& einheit) {
  return {"Wiederholbarkeit s/√n", "s = " + MitEinheit(s, einheit) + ", n = " + std::to_string(n),
          "normal (Typ A)", static_cast<std::int64_t>(n) - 1,
          Bruch(s * s, Dezimalzahl(static_cast<std::int64_t>(n)))};
}

Unsicherheitsbeitrag Rundung(const Dezimalzahl& d, const std::string& einheit) {
  return {"Auflösung der Anzeige d/√12", "d = " + MitEinheit(d, einheit), "rechteckig", std::nullopt,
          Bruch(d * d, Dezimalzahl(12))};
}

Unsicherheitsbeitrag StreuungDerStandardabweichung(const Dezimalzahl& s, std::size_t n,
                                                   const std::string& einheit) {
  const auto nu = static_cast<std::int64_t>(n) - 1;
  return {"Standardabweichung s/√(2(n − 1))", "s = " + MitEinheit(s, einheit) + ", n = " + std::to_string(n),
          "normal (Typ A)", nu, Bruch(s * s, Dezimalzahl(2 * nu))};
}
