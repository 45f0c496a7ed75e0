// The report's verdict: every series judged with its own settings by the report's class, "bestanden"
// only when all pass, "nicht bestanden" when one fails, else none for the whole when a series has no
// verdict. And which series belong.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Berichtsbeispiel.h"
#include "messreihe/Pruefkennung.h"
#include "pruefung/Pruefbericht.h"
#include "pruefung/Pruefberichtsdatei.h"

namespace {

using Texte = std::vector<std::string>;

Pruefbericht Gelesen(const std::string& text) {
  auto ergebnis = PruefberichtLesen(text);
  if (const auto* fehler = std::get_if<Reihendateifehler>(&ergebnis)) {
    ADD_FAILURE() << FehlerText(*fehler);
    return {};
  }
  return std::get<Pruefbericht>(ergebnis);
}

// Per series "verdict | limit of the mean error | mean error".
Texte Punkte(const Berichtsergebnis& e) {
  Texte texte;
  for (const Punktergebnis& p : e.punkte) {
    if (!p.pruefergebnis) {
      texte.push_back("ohne Prüfung");
      continue;
    }
    const Pruefergebnis& u = *p.pruefergebnis;
    texte.push_back(std::string(GesamtText(u)) +
                    (u.kriterien.empty()
                         ? ""
                         : " | " + GrenzeText(u.kriterien[0]) + " | " + MesswertText(u.kriterien[0])));
  }
  return texte;
}

TEST(BerichtAuswerten, DreiLastenBestanden) {
  const Berichtsergebnis e = BerichtAuswerten(Gelesen(kDreiLasten));
  // "nahe Min" is judged with its own two decimals.
  EXPECT_EQ(Punkte(e), (Texte{"bestanden | ±0.250 g | 0.020 g", "bestanden | ±0.50 g | 0.04 g",
                              "bestanden | ±0.50 g | 0.08 g"}));
  EXPECT_EQ(e.punkte[1].auswertung.textZahlWaeg, "5");
  EXPECT_EQ(GesamturteilText(e.gesamt), "bestanden");
  EXPECT_EQ(e.gruende, Texte{});
}

TEST(BerichtAuswerten, EineReiheNichtBestanden) {
  Pruefbericht bericht = Gelesen(kDreiLasten);
  bericht.punkte[2].reihe.eintraege = {"    1001.0 g            1.0 g", "    1001.2 g            1.2 g",
                                       "    1000.9 g            0.9 g", "    1001.1 g            1.1 g",
                                       "    1001.0 g            1.0 g"};
  const Berichtsergebnis e = BerichtAuswerten(bericht);
  EXPECT_EQ(Punkte(e), (Texte{"bestanden | ±0.250 g | 0.020 g", "bestanden | ±0.50 g | 0.04 g",
                              "nicht bestanden | ±0.50 g | 1.04 g"}));
  EXPECT_EQ(GesamturteilText(e.gesamt), "nicht bestanden");
  EXPECT_EQ(e.gruende, Texte{"Prüfpunkt „nahe Max“ ist nicht bestanden: Abweichung des Mittelwerts."});
}

// Weights of class F1 and the rule in four steps: at 1000 g the mean error 0.44 g lies within
// ±0.50 g, but 0.44 g + U = 0.074 g does not; the report is as good as its worst series.
TEST(BerichtAuswerten, VierstufigDasSchlechtesteUrteil) {
  Pruefbericht bericht = Gelesen(kDreiLasten);
  bericht.pruefung.unsicherheit.regel = "vierstufig";
  bericht.pruefung.unsicherheit.klasse = "F1";
  bericht.punkte[2].reihe.eintraege = {"    1000.4 g            0.4 g", "    1000.5 g            0.5 g",
                                       "    1000.4 g            0.4 g", "    1000.5 g            0.5 g",
                                       "    1000.4 g            0.4 g"};
  const Berichtsergebnis e = BerichtAuswerten(bericht);
  EXPECT_EQ(Punkte(e), (Texte{"bestanden | ±0.250 g | 0.020 g", "bestanden | ±0.50 g | 0.04 g",
                              "bedingt bestanden | ±0.50 g | 0.44 g"}));
  EXPECT_EQ(e.punkte[2].pruefergebnis->kriterien[0].unsicherheit, "0.074");
  EXPECT_EQ(GesamturteilText(e.gesamt), "bedingt bestanden");
  EXPECT_EQ(e.gruende, Texte{"Prüfpunkt „nahe Max“ ist bedingt bestanden: Abweichung des Mittelwerts."});
}

TEST(BerichtAuswerten, NichtBestandenNebenEinerReiheOhneUrteil) {
  // Failing at one load and without a verdict at another: the failure decides, both are named.
  Pruefbericht bericht = Gelesen(kDreiLasten);
  bericht.punkte[0].reihe.Setzen("Einheit", "lb");
  bericht.punkte[2].reihe.eintraege.resize(4);
  const Berichtsergebnis e = BerichtAuswerten(bericht);
  EXPECT_EQ(Punkte(e),
            (Texte{"keine Prüfung", "bestanden | ±0.50 g | 0.04 g", "nicht bestanden | ±0.50 g | 0.05 g"}));
  EXPECT_EQ(GesamturteilText(e.gesamt), "nicht bestanden");
  EXPECT_EQ(
      e.gruende,
      (Texte{"Prüfpunkt „nahe Min“ hat kein Urteil: Keine Prüfung: die Einheit „lb“ ist keine Masseneinheit "
             "(mg, g, kg, t).",
             "Prüfpunkt „nahe Max“ ist nicht bestanden: Zahl der Wägungen."}));
}

// The overall verdict from the verdicts of the series: a failure wins over a series that cannot be
// judged, which wins over a pass.
struct Urteilsfall {
  const char* name;
  void (*aendern)(Pruefbericht&);
  const char* gesamt;
};

void PrintTo(const Urteilsfall& f, std::ostream* os) { *os << f.name; }

void NichtBestanden(Pruefpunkt& p) { p.reihe.eintraege.resize(4); }  // below the least number, 5
void OhneUrteil(Pruefpunkt& p) { p.reihe.Setzen("Einheit", "lb"); }
void NochNichtBestimmbar(Pruefbericht& b, Pruefpunkt& p) {
  b.pruefung.mindestzahl.clear();
  p.reihe.eintraege.clear();
}

class Gesamturteilsfall : public testing::TestWithParam<Urteilsfall> {};

TEST_P(Gesamturteilsfall, FolgtDenReihen) {
  Pruefbericht bericht = Gelesen(kDreiLasten);
  GetParam().aendern(bericht);
  EXPECT_EQ(GesamturteilText(BerichtAuswerten(bericht).gesamt), GetParam().gesamt);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Gesamturteilsfall,
    testing::Values(
        Urteilsfall{"AlleBestanden", [](Pruefbericht&) {}, "bestanden"},
        Urteilsfall{"EineNichtBestanden", [](Pruefbericht& b) { NichtBestanden(b.punkte[1]); },
                    "nicht bestanden"},
        Urteilsfall{"EineOhneUrteil", [](Pruefbericht& b) { OhneUrteil(b.punkte[0]); }, "keine Prüfung"},
        Urteilsfall{"ZweiOhneUrteil",
                    [](Pruefbericht& b) {
                      OhneUrteil(b.punkte[0]);
                      OhneUrteil(b.punkte[2]);
                    },
                    "keine Prüfung"},
        Urteilsfall{"OhneUrteilVorNichtBestanden",
                    [](Pruefbericht& b) {
                      OhneUrteil(b.punkte[0]);
                      NichtBestanden(b.punkte[1]);
                    },
                    "nicht bestanden"},
        Urteilsfall{"NichtBestandenVorOhneUrteil",
                    [](Pruefbericht& b) {
                      NichtBestanden(b.punkte[0]);
                      OhneUrteil(b.punkte[2]);
                    },
                    "nicht bestanden"},
        Urteilsfall{"NochNichtBestimmbar", [](Pruefbericht& b) { NochNichtBestimmbar(b, b.punkte[1]); },
                    "keine Prüfung"},
        Urteilsfall{"NochNichtBestimmbarUndNichtBestanden",
                    [](Pruefbericht& b) {
                      NochNichtBestimmbar(b, b.punkte[1]);
                      b.punkte[2].reihe.eintraege = {"    1001.0 g            1.0 g",
                                                     "    1001.2 g            1.2 g",
                                                     "    1000.9 g            0.9 g"};
                    },
                    "nicht bestanden"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BerichtAuswerten, ReiheOhneWaegungenIstNochNichtBestimmbar) {
  Pruefbericht bericht = Gelesen(kDreiLasten);
  bericht.pruefung.mindestzahl.clear();
  bericht.punkte[1].reihe.eintraege.clear();
  const Berichtsergebnis e = BerichtAuswerten(bericht);
  EXPECT_EQ(GesamtText(*e.punkte[1].pruefergebnis), "noch nicht bestimmbar");
  EXPECT_EQ(GesamturteilText(e.gesamt), "keine Prüfung");
  EXPECT_EQ(e.gruende, Texte{"Prüfpunkt „zwischen“ ist noch nicht bestimmbar."});
}

TEST(BerichtAuswerten, LastAusserhalbDerKlasseGibtKeinePruefung) {
  Pruefbericht bericht = Gelesen(kDreiLasten);
  bericht.punkte[1].reihe.Setzen("Höhstlast", "100000");
  const Berichtsergebnis e = BerichtAuswerten(bericht);
  EXPECT_EQ(GesamturteilText(e.gesamt), "keine Prüfung");
  ASSERT_EQ(e.gruende.size(), 1u);
  EXPECT_TRUE(e.gruende[0].starts_with("Prüfpunkt „zwischen“ hat kein Urteil: ")) << e.gruende[0];
}

TEST(BerichtAuswerten, OhneKlasseOderOhneReihenKeinePruefung) {
  Pruefbericht ohneKlasse = Gelesen(kDreiLasten);
  ohneKlasse.pruefung.klasse.clear();
  const Berichtsergebnis e = BerichtAuswerten(ohneKlasse);
  EXPECT_EQ(Punkte(e), (Texte{"ohne Prüfung", "ohne Prüfung", "ohne Prüfung"}));
  EXPECT_EQ(e.punkte[2].auswertung.textZahlWaeg, "5");
  EXPECT_EQ(GesamturteilText(e.gesamt), "keine Prüfung");
  EXPECT_EQ(e.gruende, Texte{"Ohne Genauigkeitsklasse gibt es kein Urteil."});

  Pruefbericht leer = Gelesen(kDreiLasten);
  leer.punkte.clear();
  const Berichtsergebnis ohneReihen = BerichtAuswerten(leer);
  EXPECT_EQ(GesamturteilText(ohneReihen.gesamt), "keine Prüfung");
  EXPECT_EQ(ohneReihen.gruende, Texte{"Der Prüfbericht enthält keine Prüfpunkte."});
}

struct Zuordnung {
  const char* name;
  Pruefkennung bericht;  // only Prüfling and Seriennummer matter
  Pruefkennung reihe;
  std::optional<std::string> meldung;
};

void PrintTo(const Zuordnung& z, std::ostream* os) { *os << z.name; }

Pruefkennung Kennung(std::string pruefling, std::string seriennummer) {
  Pruefkennung k;
  k.pruefling = std::move(pruefling);
  k.seriennummer = std::move(seriennummer);
  return k;
}

class PasstZumBerichtFall : public testing::TestWithParam<Zuordnung> {};

TEST_P(PasstZumBerichtFall, NurGleichesGeraet) {
  Pruefbericht bericht;
  bericht.kennung = GetParam().bericht;
  Reihendatei reihe = Gelesen(kDreiLasten).punkte[0].reihe;
  reihe.Setzen("Einheit", "kg");  // another unit or decimals are fine
  reihe.Setzen("Nachkommastellen", "3");
  PruefkennungInKopf(GetParam().reihe, reihe);
  EXPECT_EQ(PasstZumBericht(bericht, reihe), GetParam().meldung);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PasstZumBerichtFall,
    testing::Values(
        Zuordnung{"Gleich", Kennung("TW-3", "4711"), Kennung("TW-3", "4711"), std::nullopt},
        Zuordnung{"RandblanksZaehlenNicht", Kennung("TW-3", "4711"), Kennung(" TW-3", "4711 "), std::nullopt},
        Zuordnung{"AndereSeriennummer", Kennung("TW-3", "4711"), Kennung("TW-3", "4712"),
                  "Die Messreihe gehört zu Seriennummer „4712“, der Prüfbericht zu „4711“."},
        Zuordnung{"AndererPruefling", Kennung("TW-3", "4711"), Kennung("TW-30", "4711"),
                  "Die Messreihe gehört zu Prüfling „TW-30“, der Prüfbericht zu „TW-3“."},
        Zuordnung{"BerichtOhneAngabenNimmtJede", Kennung("", ""), Kennung("TW-30", "9"), std::nullopt},
        Zuordnung{"ReiheOhneAngabenPasst", Kennung("TW-3", "4711"), Kennung("", ""), std::nullopt},
        Zuordnung{"NurSeriennummerImBericht", Kennung("", "4711"), Kennung("TW-30", "4712"),
                  "Die Messreihe gehört zu Seriennummer „4712“, der Prüfbericht zu „4711“."}),
    [](const testing::TestParamInfo<Zuordnung>& info) { return std::string(info.param.name); });

}  // namespace
