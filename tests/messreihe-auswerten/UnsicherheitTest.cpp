// The uncertainty and the decision rule in the batch program: the whole text output with the
// budget, the JSON members, the exit status under --streng for each result, the settings in a series
// file's header and the wrong calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Prozess.h"

namespace {

const std::string kProgramm = MESSREIHE_AUSWERTEN;
// E = 0.10 g, s = 0.45 g at 500 g: class XIII(1) with e = 0.5 g allows ±0.50 g and s ≤ 0.80 g.
const std::string kWerte = "499.5\n500.5\n500.0\n500.4\n";
const std::vector<std::string> kAufruf = {
    "--last", "500",      "--hoechstlast", "1000",       "--nachkommastellen",
    "1",      "--klasse", "X(1)",          "--eichwert", "0.5"};

std::vector<std::string> Mit(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string Pruefteil(const std::string& aus) { return aus.substr(aus.find("\nPrüfung:")); }

TEST(Unsicherheit, SchutzbandMitGewichtenF1GanzerText) {
  const Lauf lauf = Ausfuehren(kProgramm,
                               Mit(kAufruf, {"--entscheidungsregel", "schutzband", "--pruefmittel-klasse",
                                             "F1", "--pruefmittel", "Satz 7"}),
                               kWerte);
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(
      Pruefteil(lauf.aus),
      "\nPrüfung: Klasse XIII(1), e = 0.5 g, Ersteichung\n"
      "Entscheidungsregel: Schutzband w = U (ILAC-G8:09/2019, 4.2.2)\n"
      "Prüfmittel: Gewichtsstücke F1 (Satz 7)\n"
      "  Kriterium                    Grenze     Messwert   U        Ergebnis\n"
      "  Abweichung des Mittelwerts   ±0.50 g    0.10 g     0.46 g   nicht bestanden\n"
      "  Standardabweichung (s)       ≤ 0.80 g   0.45 g     0.37 g   nicht bestanden\n"
      "Prüfergebnis: nicht bestanden\n"
      "Bestanden nur, wenn der Messwert um seine erweiterte Unsicherheit U vermehrt innerhalb der Grenze "
      "liegt "
      "(|Messwert| + U ≤ Grenze); ein Wert genau darauf gilt als bestanden.\n"
      "Messunsicherheit: Abweichung des Mittelwerts\n"
      "  Beitrag                              Wert                                   Verteilung       ν   u  "
      "  "
      "      Anteil\n"
      "  Wiederholbarkeit s/√n                s = 0.45 g, n = 4                      normal (Typ A)   3   "
      "0.23 "
      "g     98 %\n"
      "  Auflösung der Anzeige d/√12          d = 0.1 g                              rechteckig       ∞   "
      "0.029"
      " g    2 %\n"
      "  Prüflast: Gewichtsstücke F1 MPE/√3   500 g, MPE = 0.0025 g (OIML R 111-1)   rechteckig       ∞   "
      "0.0015 g   0 %\n"
      "  u = 0.23 g, ν_eff = 3, k = 2 festgelegt, U = 0.46 g\n"
      "Messunsicherheit: Standardabweichung (s)\n"
      "  Beitrag                            Wert                Verteilung       ν   u        Anteil\n"
      "  Standardabweichung s/√(2(n − 1))   s = 0.45 g, n = 4   normal (Typ A)   3   0.19 g   100 %\n"
      "  u = 0.19 g, ν_eff = 3, k = 2 festgelegt, U = 0.37 g\n"
      "Hinweis: X(1) gilt als XIII(1).\n"
      "Hinweis: Abweichung des Mittelwerts: Grenze/U = 1.0 liegt unter 3; für eine Aussage nach einfacher "
      "Akzeptanz ist die Unsicherheit nicht klein gegen die Grenze (OIML G 19).\n"
      "Hinweis: Standardabweichung (s): Grenze/U = 2.1 liegt unter 3; für eine Aussage nach einfacher "
      "Akzeptanz "
      "ist die Unsicherheit nicht klein gegen die Grenze (OIML G 19).\n");
}

TEST(Unsicherheit, JsonJeKriteriumUndBudget) {
  const Lauf lauf =
      Ausfuehren(kProgramm,
                 Mit(kAufruf, {"--entscheidungsregel", "vierstufig", "--pruefmittel-art", "kontrollwaage",
                               "--pruefmittel-u", "0.02", "--abdeckung", "auto", "--format", "json"}),
                 kWerte);
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  // u² = 0.45²/4 + 0.1²/12 + 0.01² = 0.051558; ν_eff = 3.11; k = t(3) = 3.31; U = 0.7516.
  for (const char* teil :
       {"\"einheit\": \"g\", \"unsicherheit\": \"0.76 g\", \"urteil\": \"bedingt bestanden\"}",
        "\"entscheidungsregel\": {\"wort\": \"vierstufig\", \"name\": \"vierstufig mit Schutzband w = U\", "
        "\"quelle\": \"ILAC-G8:09/2019, 4.2.3\"}",
        "\"messunsicherheit\": {\"pruefmittel\": \"Kontrollwaage\", \"budgets\": [",
        "{\"groesse\": \"Prüflast: Kontrollwaage U/k\", \"wert\": \"U = 0.02 g, k = 2\", \"verteilung\": "
        "\"normal "
        "(Kalibrierschein)\", \"freiheitsgrade\": null, \"standardunsicherheit\": \"0.01\", "
        "\"anteil_prozent\": 0}",
        "\"u\": \"0.23\", \"nu_eff\": 3, \"k\": \"3.31\"", "\"gesamt\": \"bedingt bestanden\""})
    EXPECT_NE(lauf.aus.find(teil), std::string::npos) << teil << "\n" << lauf.aus;
}

struct Strengfall {
  const char* name;
  std::vector<std::string> optionen;
  int status;
  const char* gesamt;
};

void PrintTo(const Strengfall& f, std::ostream* os) { *os << f.name; }

class StrengNurBeiBestanden : public testing::TestWithParam<Strengfall> {};

TEST_P(StrengNurBeiBestanden, Rueckgabewert) {
  const Lauf lauf = Ausfuehren(kProgramm, Mit(Mit(kAufruf, GetParam().optionen), {"--streng"}), kWerte);
  EXPECT_EQ(lauf.status, GetParam().status) << lauf.fehler;
  EXPECT_NE(lauf.aus.find(GetParam().gesamt), std::string::npos) << lauf.aus;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, StrengNurBeiBestanden,
    testing::Values(
        Strengfall{"EinfachMitGewichten", {"--pruefmittel-klasse", "F1"}, 0, "Prüfergebnis: bestanden\n"},
        Strengfall{"Schutzband",
                   {"--pruefmittel-klasse", "F1", "--entscheidungsregel", "schutzband"},
                   3,
                   "Prüfergebnis: nicht bestanden\n"},
        Strengfall{"BedingtBestanden",
                   {"--pruefmittel-klasse", "F1", "--entscheidungsregel", "vierstufig"},
                   3,
                   "Prüfergebnis: bedingt bestanden\n"},
        // Without test equipment the mean error stays open; s, which needs none, fails.
        Strengfall{
            "OhnePruefmittel", {"--entscheidungsregel", "schutzband"}, 3, "Prüfergebnis: nicht bestanden\n"}),
    [](const auto& info) { return std::string(info.param.name); });

const std::string kReihe =
    "Dynamisches Wägen: Messreihe, Formatversion 1\n"
    "Einheit: g\n"
    "Nachkommastellen: 1\n"
    "Höhstlast:   1000.0\n"
    "Last:      500.0\n"
    "statische Anzeige:      500.0\n"
    "Genauigkeitsklasse: XIII(1)\n"
    "Eichwert e: 0.5\n"
    "Prüfung: erst\n"
    "Mindestzahl der Wägungen: \n"
    "Entscheidungsregel: schutzband\n"
    "Prüfmittel Klasse: F1\n"
    "Ein Schlüssel von später: wird übergangen\n"
    "Messwerte: 4\n"
    "     499.5 g           -0.5 g\n"
    "     500.5 g            0.5 g\n"
    "     500.0 g            0.0 g\n"
    "     500.4 g            0.4 g\n";

TEST(Unsicherheit, EinstellungenAusDerReihendateiOptionErsetztSieMitHinweis) {
  const TempVerzeichnis dir;
  const std::string datei = dir.Datei("reihe.messreihe", kReihe);
  Lauf lauf = Ausfuehren(kProgramm, {datei});
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_NE(lauf.aus.find("Entscheidungsregel: Schutzband w = U (ILAC-G8:09/2019, 4.2.2)\n"),
            std::string::npos)
      << lauf.aus;
  EXPECT_NE(lauf.aus.find("Prüfergebnis: nicht bestanden\n"), std::string::npos) << lauf.aus;

  lauf = Ausfuehren(kProgramm, {"--entscheidungsregel", "einfach", datei});
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_TRUE(lauf.aus.starts_with(
      "Hinweis: Entscheidungsregel aus dem Aufruf: „einfach“ statt „schutzband“ aus der Datei\n"))
      << lauf.aus;
  EXPECT_NE(lauf.aus.find("Prüfergebnis: bestanden\n"), std::string::npos) << lauf.aus;
}

std::string Reihe(const char* last, const std::vector<const char*>& zeilen) {
  std::string text = std::string("Dynamisches Wägen: Messreihe, Formatversion 1\nEinheit: g\nNachkommastellen: 1\n") +
                     "Höhstlast: 1000\nLast: " + last + "\nstatische Anzeige: " + last +
                     "\nMesswerte: " + std::to_string(zeilen.size()) + "\n";
  for (const char* zeile : zeilen) text += std::string(zeile) + "\n";
  return text;
}

// A lab's three-load report with weights of class F1 under the guard band: at 1000 g the mean error
// 0.44 g passes simple acceptance but not 0.44 g + U = 0.074 g ≤ 0.50 g. The report file keeps the
// rule, so that it is judged the same when read again.
TEST(Unsicherheit, DreiLastenBerichtMitSchutzband) {
  const TempVerzeichnis dir;
  const std::vector<std::string> reihen{
      dir.Datei("min.messreihe", Reihe("100", {"     100.0 g            0.0 g", "     100.1 g            0.1 g"})),
      dir.Datei("mitte.messreihe", Reihe("500", {"     500.0 g            0.0 g", "     500.1 g            0.1 g"})),
      dir.Datei("max.messreihe", Reihe("1000", {"    1000.4 g            0.4 g", "    1000.5 g            0.5 g",
                                                "    1000.4 g            0.4 g", "    1000.5 g            0.5 g",
                                                "    1000.4 g            0.4 g"}))};
  const std::string ziel = dir.pfad() + "/bericht.pruefbericht";
  Lauf lauf = Ausfuehren(kProgramm, Mit({"--klasse", "X(1)", "--eichwert", "0.5", "--entscheidungsregel",
                                         "schutzband", "--pruefmittel-klasse", "F1", "--streng", "--bericht", ziel},
                                        reihen));
  EXPECT_EQ(lauf.status, 3) << lauf.fehler;
  for (const char* teil : {"  Abweichung des Mittelwerts   ±0.50 g    0.44 g     0.074 g   nicht bestanden\n",
                           "Entscheidungsregel: Schutzband w = U (ILAC-G8:09/2019, 4.2.2)\n",
                           "Gesamturteil: nicht bestanden\n"})
    EXPECT_NE(lauf.aus.find(teil), std::string::npos) << teil << "\n" << lauf.aus;

  const Lauf wieder = Ausfuehren(kProgramm, {ziel});
  EXPECT_EQ(wieder.status, 0) << wieder.fehler;
  EXPECT_EQ(wieder.aus.substr(wieder.aus.find("Entscheidungsregel")),
            lauf.aus.substr(lauf.aus.find("Entscheidungsregel")));
}

struct Fehlerfall {
  const char* name;
  std::vector<std::string> optionen;
  const char* meldung;
};

void PrintTo(const Fehlerfall& f, std::ostream* os) { *os << f.name; }

class UnsicherheitAufruffehler : public testing::TestWithParam<Fehlerfall> {};

TEST_P(UnsicherheitAufruffehler, MeldungUndStatusEins) {
  const Lauf lauf = Ausfuehren(kProgramm, GetParam().optionen, kWerte);
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.aus, "");
  EXPECT_TRUE(
      lauf.fehler.starts_with("messreihe-auswerten: " + std::string(GetParam().meldung) + "\nAufruf: "))
      << lauf.fehler;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, UnsicherheitAufruffehler,
    testing::Values(
        Fehlerfall{"RegelOhneKlasse",
                   {"--last", "500", "--hoechstlast", "1000", "--entscheidungsregel", "schutzband"},
                   "--entscheidungsregel gilt nur mit --klasse (der Genauigkeitsklasse der Waage)"},
        Fehlerfall{"UnbekannteRegel", Mit(kAufruf, {"--entscheidungsregel", "streng"}),
                   "Die Entscheidungsregel „streng“ ist unbekannt (einfach, schutzband, vierstufig)."},
        Fehlerfall{"KlasseUndU", Mit(kAufruf, {"--pruefmittel-klasse", "F1", "--pruefmittel-u", "0.01"}),
                   "Die Klasse der Gewichtsstücke und U aus ihrem Kalibrierschein schließen einander aus."},
        Fehlerfall{"Abdeckung", Mit(kAufruf, {"--abdeckung", "3"}),
                   "Die Abdeckung „3“ ist weder 2 noch auto."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
