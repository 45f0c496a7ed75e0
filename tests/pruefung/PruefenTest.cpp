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
  std::int32_t d;
  std::string einheit;
  std::vector<std::string> zeilen;
};

Reihe Aufnehmen(const std::vector<std::string>& werte, std::string last, std::int32_t d,
                std::string einheit = "g") {
  Reihe r{std::move(last), d, std::move(einheit), {}};
  for (const std::string& wert : werte) r.zeilen.push_back(*MesswertUebernehmen(wert, r.last, d, r.einheit).zeile);
  return r;
}

Pruefergebnis Urteil(const Pruefeinstellungen& e, const Reihe& r) {
  const Auswertung a = MessreiheAuswerten(r.zeilen, r.last, "100000", r.d, r.einheit);
  return Pruefen(e, r.zeilen, r.last, r.d, r.einheit, a);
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
  const Reihe r = Aufnehmen({"499.5", "500.5", "500.0", "500.4"}, "500", 1);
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
  const Reihe r = Aufnehmen({"1000", "1001", "999"}, "1000", 0);
  const Pruefergebnis p = Urteil({"XIII(0.5)", "1", Pruefart::erst, ""}, r);
  ASSERT_EQ(p.kriterien.size(), 2u);
  EXPECT_EQ(GrenzeText(p.kriterien[1]), "≤ 0.4 g");
  EXPECT_EQ(MesswertText(p.kriterien[1]), "1.0 g");
  EXPECT_EQ(GesamtText(p), "nicht bestanden");
}

TEST(Pruefen, XIIIMitHalbemGrammBei500GrammUndWertGenauAufDerGrenze) {
  // 500 g are 1 000 e: the second band, ±1 e = ±0.5 g initially. The mean error 0.50 lies on it.
  const Reihe r = Aufnehmen({"500.0", "501.0"}, "500", 1);
  const Pruefergebnis p = Urteil({"XIII(1)", "0.5", Pruefart::erst, ""}, r);
  EXPECT_EQ(Zeilen(p), (Texte{"Abweichung des Mittelwerts | ±0.50 g | 0.50 g | bestanden",
                              "Standardabweichung (s) | ≤ 0.80 g | 0.71 g | bestanden"}));
  const Reihe knapp = Aufnehmen({"500.1", "501.0"}, "500", 1);
  EXPECT_EQ(Zeilen(Urteil({"XIII(1)", "0.5", Pruefart::erst, ""}, knapp))[0],
            "Abweichung des Mittelwerts | ±0.50 g | 0.55 g | nicht bestanden");
}

TEST(Pruefen, YaNenntDieWaegungAusserhalbDerGrenze) {
  // 1 000 g are 1 000 e: ±1.5 e. Twenty weighings, the seventh 2 g off.
  std::vector<std::string> werte(20, "1000");
  werte[3] = "1001";
  werte[9] = "999";
  werte[6] = "1002";
  const Pruefergebnis p = Urteil({"Y(a)", "1", Pruefart::erst, ""}, Aufnehmen(werte, "1000", 0));
  EXPECT_EQ(Zeilen(p), Texte{"Abweichung jeder Wägung | ±1.5 g | 2 g | nicht bestanden"});
  EXPECT_EQ(p.hinweise, Texte{"Wägung 7: 1002 g, Abweichung 2 g außerhalb von ±1.5 g."});
  EXPECT_EQ(GesamtText(p), "nicht bestanden");
  EXPECT_EQ(p.anzahl, 20u);
}

TEST(Pruefen, EinzelwertGenauAufDerGrenzeBestehtUndVieleAusserhalbWerdenGezaehlt) {
  EXPECT_EQ(Zeilen(Urteil({"Y(a)", "1", Pruefart::erst, ""}, Aufnehmen({"998.5", "1001.5"}, "1000", 1))),
            Texte{"Abweichung jeder Wägung | ±1.5 g | -1.5 g | bestanden"});
  const Pruefergebnis p =
      Urteil({"Y(a)", "1", Pruefart::erst, ""}, Aufnehmen(std::vector<std::string>(13, "1003"), "1000", 0));
  ASSERT_EQ(p.hinweise.size(), kGenannteWaegungen + 1);
  EXPECT_EQ(p.hinweise.back(), "… und 3 weitere Wägungen außerhalb der Grenze.");
}

