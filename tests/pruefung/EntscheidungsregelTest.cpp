// The decision rules at each of their borders, and the verdict on whole series under each rule: a
// series that passes under simple acceptance and fails under the guard band, the four results, the
// settings in a series file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messreihe/MessreiheAuswerten.h"
#include "messreihe/MesswertUebernehmen.h"
#include "pruefung/Pruefergebnis.h"

namespace {

Dezimalzahl D(const char* text) { return *Dezimalzahl::AusText(text); }

struct Randfall {
  const char* wert;
  Urteil einfach, schutzband, vierstufig;
};

// Limit ±0.50, U = 0.12: the borders |E| + U = limit, |E| = limit and |E| − U = limit, each with the
// figure one display digit further beside it.
TEST(Entscheidungsregel, JedeGrenzeUndDerWertDaneben) {
  using enum Urteil;
  const Randfall faelle[] = {
      {"0.38", bestanden, bestanden, bestanden},              // |E| + U = limit
      {"0.39", bestanden, nichtBestanden, bedingtBestanden},  // one digit into the guard band
      {"-0.39", bestanden, nichtBestanden, bedingtBestanden},
      {"0.50", bestanden, nichtBestanden, bedingtBestanden},  // on the limit
      {"0.51", nichtBestanden, nichtBestanden, bedingtNichtBestanden},
      {"0.62", nichtBestanden, nichtBestanden, bedingtNichtBestanden},  // |E| − U = limit
      {"-0.63", nichtBestanden, nichtBestanden, nichtBestanden},
  };
  for (const Randfall& f : faelle) {
    const auto urteil = [&](Entscheidungsregel r) {
      return Entscheiden(r, Grenzart::betragHoechstens, D(f.wert), D("0.12"), D("0.50"));
    };
    EXPECT_EQ(urteil(Entscheidungsregel::einfach), f.einfach) << f.wert;
    EXPECT_EQ(urteil(Entscheidungsregel::schutzband), f.schutzband) << f.wert;
    EXPECT_EQ(urteil(Entscheidungsregel::vierstufig), f.vierstufig) << f.wert;
  }
  // s against its upper limit has no sign to drop; a count knows no uncertainty.
  EXPECT_EQ(
      Entscheiden(Entscheidungsregel::vierstufig, Grenzart::hoechstens, D("0.68"), D("0.12"), D("0.80")),
      Urteil::bestanden);
  EXPECT_EQ(
      Entscheiden(Entscheidungsregel::vierstufig, Grenzart::hoechstens, D("0.69"), D("0.12"), D("0.80")),
      Urteil::bedingtBestanden);
  EXPECT_EQ(Entscheiden(Entscheidungsregel::schutzband, Grenzart::mindestens, D("10"), D("5"), D("10")),
            Urteil::bestanden);
}

TEST(Entscheidungsregel, DasSchlechtereUrteil) {
  using enum Urteil;
  EXPECT_EQ(Schlechter(bestanden, bedingtBestanden), bedingtBestanden);
  EXPECT_EQ(Schlechter(bedingtNichtBestanden, bedingtBestanden), bedingtNichtBestanden);
  EXPECT_EQ(Schlechter(bedingtNichtBestanden, offen), offen);
  EXPECT_EQ(Schlechter(offen, nichtBestanden), nichtBestanden);
}

struct Reihe {
  std::string last, hoechstlast;
  std::int32_t d;
  std::vector<std::string> zeilen;
};

Reihe Aufnehmen(const std::vector<std::string>& werte, std::string last, std::string hoechstlast,
                std::int32_t d) {
  Reihe r{std::move(last), std::move(hoechstlast), d, {}};
  for (const std::string& wert : werte) r.zeilen.push_back(*MesswertUebernehmen(wert, r.last, d, "g").zeile);
  return r;
}

Pruefergebnis Urteil(const Pruefeinstellungen& e, const Reihe& r) {
  const Auswertung a = MessreiheAuswerten(r.zeilen, r.last, r.hoechstlast, r.d, "g");
  return Pruefen(e, r.zeilen, r.last, r.hoechstlast, r.d, "g", a);
}

// "name | limit | figure | U | verdict".
std::vector<std::string> Zeilen(const Pruefergebnis& p) {
  std::vector<std::string> zeilen;
  for (const Kriterium& k : p.kriterien)
    zeilen.push_back(k.name + " | " + GrenzeText(k) + " | " + MesswertText(k) + " | " + k.unsicherheit +
                     " | " + std::string(UrteilText(k.urteil)));
  return zeilen;
}

using Texte = std::vector<std::string>;

Pruefeinstellungen X1MitF1(std::string regel) {
  Pruefeinstellungen e{"XIII(1)", "0.5", Pruefart::erst, ""};
  e.unsicherheit.regel = std::move(regel);
  e.unsicherheit.klasse = "F1";
  e.unsicherheit.kennung = "Satz 7";
  return e;
}

// E = 0.10 g and s = 0.45 g from four weighings at 500 g: U(E) = 0.46 g, U(s) = 0.37 g.
TEST(Entscheidungsregel, ReiheBestehtEinfachUndNichtMitSchutzband) {
  const Reihe r = Aufnehmen({"499.5", "500.5", "500.0", "500.4"}, "500", "1000", 1);
  Pruefergebnis p = Urteil(X1MitF1(""), r);
  EXPECT_EQ(Zeilen(p), (Texte{"Abweichung des Mittelwerts | ±0.50 g | 0.10 g | 0.46 | bestanden",
                              "Standardabweichung (s) | ≤ 0.80 g | 0.45 g | 0.37 | bestanden"}));
  EXPECT_EQ(p.kriterien[0].verhaeltnis, "1.0");
  EXPECT_EQ(p.hinweise,
            (Texte{"Abweichung des Mittelwerts: Grenze/U = 1.0 liegt unter 3; für eine Aussage nach "
                   "einfacher Akzeptanz ist die Unsicherheit nicht klein gegen die Grenze (OIML G 19).",
                   "Standardabweichung (s): Grenze/U = 2.1 liegt unter 3; für eine Aussage nach einfacher "
                   "Akzeptanz ist die Unsicherheit nicht klein gegen die Grenze (OIML G 19)."}));
  ASSERT_TRUE(p.messunsicherheit);
  EXPECT_EQ(p.messunsicherheit->pruefmittel, "Gewichtsstücke F1 (Satz 7)");
  ASSERT_EQ(p.messunsicherheit->budgets.size(), 2u);
  EXPECT_EQ(p.messunsicherheit->budgets[0].U.Text(), "0.46");
  EXPECT_EQ(GesamtText(p), "bestanden");

  p = Urteil(X1MitF1("schutzband"), r);
  EXPECT_EQ(RegelZeile(p.regel), "Entscheidungsregel: Schutzband w = U (ILAC-G8:09/2019, 4.2.2)");
  EXPECT_EQ(Zeilen(p), (Texte{"Abweichung des Mittelwerts | ±0.50 g | 0.10 g | 0.46 | nicht bestanden",
                              "Standardabweichung (s) | ≤ 0.80 g | 0.45 g | 0.37 | nicht bestanden"}));
  EXPECT_EQ(GesamtText(p), "nicht bestanden");

  p = Urteil(X1MitF1("vierstufig"), r);
  EXPECT_EQ(GesamtText(p), "bedingt bestanden");
}

TEST(Entscheidungsregel, OhnePruefmittelKeineEntscheidungMitSchutzband) {
  const Reihe r = Aufnehmen({"499.5", "500.5", "500.0", "500.4"}, "500", "1000", 1);
  Pruefeinstellungen e{"XIII(1)", "0.5", Pruefart::erst, ""};
  e.unsicherheit.regel = "schutzband";
  const Pruefergebnis p = Urteil(e, r);
  // s needs no test equipment: its uncertainty comes from the series alone.
  EXPECT_EQ(Zeilen(p), (Texte{"Abweichung des Mittelwerts | ±0.50 g | 0.10 g |  | noch nicht bestimmbar",
                              "Standardabweichung (s) | ≤ 0.80 g | 0.45 g | 0.37 | nicht bestanden"}));
  EXPECT_EQ(p.hinweise[0], "Kein Prüfmittel angegeben: die Unsicherheit der Prüflast fehlt.");
  EXPECT_EQ(p.hinweise[1],
            "Abweichung des Mittelwerts: ohne erweiterte Unsicherheit keine Entscheidung nach der "
            "Regel „Schutzband w = U“.");
}

// Y(a), e = 1 g at 2000 g = 2 000 e: ±1.5 e. d = 1 g set apart from the shown decimal, 2 kg of class
// M1 (MPE 100 mg): U(E_i) = 2 · √(1/12 + 0.1²/3) = 0.589 → 0.59 g.
TEST(Entscheidungsregel, JedeWaegungMitIhremSchutzband) {
  const Reihe r = Aufnehmen({"2000.0", "2001.0", "1998.4"}, "2000", "5000", 1);
  Pruefeinstellungen e{"Y(a)", "1", Pruefart::erst, ""};
  e.unsicherheit.klasse = "M1";
  e.unsicherheit.aufloesung = "1";
  e.unsicherheit.regel = "vierstufig";
  const Pruefergebnis p = Urteil(e, r);
  EXPECT_EQ(Zeilen(p), (Texte{"Abweichung jeder Wägung | ±1.5 g | -1.6 g | 0.59 | bedingt nicht bestanden"}));
  EXPECT_EQ(p.hinweise,
            (Texte{"Abweichung jeder Wägung: Grenze/U = 2.5 liegt unter 3; für eine Aussage nach "
                   "einfacher Akzeptanz ist die Unsicherheit nicht klein gegen die Grenze (OIML G 19).",
                   "Wägung 2: 2001.0 g, Abweichung 1.0 g mit U = 0.59 g nicht sicher innerhalb von "
                   "±1.5 g (bedingt bestanden).",
                   "Wägung 3: 1998.4 g, Abweichung -1.6 g außerhalb von ±1.5 g."}));
  EXPECT_EQ(GesamtText(p), "bedingt nicht bestanden");
}

TEST(Entscheidungsregel, FalscheEinstellungenGebenKeinePruefung) {
  Pruefeinstellungen e{"XIII(1)", "0.5", Pruefart::erst, ""};
  e.unsicherheit = {"streng", "waage", "", "F9", "0", "2", "x", "3"};
  EXPECT_EQ(Einstellungsfehler(e),
            (Texte{"Die Entscheidungsregel „streng“ ist unbekannt (einfach, schutzband, vierstufig).",
                   "Das Prüfmittel „waage“ ist unbekannt (gewichtsstuecke, kontrollwaage, statisch).",
                   "Die Klasse der Gewichtsstücke „F9“ ist unbekannt (E1, E2, F1, F2, M1, M2, M3).",
                   "Die Unsicherheit U des Prüfmittels „0“ ist nicht größer als 0.",
                   "Die Klasse der Gewichtsstücke und U aus ihrem Kalibrierschein schließen einander aus.",
                   "Die Auflösung d „x“ ist keine Zahl.", "Die Abdeckung „3“ ist weder 2 noch auto."}));
  const Reihe r = Aufnehmen({"500.0", "500.2"}, "500", "1000", 1);
  EXPECT_FALSE(Urteil(e, r).gesamt);
  e.unsicherheit = {"", "kontrollwaage", "", "", "", "", "", ""};
  EXPECT_EQ(Einstellungsfehler(e), (Texte{"Für die Kontrollwaage fehlt U aus ihrem Kalibrierschein."}));
}

TEST(Entscheidungsregel, EinstellungenImKopfDerReihendatei) {
  Reihendatei datei;
  Pruefeinstellungen e{"XIII(1)", "0.5", Pruefart::erst, ""};
  PruefeinstellungenInKopf(e, datei);
  const auto ohne = datei.kopf;
  // Simple acceptance writes nothing new: a file stays as it always was.
  EXPECT_EQ(ohne.size(), 4u);
  e.unsicherheit = {"schutzband", "gewichtsstuecke", "Satz 7", "F1", "", "", "0.05", "auto"};
  PruefeinstellungenInKopf(e, datei);
  EXPECT_EQ(datei.Feld("Entscheidungsregel"), "schutzband");
  EXPECT_EQ(datei.Feld("Prüfmittel Klasse"), "F1");
  EXPECT_EQ(datei.Feld("Prüfmittel U"), std::nullopt);
  EXPECT_EQ(PruefeinstellungenAusKopf(datei), e);
  Reihendatei alt;
  alt.kopf = ohne;
  EXPECT_FALSE(PruefeinstellungenAusKopf(alt)->unsicherheit.Gesetzt());
}

}  // namespace
