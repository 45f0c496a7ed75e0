// The series file: what is written comes back exactly, and a file that is not one, or not whole, is
// refused with the line named and nothing half-read.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "messreihe/Pruefkennung.h"
#include "messreihe/Reihendatei.h"

namespace {

const std::string kKopf =
    "Dynamisches Wägen: Messreihe, Formatversion 1\n"
    "Einheit: g\n"
    "Nachkommastellen: 1\n"
    "Höhstlast:   2000.0\n"
    "Last:     1000.0\n"
    "statische Anzeige:     1000.0\n";

const std::string kDreiWerte = kKopf +
                               "Messwerte: 3\n"
                               "     999.5 g          -0.5 g\n"
                               "    1000.5 g           0.5 g\n"
                               "    1001.0 g           1.0 g\n";

Reihendatei Gelesen(const std::string& text) {
  auto ergebnis = ReihendateiLesen(text);
  if (const auto* fehler = std::get_if<Reihendateifehler>(&ergebnis)) {
    ADD_FAILURE() << FehlerText(*fehler);
    return {};
  }
  return std::get<Reihendatei>(ergebnis);
}

TEST(Reihendatei, LiestKopfUndEintraegeWortgetreu) {
  const Reihendatei datei = Gelesen(kDreiWerte);
  EXPECT_EQ(datei.Feld("Höhstlast"), "  2000.0");
  EXPECT_EQ(datei.Feld("Last"), "    1000.0");
  EXPECT_EQ(datei.Feld("statische Anzeige"), "    1000.0");
  ASSERT_EQ(datei.eintraege.size(), 3u);
  EXPECT_EQ(datei.eintraege[0], "     999.5 g          -0.5 g");
  EXPECT_EQ(ReihendateiText(datei), kDreiWerte);
}

TEST(Reihendatei, UnbekannteSchluesselWerdenMitgelesen) {
  const Reihendatei datei = Gelesen(kKopf + "Prüfer: A. Muster\nKünftig: x\nMesswerte: 0\n");
  EXPECT_EQ(datei.Feld("Prüfer"), "A. Muster");
  EXPECT_TRUE(datei.eintraege.empty());
}

TEST(Reihendatei, MitByteOrderMark) { EXPECT_EQ(Gelesen("\xEF\xBB\xBF" + kDreiWerte).eintraege.size(), 3u); }

struct Rundreisefall {
  const char* name;
  std::string einheit;
  std::string eintrag;
};

void PrintTo(const Rundreisefall& f, std::ostream* os) { *os << f.name; }

class Rundreise : public testing::TestWithParam<Rundreisefall> {};

// Whatever a field or a line holds comes back as it was.
TEST_P(Rundreise, TexteKommenGenauZurueck) {
  Reihendatei datei;
  datei.Setzen("Einheit", GetParam().einheit);
  datei.Setzen("Nachkommastellen", "0");
  datei.Setzen("Höhstlast", "");
  datei.Setzen("Last", " \\ ");
  datei.Setzen("statische Anzeige", "1000");
  datei.Setzen("Bemerkung", "Zeile 1\nZeile 2\r\n\\n");
  datei.eintraege = {GetParam().eintrag, ""};
  const Reihendatei zurueck = Gelesen(ReihendateiText(datei));
  EXPECT_EQ(zurueck.kopf, datei.kopf);
  EXPECT_EQ(zurueck.eintraege, datei.eintraege);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Rundreise,
    testing::Values(Rundreisefall{"Gramm", "g", "      1000 g           0 g"},
                    Rundreisefall{"LeereEinheit", "", "      1000            0 "},
                    Rundreisefall{"Umlaute", "µg äöü", "      1000 µg äöü           0 µg äöü"},
                    Rundreisefall{"RueckstrichUndZeilenende", "a\\b\nc\r",
                                  "      1000 a\\b\nc\r     0 a\\b\nc\r"},
                    Rundreisefall{"DoppelpunktImWert", "g: kg", "      1000 g: kg      0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Fehlerfall {
  const char* name;
  std::string text;
  std::size_t zeile;
  const char* grund;  // part of the reason
};

void PrintTo(const Fehlerfall& f, std::ostream* os) { *os << f.name; }

class UngueltigeDatei : public testing::TestWithParam<Fehlerfall> {};

TEST_P(UngueltigeDatei, WirdMitZeileAbgelehnt) {
  const auto ergebnis = ReihendateiLesen(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<Reihendateifehler>(ergebnis));
  const auto& fehler = std::get<Reihendateifehler>(ergebnis);
  EXPECT_EQ(fehler.zeile, GetParam().zeile) << fehler.grund;
  EXPECT_NE(fehler.grund.find(GetParam().grund), std::string::npos) << fehler.grund;
  EXPECT_LT(fehler.grund.size(), 400u);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, UngueltigeDatei,
    testing::Values(
        Fehlerfall{"Leer", "", 0, "Die Datei ist leer."},
        Fehlerfall{"FalscheErsteZeile", "999.5\n1000.5\n", 1,
                   "keine Messreihen-Datei: die erste Zeile lautet „999.5“"},
        Fehlerfall{"KuenftigeVersion", "Dynamisches Wägen: Messreihe, Formatversion 2\nEinheit: g\n", 1,
                   "Formatversion 2; dieses Programm liest nur Version 1"},
        Fehlerfall{"VersionKeineZahl", "Dynamisches Wägen: Messreihe, Formatversion x\n", 1, "keine Zahl"},
        Fehlerfall{"Binaer",
                   std::string("\x7f"
                               "ELF\x02\x01\x01\0\0\n",
                               10),
                   1, "keine Messreihen-Datei"},
        Fehlerfall{"UngueltigesUtf8", kKopf + "Prüfer: \xff\xfe\n", 7,
                   "kein gültiger UTF-8-Text: „Prüfer: \\xff\\xfe“"},
        Fehlerfall{"RiesigeZeile", kKopf + "Bemerkung: " + std::string(50'000'000, 'x') + "\n", 7,
                   "länger als 65536 Bytes"},
        Fehlerfall{"OhneLetztesZeilenende", kDreiWerte.substr(0, kDreiWerte.size() - 1), 10,
                   "unvollständig: die letzte Zeile endet nicht"},
        Fehlerfall{"AbgeschnittenInDenWerten", kDreiWerte.substr(0, kDreiWerte.find("    1001.0")), 9,
                   "unvollständig: 3 Messwerte angegeben, 2 gefunden"},
        Fehlerfall{"AbgeschnittenImKopf", kKopf, 6, "die Zeile „Messwerte: …“ fehlt"},
        Fehlerfall{"ZuVieleZeilen", kDreiWerte + "    1002.0 g           2.0 g\n", 11,
                   "folgen weitere Zeilen"},
        Fehlerfall{"OhneSchluessel", kKopf + "irgendwas\n", 7, "Erwartet wird „Schlüssel: Wert“"},
        Fehlerfall{"Doppelt", kKopf + "Last: 5\n", 7, "„Last“ steht doppelt"},
        Fehlerfall{"PflichtfeldFehlt",
                   "Dynamisches Wägen: Messreihe, Formatversion 1\nEinheit: g\nMesswerte: 0\n", 3,
                   "Im Kopf der Datei fehlt „Nachkommastellen“"},
        Fehlerfall{
            "NachkommastellenZehn",
            "Dynamisches Wägen: Messreihe, Formatversion 1\nEinheit: g\nNachkommastellen: 10\nHöhstlast: 1\n"
            "Last: 1\nstatische Anzeige: 1\nMesswerte: 0\n",
            3, "„Nachkommastellen: 10“ ist keine Zahl von 0 bis 9"},
        Fehlerfall{"AnzahlKeineZahl", kKopf + "Messwerte: drei\n", 7, "„drei“ ist keine Zahl"},
        Fehlerfall{"ZuVieleWerte", kKopf + "Messwerte: 99999999999\n", 7, "Mehr als 10000000 Messwerte"},
        Fehlerfall{"FalscheMaskierung", kKopf + "Messwerte: 1\n   1000 g \\q\n", 8,
                   "Ungültige Schreibweise"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Reihendatei, EineMillionZeilen) {
  std::string text = kKopf + "Messwerte: 1000000\n";
  for (int i = 0; i < 1'000'000; ++i) text += "    1000.5 g           0.5 g\n";
  EXPECT_EQ(Gelesen(text).eintraege.size(), 1'000'000u);
}

TEST(Reihendatei, ErkenntDieErsteZeile) {
  EXPECT_TRUE(IstReihendatei(kDreiWerte));
  EXPECT_TRUE(IstReihendatei("\xEF\xBB\xBF" + kDreiWerte));
  EXPECT_FALSE(IstReihendatei("999.5\n"));
}

// The identification in the header: the seven fields of the first format always, empty ones too;
// customer, laboratory, method and its deviations only when filled, so that a series without them
// is written as before, byte for byte, and a file of today reads them as empty.
TEST(Reihendatei, SpaeterHinzugekommeneAngabenNurWennGesetzt) {
  Reihendatei alt = Gelesen(kDreiWerte);
  PruefkennungInKopf(Pruefkennung{}, alt);
  const std::string ohne = ReihendateiText(alt);
  for (const char* schluessel : {"Prüfling: \n", "Bemerkung: \n"})
    EXPECT_NE(ohne.find(schluessel), std::string::npos);
  for (const char* schluessel : {"Auftraggeber", "Prüflaboratorium", "Verfahren", "Abweichungen"})
    EXPECT_EQ(ohne.find(schluessel), std::string::npos) << schluessel;
  EXPECT_EQ(PruefkennungAusKopf(Gelesen(kDreiWerte)), Pruefkennung{});

  Pruefkennung k;
  k.pruefling = "KW 3000";
  k.auftraggeber = "Molkerei Nord eG";
  k.labor = "Prüflabor Süd, Hafenstraße 3, 20457 Hamburg\nD-PL-12345-01-00";
  k.verfahren = "Richtlinie 2014/32/EU, Anhang VIII";
  k.abweichungen = "Förderband 0,4 m/s statt 0,5 m/s";
  Reihendatei neu = Gelesen(kDreiWerte);
  PruefkennungInKopf(k, neu);
  const std::string text = ReihendateiText(neu);
  EXPECT_NE(text.find("Auftraggeber: Molkerei Nord eG\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Prüflaboratorium: Prüflabor Süd, Hafenstraße 3, 20457 Hamburg\\nD-PL-12345-01-00\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(PruefkennungAusKopf(Gelesen(text)), k);
}

}  // namespace
