// The uncertainty model as literal rows computed by hand: the stated roots rounded up, the factors
// of the t-distribution and the weights' errors against their published tables, and whole budgets.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "pruefung/Gewichtsklassen.h"
#include "pruefung/Messunsicherheit.h"
#include "pruefung/Pruefmittel.h"
#include "pruefung/TFaktoren.h"

namespace {

Dezimalzahl D(const char* text) { return *Dezimalzahl::AusText(text); }

struct Wurzelfall {
  const char* zaehler;
  const char* nenner;
  const char* wurzel;  // at most two significant digits, rounded up
};

TEST(Messunsicherheit, WurzelMitZweiStellenAufgerundet) {
  const Wurzelfall faelle[] = {
      {"4", "1", "2"},             // exact
      {"2", "1", "1.5"},           // 1.414…
      {"0.01", "1", "0.1"},        // exact
      {"1", "12", "0.29"},         // d/√12 with d = 1: 0.2887
      {"0.01", "12", "0.029"},     // d = 0.1
      {"10201", "1", "110"},       // 101 has three digits: up to 110
      {"9801", "1", "99"},         // exact
      {"9802", "1", "100"},        // 99.005: a carry into the next power of ten
      {"0.000625", "3", "0.015"},  // MPE/√3 with MPE = 0.025: 0.01443
      {"0", "7", "0"},
  };
  for (const Wurzelfall& f : faelle)
    EXPECT_EQ(AufgerundeteWurzel(Bruch(D(f.zaehler), D(f.nenner))).Text(), f.wurzel)
        << f.zaehler << "/" << f.nenner;
}

TEST(Messunsicherheit, GanzzahlAnteilUndGrenze) {
  EXPECT_EQ(GanzzahlAnteil(Bruch(D("7"), D("2")), 100), 3);
  EXPECT_EQ(GanzzahlAnteil(Bruch(D("6"), D("2")), 100), 3);
  EXPECT_EQ(GanzzahlAnteil(Bruch(D("1"), D("3")), 100), 0);
  EXPECT_EQ(GanzzahlAnteil(Bruch(D("1000"), D("1")), 10), 10);
}

// JCGM 100:2008, Table G.2, column p = 95.45 % (= NIST TN 1297, Table B.1).
TEST(Messunsicherheit, TFaktorenWieImGUM) {
  const std::pair<std::int64_t, const char*> zeilen[] = {{1, "13.97"}, {2, "4.53"},   {3, "3.31"},
                                                         {9, "2.32"},  {10, "2.28"},  {20, "2.13"},
                                                         {50, "2.05"}, {100, "2.025"}};
  for (const auto& [nu, t] : zeilen) EXPECT_EQ(TFaktorFuer(nu).t.Text(), t) << nu;
  // Between rows the row below: the larger factor.
  EXPECT_EQ(TFaktorFuer(22).freiheitsgrade, 20);
  EXPECT_EQ(TFaktorFuer(99).t.Text(), "2.05");
  EXPECT_EQ(TFaktorFuer(1'000'000).t.Text(), "2.025");
  EXPECT_EQ(TFaktorUnendlich().t.Text(), "2");
  for (std::size_t i = 1; i < kTFaktoren9545.size(); ++i)
    EXPECT_LE(kTFaktoren9545[i].t, kTFaktoren9545[i - 1].t) << kTFaktoren9545[i].freiheitsgrade;
}

TEST(Gewichtsklassen, ZeilenWieInOIMLR111) {
  const auto mpe = [](const char* nennwertMg, Gewichtsklasse k) {
    for (const GewichtsstueckZeile& z : kGewichtsstueckFehlergrenzen)
      if (z.nennwertMg == nennwertMg) return std::string(z.fehlergrenzeMg[static_cast<std::size_t>(k)]);
    return std::string("?");
  };
  EXPECT_EQ(mpe("1", Gewichtsklasse::E2), "0.006");
  EXPECT_EQ(mpe("5", Gewichtsklasse::M1), "0.20");
  EXPECT_EQ(mpe("1000000", Gewichtsklasse::E2), "1.6");
  EXPECT_EQ(mpe("1000000", Gewichtsklasse::F1), "5");
  EXPECT_EQ(mpe("1000000", Gewichtsklasse::F2), "16");
  EXPECT_EQ(mpe("1000000", Gewichtsklasse::M1), "50");
  EXPECT_EQ(mpe("50000000", Gewichtsklasse::F1), "250");
  EXPECT_EQ(mpe("50000000", Gewichtsklasse::M1), "2500");
  // A copying fault shows as a step down: along a column the errors grow with the nominal value,
  // along a row from E1 to M3.
  for (std::size_t z = 0; z < kGewichtsstueckFehlergrenzen.size(); ++z)
    for (std::size_t k = 0; k < kGewichtsklassenNamen.size(); ++k) {
      const std::string_view hier = kGewichtsstueckFehlergrenzen[z].fehlergrenzeMg[k];
      if (hier.empty()) continue;
      if (z > 0 && !kGewichtsstueckFehlergrenzen[z - 1].fehlergrenzeMg[k].empty())
        EXPECT_LE(D(kGewichtsstueckFehlergrenzen[z - 1].fehlergrenzeMg[k].data()), D(hier.data()))
            << kGewichtsstueckFehlergrenzen[z].nennwertMg << " " << kGewichtsklassenNamen[k];
      if (k > 0) EXPECT_LT(D(kGewichtsstueckFehlergrenzen[z].fehlergrenzeMg[k - 1].data()), D(hier.data()));
    }
}

struct Satzfall {
  Gewichtsklasse klasse;
  const char* lastMg;
  const char* stuecke;  // or the message
  const char* mpeMg;    // empty for a message
};

TEST(Gewichtsklassen, LastAusGewichtsstuecken) {
  const Satzfall faelle[] = {
      {Gewichtsklasse::F1, "750000", "500 g + 200 g + 50 g", "3.8"},
      {Gewichtsklasse::F1, "500000", "500 g", "2.5"},
      {Gewichtsklasse::F1, "120000000", "2 × 50 kg + 20 kg", "600"},
      {Gewichtsklasse::M1, "4", "2 × 2 mg", "0.4"},
      {Gewichtsklasse::E2, "9999",
       "5 g + 2 × 2 g + 500 mg + 2 × 200 mg + 50 mg + 2 × 20 mg + 5 mg + 2 × 2 mg", "0.245"},
      {Gewichtsklasse::E2, "1.5",
       "Die Last ist keine ganze Zahl von Milligramm; Gewichtsstücke der Klasse E2 (OIML R 111-1) gibt es "
       "von 1 mg an.",
       ""},
      {Gewichtsklasse::M3, "500",
       "Die Klasse M3 hat kein Gewichtsstück von 500 mg (OIML R 111-1, Tabelle 1).", ""},
      {Gewichtsklasse::M1, "100000000000", "Die Last braucht mehr als 1000 Gewichtsstücke.", ""},
  };
  for (const Satzfall& f : faelle) {
    const auto satz = GewichtssatzFuer(f.klasse, D(f.lastMg));
    if (*f.mpeMg == '\0') {
      ASSERT_TRUE(std::holds_alternative<Gewichtssatzfehler>(satz)) << f.lastMg;
      EXPECT_EQ(std::get<Gewichtssatzfehler>(satz).meldung, f.stuecke);
    } else {
      ASSERT_TRUE(std::holds_alternative<Gewichtssatz>(satz)) << f.lastMg;
      EXPECT_EQ(std::get<Gewichtssatz>(satz).stuecke, f.stuecke);
      EXPECT_EQ(std::get<Gewichtssatz>(satz).fehlergrenzeMg.Text(), f.mpeMg);
    }
  }
}

// One line per row: "größe | wert | verteilung | ν | u_i | Anteil".
std::vector<std::string> Zeilen(const Unsicherheitsbudget& b) {
  std::vector<std::string> z;
  for (const Budgetzeile& r : b.zeilen)
    z.push_back(r.beitrag.groesse + " | " + r.beitrag.wert + " | " + r.beitrag.verteilung + " | " +
                FreiheitsgradeText(r.beitrag.freiheitsgrade) + " | " + r.standardunsicherheit.Text() + " | " +
                std::to_string(r.anteilProzent) + " %");
  return z;
}

Unsicherheitsbeitrag Referenz(Unsicherheitsangaben a, const char* m, const char* d) {
  return std::get<Unsicherheitsbeitrag>(Referenzbeitrag(a, D(m), *MasseneinheitAus("g"), "g", D(d)));
}

Unsicherheitsangaben Gewichte(Gewichtsklasse k) {
  Unsicherheitsangaben a;
  a.art = Pruefmittelart::gewichtsstuecke;
  a.klasse = k;
  return a;
}

using Texte = std::vector<std::string>;

// s = 0.45 g from n = 4, d = 0.1 g, 500 g of class F1 (MPE 2.5 mg): u_A² = 0.050625, u_d² = 0.01/12,
// u_r² = 0.0025²/3; u = 0.22685; ν_eff = 3 · (u²/u_A²)² = 3.0998.
TEST(Messunsicherheit, MittelwertMitGewichtenF1) {
  const std::vector<Unsicherheitsbeitrag> rows{Wiederholbarkeit(D("0.45"), 4, "g"), Rundung(D("0.1"), "g"),
                                               Referenz(Gewichte(Gewichtsklasse::F1), "500", "0.1")};
  Unsicherheitsbudget b = Kombinieren("Abweichung des Mittelwerts", "g", rows, Abdeckung::zwei);
  EXPECT_EQ(Zeilen(b), (Texte{"Wiederholbarkeit s/√n | s = 0.45 g, n = 4 | normal (Typ A) | 3 | 0.23 | 98 %",
                              "Auflösung der Anzeige d/√12 | d = 0.1 g | rechteckig | ∞ | 0.029 | 2 %",
                              "Prüflast: Gewichtsstücke F1 MPE/√3 | 500 g, MPE = 0.0025 g (OIML R 111-1) | "
                              "rechteckig | ∞ | 0.0015 | 0 %"}));
  EXPECT_EQ(b.u.Text(), "0.23");
  EXPECT_EQ(FreiheitsgradeText(b.nuEff), "3");
  EXPECT_EQ(b.kGrund, "k = 2 festgelegt");
  EXPECT_EQ(b.U.Text(), "0.46");

  b = Kombinieren("Abweichung des Mittelwerts", "g", rows, Abdeckung::tVerteilung);
  EXPECT_EQ(b.k.Text(), "3.31");
  EXPECT_EQ(
      b.kGrund,
      "k = t(95.45 %, ν = 3) = 3.31 für ν_eff = 3 nach Welch–Satterthwaite (JCGM 100:2008, Tabelle G.2)");
  EXPECT_EQ(b.U.Text(), "0.76");  // 3.31 · 0.22685 = 0.7509
}

// n = 10 with repeatability dominant: ν_eff = 9.012, k = t(95.45 %, 9) = 2.32.
TEST(Messunsicherheit, ZehnWaegungenGebenKVonEtwa232) {
  const Unsicherheitsbudget b = Kombinieren("E", "g",
                                            {Wiederholbarkeit(D("0.5"), 10, "g"), Rundung(D("0.01"), "g"),
                                             Referenz(Gewichte(Gewichtsklasse::F1), "1000", "0.01")},
                                            Abdeckung::tVerteilung);
  EXPECT_EQ(FreiheitsgradeText(b.nuEff), "9");
  EXPECT_EQ(b.k.Text(), "2.32");
  EXPECT_EQ(b.U.Text(), "0.37");
}

TEST(Messunsicherheit, StandardabweichungUndEinzelwert) {
  // u(s) = 0.45/√6 = 0.1837; U(s) = 0.3674 with k = 2, 0.6081 with t(3) = 3.31.
  Unsicherheitsbudget b =
      Kombinieren("s", "g", {StreuungDerStandardabweichung(D("0.45"), 4, "g")}, Abdeckung::zwei);
  EXPECT_EQ(b.u.Text(), "0.19");
  EXPECT_EQ(b.U.Text(), "0.37");
  b = Kombinieren("s", "g", {StreuungDerStandardabweichung(D("0.45"), 4, "g")}, Abdeckung::tVerteilung);
  EXPECT_EQ(b.U.Text(), "0.61");
  // Each weighing, d = 1 g, 2 kg of class M1 (MPE 100 mg): u² = 1/12 + 0.01/3, u = 0.2944; no type A
  // row, so even the t-factor is 2.
  b = Kombinieren("E_i", "g", {Rundung(D("1"), "g"), Referenz(Gewichte(Gewichtsklasse::M1), "2000", "1")},
                  Abdeckung::tVerteilung);
  EXPECT_EQ(b.u.Text(), "0.3");
  EXPECT_EQ(FreiheitsgradeText(b.nuEff), "∞");
  EXPECT_EQ(b.k.Text(), "2");
  EXPECT_EQ(b.U.Text(), "0.59");
}

TEST(Messunsicherheit, PruefmittelArten) {
  Unsicherheitsangaben a;
  a.art = Pruefmittelart::kontrollwaage;
  a.u = D("0.02");
  const Unsicherheitsbeitrag kw = Referenz(a, "500", "0.1");
  EXPECT_EQ(kw.groesse, "Prüflast: Kontrollwaage U/k");
  EXPECT_EQ(kw.wert, "U = 0.02 g, k = 2");
  EXPECT_EQ(AufgerundeteWurzel(kw.quadrat).Text(), "0.01");
  a = {};
  a.art = Pruefmittelart::statisch;
  const Unsicherheitsbeitrag st = Referenz(a, "500", "0.1");
  EXPECT_EQ(st.wert, "d = 0.1 g bei Null und Last");
  EXPECT_EQ(AufgerundeteWurzel(st.quadrat).Text(), "0.041");  // 0.1/√6 = 0.04082
  // kg: 0.5 kg of class F1 have MPE 2.5 mg = 0.0000025 kg.
  const auto kg =
      Referenzbeitrag(Gewichte(Gewichtsklasse::F1), D("0.5"), *MasseneinheitAus("kg"), "kg", D("0.0001"));
  EXPECT_EQ(std::get<Unsicherheitsbeitrag>(kg).wert, "500 g, MPE = 0.0000025 kg (OIML R 111-1)");
  EXPECT_EQ(
      std::get<Referenzfehler>(Referenzbeitrag({}, D("1"), *MasseneinheitAus("g"), "g", D("1"))).meldung,
      "Kein Prüfmittel angegeben: die Unsicherheit der Prüflast fehlt.");
}

}  // namespace