TEST(Pruefen, KilogrammUndTonneWerdenGenauUmgerechnet) {
  // 0.5 kg = 500 g: s ≤ 0.8 g = 0.0008 kg. 20 kg: 0.053 % of 20 000 g = 10.6 g = 0.0000106 t.
  const Pruefergebnis kg = Urteil({"XIII(1)", "0.0005", Pruefart::erst, ""}, Aufnehmen({"0.5", "0.501"}, "0.5", 3, "kg"));
  EXPECT_EQ(GrenzeText(kg.kriterien[1]), "≤ 0.0008 kg");
  const Pruefergebnis t = Urteil({"XIII(1)", "0.00001", Pruefart::erst, ""}, Aufnehmen({"0.02", "0.02"}, "0.02", 2, "t"));
  EXPECT_EQ(GrenzeText(t.kriterien[1]), "≤ 0.0000106 t");
  EXPECT_EQ(GesamtText(t), "bestanden");
}

struct Ohnefall {
  const char* name;
  Pruefeinstellungen einstellungen;
  const char* einheit;
  const char* last;
  Texte hinweise;
};

void PrintTo(const Ohnefall& f, std::ostream* os) { *os << f.name; }

class KeinUrteil : public testing::TestWithParam<Ohnefall> {};

TEST_P(KeinUrteil, HinweisSagtWarum) {
  const Ohnefall& f = GetParam();
  const Pruefergebnis p = Urteil(f.einstellungen, Aufnehmen({"1000", "1001"}, f.last, 0, f.einheit));
  EXPECT_FALSE(p.gesamt);
  EXPECT_TRUE(p.kriterien.empty());
  EXPECT_EQ(p.hinweise, f.hinweise);
  EXPECT_EQ(GesamtText(p), "keine Prüfung");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KeinUrteil,
    testing::Values(
        Ohnefall{"FreieEinheit", {"XIII(1)", "1", Pruefart::erst, ""}, "lb", "1000",
                 {"Keine Prüfung: die Einheit „lb“ ist keine Masseneinheit (mg, g, kg, t)."}},
        Ohnefall{"KlasseUndFaktorPassenNicht", {"XI(1)", "1", Pruefart::erst, ""}, "g", "1000",
                 {"Die Klasse XI(1) gibt es nicht: XI verlangt einen Faktor (x) kleiner als 1."}},
        Ohnefall{"EichwertNull", {"Y(a)", "0", Pruefart::erst, ""}, "g", "1000",
                 {"Der Eichwert e „0“ ist nicht größer als 0."}},
        Ohnefall{"EichwertNegativ", {"Y(a)", "-0.5", Pruefart::erst, ""}, "g", "1000",
                 {"Der Eichwert e „-0.5“ ist nicht größer als 0."}},
        Ohnefall{"EichwertFehltUndMindestzahlFalsch", {"Y(a)", " ", Pruefart::erst, "zehn"}, "g", "1000",
                 {"Der Eichwert e fehlt.", "Die Mindestzahl der Wägungen „zehn“ ist keine ganze Zahl größer als 0."}},
        Ohnefall{"EichwertKeineZahl", {"Y(a)", "1,5", Pruefart::erst, ""}, "g", "1000",
                 {"Der Eichwert e „1,5“ ist keine Zahl."}},
        Ohnefall{"LastUeberDemBereichDerKlasse", {"XIIII(2)", "1", Pruefart::erst, ""}, "g", "1000.5",
                 {"Die Last „1000.5“ liegt über 1 000 e, dem Bereich der Klasse XIIII(2)."}}));

TEST(Pruefen, SErstAbZweiWaegungenUndMindestzahl) {
  Pruefergebnis p = Urteil({"XIII(1)", "1", Pruefart::erst, "3"}, Aufnehmen({"1000"}, "1000", 0));
  EXPECT_EQ(Zeilen(p), (Texte{"Abweichung des Mittelwerts | ±1.0 g | 0.0 g | bestanden",
                              "Standardabweichung (s) | ≤ 0.8 g | – | noch nicht bestimmbar",
                              "Zahl der Wägungen | ≥ 3 | 1 | nicht bestanden"}));
  EXPECT_EQ(p.hinweise, Texte{"Standardabweichung (s): erst ab zwei Wägungen bestimmbar."});
  EXPECT_EQ(GesamtText(p), "nicht bestanden");

  p = Urteil({"XIII(1)", "1", Pruefart::erst, ""}, Aufnehmen({"1000"}, "1000", 0));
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
