// The report file: what is written comes back exactly, and a file that is not one, or not whole, in
// the report or in one of its series, is refused with the line of the report named.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "Berichtsbeispiel.h"
#include "pruefung/Pruefberichtsdatei.h"

namespace {

Pruefbericht Gelesen(const std::string& text) {
  auto ergebnis = PruefberichtLesen(text);
  if (const auto* fehler = std::get_if<Reihendateifehler>(&ergebnis)) {
    ADD_FAILURE() << FehlerText(*fehler);
    return {};
  }
  return std::get<Pruefbericht>(ergebnis);
}

void ErwarteGleich(const Pruefbericht& a, const Pruefbericht& b) {
  EXPECT_EQ(a.kennung, b.kennung);
  EXPECT_EQ(a.pruefung, b.pruefung);
  ASSERT_EQ(a.punkte.size(), b.punkte.size());
  for (std::size_t i = 0; i < a.punkte.size(); ++i) {
    EXPECT_EQ(a.punkte[i].bezeichnung, b.punkte[i].bezeichnung);
    EXPECT_EQ(a.punkte[i].reihe.kopf, b.punkte[i].reihe.kopf);
    EXPECT_EQ(a.punkte[i].reihe.eintraege, b.punkte[i].reihe.eintraege);
  }
}

TEST(Pruefberichtsdatei, LiestDreiReihenUndSchreibtSieWortgetreu) {
  const Pruefbericht bericht = Gelesen(kDreiLasten);
  EXPECT_EQ(bericht.kennung.seriennummer, "4711");
  EXPECT_EQ(bericht.kennung.bemerkung, "Last mittig aufgelegt");
  EXPECT_EQ(bericht.pruefung, (Pruefeinstellungen{"XIII(1)", "0.5", Pruefart::erst, "5"}));
  ASSERT_EQ(bericht.punkte.size(), 3u);
  EXPECT_EQ(bericht.punkte[0].bezeichnung, "nahe Min");
  EXPECT_EQ(bericht.punkte[0].reihe.Feld("Nachkommastellen"), "2");
  EXPECT_EQ(bericht.punkte[2].reihe.eintraege.back(), "    1000.2 g            0.2 g");
  EXPECT_EQ(PruefberichtText(bericht), kDreiLasten);
}

TEST(Pruefberichtsdatei, RundreiseMitSonderzeichenLeerenFeldernUndLeererReihe) {
  Pruefbericht bericht;
  bericht.kennung.pruefling = "Förderbandwaage\tFB 1";
  bericht.kennung.bemerkung = "zwei\nZeilen, ein \\ und\r\nein Ende: \\n";
  bericht.pruefung.pruefart = Pruefart::betrieb;  // without a class, but kept
  Pruefbericht mitReihen = Gelesen(kDreiLasten);
  bericht.punkte = mitReihen.punkte;
  bericht.punkte[0].bezeichnung = "nahe Max\\60 m/min\nzweiter Lauf";
  bericht.punkte[1].reihe.eintraege.clear();
  bericht.punkte[1].reihe.Setzen("Bemerkung", "Prüfpunkt: 7\nZeilen: 3");
  bericht.punkte[2].bezeichnung = "";

  const std::string text = PruefberichtText(bericht);
  ErwarteGleich(Gelesen(text), bericht);
  EXPECT_EQ(PruefberichtText(Gelesen(text)), text);

  const Pruefbericht leer;
  ErwarteGleich(Gelesen(PruefberichtText(leer)), leer);
}

// A report of today has no customer, laboratory or method and reads them as empty; filled they are
// kept, and a report without them is written as before.
TEST(Pruefberichtsdatei, SpaeterHinzugekommeneAngabenNurWennGesetzt) {
  Pruefbericht bericht = Gelesen(kDreiLasten);
  EXPECT_EQ(bericht.kennung.auftraggeber, "");
  EXPECT_EQ(bericht.kennung.labor, "");
  bericht.kennung.auftraggeber = "Molkerei Nord eG";
  bericht.kennung.labor = "Prüflabor Süd\nD-PL-12345-01-00";
  bericht.kennung.verfahren = "Richtlinie 2014/32/EU, Anhang VIII";
  bericht.kennung.abweichungen = "keine";
  EXPECT_EQ(bericht.nummer, "");
  bericht.nummer = "2027-0042";
  const std::string text = PruefberichtText(bericht);
  EXPECT_NE(text.find("\nBerichtsnummer: 2027-0042\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Verfahren: Richtlinie 2014/32/EU, Anhang VIII\n"), std::string::npos) << text;
  ErwarteGleich(Gelesen(text), bericht);
  bericht.kennung.labor.clear();
  EXPECT_EQ(PruefberichtText(bericht).find("Prüflaboratorium"), std::string::npos);
}

// Both statements are made unless switched off; only a switched-off one is written.
TEST(Pruefberichtsdatei, AussagenAnOhneSchluesselAusMitNein) {
  Pruefbericht bericht = Gelesen(kDreiLasten);
  EXPECT_TRUE(bericht.aussageGegenstand);
  EXPECT_TRUE(bericht.aussageAuszuege);
  bericht.aussageAuszuege = false;
  const std::string text = PruefberichtText(bericht);
  EXPECT_NE(text.find("Aussage Auszüge: nein\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Aussage Gegenstand"), std::string::npos) << text;
  const Pruefbericht wieder = Gelesen(text);
  EXPECT_TRUE(wieder.aussageGegenstand);
  EXPECT_FALSE(wieder.aussageAuszuege);
  EXPECT_TRUE(Gelesen(Ersetzt(kDreiLasten, "Prüfpunkte: 3\n", "Aussage Gegenstand: ja\nPrüfpunkte: 3\n"))
                  .aussageGegenstand);
}

// The decision rule and the test equipment stand after the class, only when set: a report under simple
// acceptance is written byte for byte as before.
TEST(Pruefberichtsdatei, RegelUndPruefmittelNurWennGesetzt) {
  Pruefbericht bericht = Gelesen(kDreiLasten);
  EXPECT_EQ(PruefberichtText(bericht), kDreiLasten);
  bericht.pruefung.unsicherheit.regel = "schutzband";
  bericht.pruefung.unsicherheit.klasse = "F1";
  bericht.pruefung.unsicherheit.kennung = "Satz 7";
  const std::string text = PruefberichtText(bericht);
  EXPECT_NE(text.find("Mindestzahl der Wägungen: 5\n"
                      "Entscheidungsregel: schutzband\n"
                      "Prüfmittel Kennung: Satz 7\n"
                      "Prüfmittel Klasse: F1\n"
                      "Prüfpunkte: 3\n"),
            std::string::npos)
      << text;
  ErwarteGleich(Gelesen(text), bericht);
}

TEST(Pruefberichtsdatei, UnbekannteSchluesselUndByteOrderMark) {
  const std::string text =
      "\xEF\xBB\xBF" + Ersetzt(kDreiLasten, "Prüfpunkte: 3\n", "Waagenart: selbsttätig\nPrüfpunkte: 3\n");
  ErwarteGleich(Gelesen(text), Gelesen(kDreiLasten));
}

TEST(Pruefberichtsdatei, ErkenntDieErsteZeile) {
  EXPECT_TRUE(IstPruefbericht(kDreiLasten));
  EXPECT_TRUE(
      IstPruefbericht("\xEF\xBB\xBF"
                      "Dynamisches Wägen: Prüfbericht, Formatversion 7\n"));
  EXPECT_FALSE(IstPruefbericht("Dynamisches Wägen: Messreihe, Formatversion 1\n"));
  EXPECT_FALSE(IstPruefbericht(""));
}

struct Fehlerfall {
  const char* name;
  std::string text;
  std::size_t zeile;
  std::string grund;  // a part of the message
};

void PrintTo(const Fehlerfall& f, std::ostream* os) { *os << f.name; }

class UngueltigerBericht : public testing::TestWithParam<Fehlerfall> {};

TEST_P(UngueltigerBericht, WirdGanzMitZeileAbgelehnt) {
  const auto ergebnis = PruefberichtLesen(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<Reihendateifehler>(ergebnis));
  const auto& fehler = std::get<Reihendateifehler>(ergebnis);
  EXPECT_EQ(fehler.zeile, GetParam().zeile) << fehler.grund;
  EXPECT_NE(fehler.grund.find(GetParam().grund), std::string::npos) << fehler.grund;
  EXPECT_LT(fehler.grund.size(), 400u);
}

std::string OhneLetztes(const std::string& text, const std::string& ab) {
  return text.substr(0, text.find(ab));
}

std::string NurWagenruecklauf(std::string text) {
  for (char& c : text)
    if (c == '\n') c = '\r';
  return text;
}

const std::string kLang(70'000, 'x');

INSTANTIATE_TEST_SUITE_P(
    Faelle, UngueltigerBericht,
    testing::Values(
        Fehlerfall{"Leer", "", 0, "Die Datei ist leer."},
        Fehlerfall{"Messreihe", kDreiLasten.substr(kDreiLasten.find("Dynamisches Wägen: Messreihe")), 1,
                   "keine Prüfbericht-Datei"},
        Fehlerfall{"NeuereVersion", Ersetzt(kDreiLasten, "Formatversion 1", "Formatversion 2"), 1,
                   "Formatversion 2; dieses Programm liest nur Version 1"},
        Fehlerfall{"VersionKeineZahl", Ersetzt(kDreiLasten, "Formatversion 1", "Formatversion 1a"), 1,
                   "„1a“ ist keine Zahl"},
        Fehlerfall{"NurWagenruecklauf", NurWagenruecklauf(kDreiLasten), 1,
                   "endet nicht mit einem Zeilenende"},
        Fehlerfall{"WagenruecklaufUndZeilenvorschub", Ersetzt(kDreiLasten, "\n", "\r\n"), 1,
                   "ist keine Zahl"},
        Fehlerfall{"RiesigeZeileImKopf", Ersetzt(kDreiLasten, "mittig", kLang), 8, "länger als 65536 Bytes"},
        Fehlerfall{"UngueltigesUtf8", Ersetzt(kDreiLasten, "Labor 2", "Labor \xff"), 4,
                   "kein gültiger UTF-8-Text"},
        Fehlerfall{"OhneSchluessel", Ersetzt(kDreiLasten, "Ort: ", "Ort "), 4,
                   "Erwartet wird „Schlüssel: Wert“"},
        Fehlerfall{"Doppelt", Ersetzt(kDreiLasten, "Ort: Labor 2\n", "Ort: Labor 2\nOrt: Labor 3\n"), 5,
                   "„Ort“ steht doppelt"},
        Fehlerfall{"KennungFehlt", Ersetzt(kDreiLasten, "Seriennummer: 4711\n", ""), 12,
                   "Im Kopf der Datei fehlt „Seriennummer“"},
        Fehlerfall{"EichwertFehlt", Ersetzt(kDreiLasten, "Eichwert e: 0.5\n", ""), 12,
                   "Im Kopf der Datei fehlt „Eichwert e“"},
        Fehlerfall{"UnbekannteArtDerPruefung", Ersetzt(kDreiLasten, "Prüfung: erst", "Prüfung: nach"), 11,
                   "„Prüfung: nach“ ist weder „erst“ noch „betrieb“"},
        Fehlerfall{"AussageWederJaNochNein",
                   Ersetzt(kDreiLasten, "Prüfpunkte: 3\n", "Aussage Auszüge: vielleicht\nPrüfpunkte: 3\n"),
                   13, "„Aussage Auszüge: vielleicht“ ist weder „ja“ noch „nein“"},
        Fehlerfall{"AbgeschnittenImKopf", OhneLetztes(kDreiLasten, "Prüfpunkte: 3"), 12,
                   "die Zeile „Prüfpunkte: …“ fehlt"},
        Fehlerfall{"PunkteKeineZahl", Ersetzt(kDreiLasten, "Prüfpunkte: 3", "Prüfpunkte: drei"), 13,
                   "„drei“ ist keine Zahl"},
        Fehlerfall{"ZuVielePunkte", Ersetzt(kDreiLasten, "Prüfpunkte: 3", "Prüfpunkte: 99999999999"), 13,
                   "Mehr als 1000 Prüfpunkte"},
        Fehlerfall{"MehrPunkteAngegeben", Ersetzt(kDreiLasten, "Prüfpunkte: 3", "Prüfpunkte: 4"), 55,
                   "4 Prüfpunkte angegeben, 3 gefunden"},
        Fehlerfall{"WenigerPunkteAngegeben", Ersetzt(kDreiLasten, "Prüfpunkte: 3", "Prüfpunkte: 2"), 42,
                   "Nach den 2 angegebenen Prüfpunkten folgen weitere Zeilen"},
        Fehlerfall{"PunktzeileFehlt", Ersetzt(kDreiLasten, "Prüfpunkt: zwischen", "Punkt: zwischen"), 28,
                   "Erwartet wird „Prüfpunkt: …“, gefunden „Punkt: zwischen“"},
        Fehlerfall{"FalscheMaskierung", Ersetzt(kDreiLasten, "nahe Min", "nahe \\Min"), 14,
                   "Schreibweise mit „\\“"},
        Fehlerfall{"AbgeschnittenNachDemPunkt",
                   OhneLetztes(kDreiLasten,
                               "Zeilen: 12\nDynamisches Wägen: Messreihe, "
                               "Formatversion 1\nEinheit: g\nNachkommastellen: 1"),
                   28, "die Zeile „Zeilen: …“ fehlt"},
        Fehlerfall{"ZeilenKeineZahl", Ersetzt(kDreiLasten, "Zeilen: 12", "Zeilen: zwölf"), 15,
                   "„zwölf“ ist keine Zahl"},
        Fehlerfall{"ZuVieleZeilen", Ersetzt(kDreiLasten, "Zeilen: 12", "Zeilen: 99999999999"), 15,
                   "Mehr als 10001000 Zeilen"},
        Fehlerfall{"ReiheLeer", Ersetzt(kDreiLasten, "Zeilen: 12", "Zeilen: 0"), 15,
                   "Prüfpunkt „nahe Min“: Die Datei ist leer."},
        Fehlerfall{"ZeilenZuHoch", Ersetzt(kDreiLasten, "Zeilen: 12", "Zeilen: 13"), 28,
                   "Prüfpunkt „nahe Min“: Nach den 5 angegebenen Messwerten folgen weitere Zeilen"},
        Fehlerfall{"ZeilenZuNiedrig", Ersetzt(kDreiLasten, "Zeilen: 12", "Zeilen: 11"), 26,
                   "Prüfpunkt „nahe Min“: Die Datei ist unvollständig: 5 Messwerte angegeben, 4 gefunden"},
        Fehlerfall{"AbgeschnittenInDerLetztenReihe", OhneLetztes(kDreiLasten, "    1000.2 g"), 54,
                   "12 Zeilen der Messreihe angegeben, 11 gefunden"},
        Fehlerfall{"OhneLetztesZeilenende", kDreiLasten.substr(0, kDreiLasten.size() - 1), 55,
                   "endet nicht mit einem Zeilenende"},
        Fehlerfall{"ReiheMitNeuererVersion",
                   Ersetzt(kDreiLasten,
                           "Prüfpunkt: nahe Max\nZeilen: 12\nDynamisches Wägen: Messreihe, Formatversion 1",
                           "Prüfpunkt: nahe Max\nZeilen: 12\nDynamisches Wägen: Messreihe, Formatversion 2"),
                   44, "Prüfpunkt „nahe Max“: Die Datei hat die Formatversion 2"},
        Fehlerfall{"ReiheMitRiesigerZeile", Ersetzt(kDreiLasten, "Last: 500", "Last: 500" + kLang), 34,
                   "Prüfpunkt „zwischen“: Die Zeile ist länger als 65536 Bytes"},
        Fehlerfall{"ReiheMitFalscherAnzahl",
                   Ersetzt(kDreiLasten, "Messwerte: 5\n     500.0", "Messwerte: fünf\n     500.0"), 36,
                   "Prüfpunkt „zwischen“: Die Zahl der Messwerte „fünf“ ist keine Zahl"},
        Fehlerfall{"ReiheOhnePflichtfeld", Ersetzt(kDreiLasten, "statische Anzeige: 500", "Anzeige: 500"), 36,
                   "Prüfpunkt „zwischen“: Im Kopf der Datei fehlt „statische Anzeige“"},
        Fehlerfall{"ReiheMitFalschenNachkommastellen",
                   Ersetzt(kDreiLasten, "Nachkommastellen: 1\nHöhstlast: 1000\nLast: 500",
                           "Nachkommastellen: 10\nHöhstlast: 1000\nLast: 500"),
                   32, "Prüfpunkt „zwischen“: „Nachkommastellen: 10“"}),
    [](const testing::TestParamInfo<Fehlerfall>& info) { return std::string(info.param.name); });

}  // namespace
