// The verdict on a series taken over and evaluated as the window does it: the worked cases, a value
// exactly on its limit, units, and the settings that give no verdict.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messreihe/MessreiheAuswerten.h"
#include "messreihe/MesswertUebernehmen.h"
#include "pruefung/Pruefergebnis.h"

namespace {

struct Reihe {
  std::string last;
  std::string hoechstlast;
  std::int32_t d;
  std::string einheit;
  std::vector<std::string> zeilen;
};

Reihe Aufnehmen(const std::vector<std::string>& werte, std::string last, std::string hoechstlast, std::int32_t d,
                std::string einheit = "g") {
  Reihe r{std::move(last), std::move(hoechstlast), d, std::move(einheit), {}};
  for (const std::string& wert : werte) r.zeilen.push_back(*MesswertUebernehmen(wert, r.last, d, r.einheit).zeile);
  return r;
}

Pruefergebnis Urteil(const Pruefeinstellungen& e, const Reihe& r) {
  const Auswertung a = MessreiheAuswerten(r.zeilen, r.last, r.hoechstlast, r.d, r.einheit);
  return Pruefen(e, r.zeilen, r.last, r.hoechstlast, r.d, r.einheit, a);
}

// One line per criterion: "name | limit | figure | verdict".
std::vector<std::string> Zeilen(const Pruefergebnis& p) {
  std::vector<std::string> zeilen;
  for (const Kriterium& k : p.kriterien)
    zeilen.push_back(k.name + " | " + GrenzeText(k) + " | " + MesswertText(k) + " | " +
                     std::string(UrteilText(k.urteil)));
  return zeilen;
}

using Texte = std::vector<std::string>;

TEST(Pruefen, X1Bei500GrammErstUndInBetrieb) {
  const Reihe r = Aufnehmen({"499.5", "500.5", "500.0", "500.4"}, "500", "1000", 1);
  Pruefergebnis p = Urteil({"X(1)", "0.5", Pruefart::erst, ""}, r);
  EXPECT_EQ(EinstellungenText(p), "Klasse XIII(1), e = 0.5 g, Ersteichung");
  EXPECT_EQ(Zeilen(p), (Texte{"Abweichung des Mittelwerts | ±0.50 g | 0.10 g | bestanden",
                              "Standardabweichung (s) | ≤ 0.80 g | 0.45 g | bestanden"}));
  EXPECT_EQ(p.hinweise, Texte{"X(1) gilt als XIII(1)."});
  EXPECT_EQ(GesamtText(p), "bestanden");

  p = Urteil({"X(1)", "0.5", Pruefart::betrieb, ""}, r);
  EXPECT_EQ(EinstellungenText(p), "Klasse XIII(1), e = 0.5 g, in Betrieb (Verkehrsfehlergrenzen)");
  EXPECT_EQ(Zeilen(p), (Texte{"Abweichung des Mittelwerts | ±1.00 g | 0.10 g | bestanden",
                              "Standardabweichung (s) | ≤ 1.00 g | 0.45 g | bestanden"}));
}

TEST(Pruefen, FaktorHalbBei1000Gramm) {
  const Reihe r = Aufnehmen({"1000", "1001", "999"}, "1000", "2000", 0);
  const Pruefergebnis p = Urteil({"XIII(0.5)", "1", Pruefart::erst, ""}, r);
  ASSERT_EQ(p.kriterien.size(), 2u);
  EXPECT_EQ(GrenzeText(p.kriterien[1]), "≤ 0.4 g");
  EXPECT_EQ(MesswertText(p.kriterien[1]), "1.0 g");
  EXPECT_EQ(GesamtText(p), "nicht bestanden");
}

TEST(Pruefen, XIIIMitHalbemGrammBei500GrammUndWertGenauAufDerGrenze) {
  // 500 g are 1 000 e: the second band, ±1 e = ±0.5 g initially. The mean error 0.50 lies on it.
  const Reihe r = Aufnehmen({"500.0", "501.0"}, "500", "1000", 1);
  const Pruefergebnis p = Urteil({"XIII(1)", "0.5", Pruefart::erst, ""}, r);
  EXPECT_EQ(Zeilen(p), (Texte{"Abweichung des Mittelwerts | ±0.50 g | 0.50 g | bestanden",
                              "Standardabweichung (s) | ≤ 0.80 g | 0.71 g | bestanden"}));
  const Reihe knapp = Aufnehmen({"500.1", "501.0"}, "500", "1000", 1);
  EXPECT_EQ(Zeilen(Urteil({"XIII(1)", "0.5", Pruefart::erst, ""}, knapp))[0],
            "Abweichung des Mittelwerts | ±0.50 g | 0.55 g | nicht bestanden");
}

TEST(Pruefen, YaNenntDieWaegungAusserhalbDerGrenze) {
  // 1 000 g are 1 000 e: ±1.5 e. Twenty weighings, the seventh 1.6 g off.
  std::vector<std::string> werte(20, "1000.0");
  werte[3] = "1001.0";
  werte[9] = "999.0";
  werte[6] = "1001.6";
  const Pruefergebnis p = Urteil({"Y(a)", "1", Pruefart::erst, ""}, Aufnehmen(werte, "1000.0", "2000", 1));
  EXPECT_EQ(Zeilen(p), Texte{"Abweichung jeder Wägung | ±1.5 g | 1.6 g | nicht bestanden"});
  EXPECT_EQ(p.hinweise, Texte{"Wägung 7: 1001.6 g, Abweichung 1.6 g außerhalb von ±1.5 g."});
  EXPECT_EQ(GesamtText(p), "nicht bestanden");
  EXPECT_EQ(p.anzahl, 20u);
}

TEST(Pruefen, EinzelwertGenauAufDerGrenzeBestehtUndVieleAusserhalbWerdenGezaehlt) {
  EXPECT_EQ(Zeilen(Urteil({"Y(a)", "1", Pruefart::erst, ""}, Aufnehmen({"998.5", "1001.5"}, "1000", "2000", 1))),
            Texte{"Abweichung jeder Wägung | ±1.5 g | -1.5 g | bestanden"});
  const Pruefergebnis p =
      Urteil({"Y(a)", "1", Pruefart::erst, ""}, Aufnehmen(std::vector<std::string>(13, "1001.6"), "1000", "2000", 1));
  ASSERT_EQ(p.hinweise.size(), kGenannteWaegungen + 1);
  EXPECT_EQ(p.hinweise.back(), "… und 3 weitere Wägungen außerhalb der Grenze.");
}

TEST(Pruefen, KilogrammUndTonneWerdenGenauUmgerechnet) {
  // 0.5 kg = 500 g: s ≤ 0.8 g = 0.0008 kg. 20 kg: 0.053 % of 20 000 g = 10.6 g = 0.0000106 t.
  const Pruefergebnis kg = Urteil({"XIII(1)", "0.0005", Pruefart::erst, ""}, Aufnehmen({"0.5", "0.501"}, "0.5", "1", 3, "kg"));
  EXPECT_EQ(GrenzeText(kg.kriterien[1]), "≤ 0.0008 kg");
  const Pruefergebnis t = Urteil({"XIII(1)", "0.00001", Pruefart::erst, ""}, Aufnehmen({"0.02", "0.02"}, "0.02", "0.05", 2, "t"));
  EXPECT_EQ(GrenzeText(t.kriterien[1]), "≤ 0.0000106 t");
  EXPECT_EQ(GesamtText(t), "bestanden");
}

struct Ohnefall {
  const char* name;
  Pruefeinstellungen einstellungen;
  const char* einheit;
  const char* last;
  const char* hoechstlast;
  Texte hinweise;
};

void PrintTo(const Ohnefall& f, std::ostream* os) { *os << f.name; }

class KeinUrteil : public testing::TestWithParam<Ohnefall> {};

TEST_P(KeinUrteil, HinweisSagtWarum) {
  const Ohnefall& f = GetParam();
  const Pruefergebnis p = Urteil(f.einstellungen, Aufnehmen({"1000", "1001"}, f.last, f.hoechstlast, 0, f.einheit));
  EXPECT_FALSE(p.gesamt);
  EXPECT_TRUE(p.kriterien.empty());
  EXPECT_EQ(p.hinweise, f.hinweise);
  EXPECT_EQ(GesamtText(p), "keine Prüfung");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KeinUrteil,
    testing::Values(
        Ohnefall{"FreieEinheit", {"XIII(1)", "1", Pruefart::erst, ""}, "lb", "1000", "2000",
                 {"Keine Prüfung: die Einheit „lb“ ist keine Masseneinheit (mg, g, kg, t)."}},
        Ohnefall{"KlasseUndFaktorPassenNicht", {"XI(1)", "1", Pruefart::erst, ""}, "g", "1000", "2000",
                 {"Die Klasse XI(1) gibt es nicht: XI verlangt einen Faktor (x) kleiner als 1."}},
        Ohnefall{"EichwertNull", {"Y(a)", "0", Pruefart::erst, ""}, "g", "1000", "2000",
                 {"Der Eichwert e „0“ ist nicht größer als 0."}},
        Ohnefall{"EichwertNegativ", {"Y(a)", "-0.5", Pruefart::erst, ""}, "g", "1000", "2000",
                 {"Der Eichwert e „-0.5“ ist nicht größer als 0."}},
        Ohnefall{"EichwertFehltUndMindestzahlFalsch", {"Y(a)", " ", Pruefart::erst, "zehn"}, "g", "1000", "2000",
                 {"Der Eichwert e fehlt.", "Die Mindestzahl der Wägungen „zehn“ ist keine ganze Zahl größer als 0."}},
        Ohnefall{"EichwertKeineZahl", {"Y(a)", "1,5", Pruefart::erst, ""}, "g", "1000", "2000",
                 {"Der Eichwert e „1,5“ ist keine Zahl."}},
        Ohnefall{"LastUeberDemBereichDerKlasse", {"XIIII(2)", "5", Pruefart::erst, ""}, "g", "5000.5", "5000",
                 {"Die Last „5000.5“ liegt über 1 000 e, dem Bereich der Klasse XIIII(2)."}},
        Ohnefall{"MindestzahlZuGross", {"Y(a)", "1", Pruefart::erst, "99999999999999999999"}, "g", "1000", "2000",
                 {"Die Mindestzahl der Wägungen „99999999999999999999“ ist zu groß (höchstens 12 Stellen)."}},
        Ohnefall{"HoechstlastKeineZahl", {"Y(a)", "1", Pruefart::erst, ""}, "g", "1000", "2000,0",
                 {"Die Höhstlast „2000,0“ ist keine Zahl."}},
        // The verification scale intervals of each class and the number of intervals n = Max/e.
        Ohnefall{"EichwertZuKleinFuerXIIII", {"XIIII(2)", "0.1", Pruefart::erst, ""}, "g", "1000", "2000",
                 {"Keine Prüfung: die Klasse XIIII(2) verlangt e ≥ 5 g; der Eichwert ist e = 0.1 g."}},
        Ohnefall{"EichwertZwischenDenBereichenVonXIII", {"XIII(1)", "3", Pruefart::erst, ""}, "g", "1000", "2000",
                 {"Keine Prüfung: die Klasse XIII(1) verlangt 0.1 g ≤ e ≤ 2 g oder e ≥ 5 g; der Eichwert ist "
                  "e = 3 g."}},
        Ohnefall{"EichwertInKilogrammUnterDemVonXI", {"XI(0.5)", "0.0000005", Pruefart::erst, ""}, "kg", "1000",
                 "2000", {"Keine Prüfung: die Klasse XI(0.5) verlangt e ≥ 0.001 g; der Eichwert ist e = 0.0000005 kg."}},
        Ohnefall{"EichwertZwischenDenBereichenVonYII", {"Y(II)", "0.07", Pruefart::erst, ""}, "g", "1000", "2000",
                 {"Keine Prüfung: die Klasse Y(II) verlangt 0.001 g ≤ e ≤ 0.05 g oder e ≥ 0.1 g; der Eichwert ist "
                  "e = 0.07 g."}},
        Ohnefall{"HoechstlastUeberNmax", {"XIII(1)", "0.5", Pruefart::erst, ""}, "g", "1000", "100000",
                 {"Keine Prüfung: die Höhstlast 100000 g ist größer als 10 000 e = 5000 g; die Klasse XIII(1) "
                  "erlaubt mit e = 0.5 g höchstens n = Max/e = 10 000."}},
        Ohnefall{"HoechstlastUnterNminDesGrobenBereichs", {"XIII(1)", "5", Pruefart::erst, ""}, "g", "1000", "2000",
                 {"Keine Prüfung: die Höhstlast 2000 g ist kleiner als 500 e = 2500 g; die Klasse XIII(1) verlangt "
                  "mit e = 5 g mindestens n = Max/e = 500."}},
        Ohnefall{"RiesigerEichwertGibtKeineRiesigeGrenze", {"XIIII(2)", "1E30", Pruefart::erst, ""}, "g", "1000",
                 "  2000",
                 {"Keine Prüfung: die Höhstlast 2000 g ist kleiner als 100 e = 100000000000000000000000000000000 g; "
                  "die Klasse XIIII(2) verlangt mit e = 1E30 g mindestens n = Max/e = 100."}}));

// Y classes: an indication step d above 0.2 e widens the limit of each weighing by 0.5 e.
struct Anzeigefall {
  const char* name;
  const char* klasse;
  const char* e;
  std::vector<std::string> werte;
  std::int32_t d;
  Texte zeilen;
  Texte hinweise;
};

void PrintTo(const Anzeigefall& f, std::ostream* os) { *os << f.name; }

class GrobeAnzeige : public testing::TestWithParam<Anzeigefall> {};

TEST_P(GrobeAnzeige, GrenzeUmDenRundungsfehlerErweitert) {
  const Anzeigefall& f = GetParam();
  const Pruefergebnis p = Urteil({f.klasse, f.e, Pruefart::erst, ""}, Aufnehmen(f.werte, "1000", "2000", f.d));
  EXPECT_EQ(Zeilen(p), f.zeilen);
  EXPECT_EQ(p.hinweise, f.hinweise);
}

const std::string kErweitert1g =
    "Der Ziffernschritt der Anzeige (1 g) ist größer als 0.2 e: die Grenze jeder Wägung ist um den Rundungsfehler "
    "0.5 e = 0.5 g erweitert.";

INSTANTIATE_TEST_SUITE_P(
    Faelle, GrobeAnzeige,
    testing::Values(
        // d = 1 g, e = 1 g: 1 000 e, ±1.5 e + 0.5 e; 2 g off lies on the widened limit.
        Anzeigefall{"GanzeGrammBeiEinemGramm", "Y(a)", "1", {"1000", "1002"}, 0,
                    {"Abweichung jeder Wägung | ±2 g | 2 g | bestanden"}, {kErweitert1g}},
        Anzeigefall{"UeberDerErweitertenGrenze", "Y(a)", "1", {"1003", "1000"}, 0,
                    {"Abweichung jeder Wägung | ±2 g | 3 g | nicht bestanden"},
                    {kErweitert1g, "Wägung 1: 1003 g, Abweichung 3 g außerhalb von ±2 g."}},
        // d = 0.1 g is exactly 0.2 e for e = 0.5 g: not coarser, no widening (2 000 e: ±1.5 e).
        Anzeigefall{"SchrittGenauEinFuenftelVonE", "Y(a)", "0.5", {"1000.0", "1000.5"}, 1,
                    {"Abweichung jeder Wägung | ±0.75 g | 0.5 g | bestanden"}, {}},
        // Category X judges the mean and s, which the rule does not touch.
        Anzeigefall{"KategorieXUnberuehrt", "XIII(1)", "1", {"1000", "1001"}, 0,
                    {"Abweichung des Mittelwerts | ±1.0 g | 0.5 g | bestanden",
                     "Standardabweichung (s) | ≤ 0.8 g | 0.7 g | bestanden"},
                    {}}));

TEST(Pruefen, SErstAbZweiWaegungenUndMindestzahl) {
  Pruefergebnis p = Urteil({"XIII(1)", "1", Pruefart::erst, "3"}, Aufnehmen({"1000"}, "1000", "2000", 0));
  EXPECT_EQ(Zeilen(p), (Texte{"Abweichung des Mittelwerts | ±1.0 g | 0.0 g | bestanden",
                              "Standardabweichung (s) | ≤ 0.8 g | – | noch nicht bestimmbar",
                              "Zahl der Wägungen | ≥ 3 | 1 | nicht bestanden"}));
  EXPECT_EQ(p.hinweise, Texte{"Standardabweichung (s): erst ab zwei Wägungen bestimmbar."});
  EXPECT_EQ(GesamtText(p), "nicht bestanden");

  p = Urteil({"XIII(1)", "1", Pruefart::erst, ""}, Aufnehmen({"1000"}, "1000", "2000", 0));
  EXPECT_EQ(GesamtText(p), "noch nicht bestimmbar");
}

TEST(Pruefeinstellungen, ImKopfDerReihendateiNurMitKlasse) {
  Reihendatei datei;
  PruefeinstellungenInKopf(Pruefeinstellungen{}, datei);
  EXPECT_TRUE(datei.kopf.empty());
  EXPECT_FALSE(PruefeinstellungenAusKopf(datei));

  const Pruefeinstellungen e{"Y(b)", "0.5", Pruefart::betrieb, "20"};
  PruefeinstellungenInKopf(e, datei);
  EXPECT_EQ(datei.kopf, (std::vector<std::pair<std::string, std::string>>{{"Genauigkeitsklasse", "Y(b)"},
                                                                          {"Eichwert e", "0.5"},
                                                                          {"Prüfung", "betrieb"},
                                                                          {"Mindestzahl der Wägungen", "20"}}));
  EXPECT_EQ(PruefeinstellungenAusKopf(datei), e);
}

}  // namespace
