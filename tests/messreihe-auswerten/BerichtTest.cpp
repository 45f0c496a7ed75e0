// The test report in the batch program: a report file evaluated in each output form, the exit status
// with and without --streng, a report made from series files with --bericht, the fingerprint, and a
// damaged report refused with its line.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Prozess.h"
#include "pruefung/Berichtsbeispiel.h"

namespace {

const std::string kProgramm = MESSREIHE_AUSWERTEN;

const std::string kAuswertung =
    "Prüfling: Tischwaage TW-3\n"
    "Seriennummer: 4711\n"
    "Ort: Labor 2\n"
    "Prüfer: M. Muster\n"
    "Prüfgewichte: F1, Schein 17-203\n"
    "Umgebung: 21 °C\n"
    "Bemerkung: Last mittig aufgelegt\n"
    "Genauigkeitsklasse: XIII(1), e = 0.5, Ersteichung, Mindestzahl der Wägungen 5\n"
    "\n"
    "Prüfpunkt: nahe Min\n"
    "  Last: 100 g, 5 Wägungen\n"
    "  Kriterium                    Grenze      Messwert   Ergebnis\n"
    "  Abweichung des Mittelwerts   ±0.250 g    0.020 g    bestanden\n"
    "  Standardabweichung (s)       ≤ 0.240 g   0.057 g    bestanden\n"
    "  Zahl der Wägungen            ≥ 5         5          bestanden\n"
    "  Prüfergebnis: bestanden\n"
    "\n"
    "Prüfpunkt: zwischen\n"
    "  Last: 500 g, 5 Wägungen\n"
    "  Kriterium                    Grenze     Messwert   Ergebnis\n"
    "  Abweichung des Mittelwerts   ±0.50 g    0.04 g     bestanden\n"
    "  Standardabweichung (s)       ≤ 0.80 g   0.11 g     bestanden\n"
    "  Zahl der Wägungen            ≥ 5        5          bestanden\n"
    "  Prüfergebnis: bestanden\n"
    "\n"
    "Prüfpunkt: nahe Max\n"
    "  Last: 1000 g, 5 Wägungen\n"
    "  Kriterium                    Grenze     Messwert   Ergebnis\n"
    "  Abweichung des Mittelwerts   ±0.50 g    0.08 g     bestanden\n"
    "  Standardabweichung (s)       ≤ 0.80 g   0.19 g     bestanden\n"
    "  Zahl der Wägungen            ≥ 5        5          bestanden\n"
    "  Prüfergebnis: bestanden\n"
    "\n"
    "Verglichen werden die angezeigten Werte; ein Wert genau auf der Grenze gilt als bestanden.\n"
    "Gesamturteil: bestanden\n";

// One weighing of "nahe Max" 2 g low: s = 0.97 g is beyond its limit of 0.80 g.
const std::string kNichtBestanden =
    Ersetzt(kDreiLasten, "     999.8 g           -0.2 g\n", "     998.0 g           -2.0 g\n");

std::string Sha256Anfang(const std::string& pfad) { return Befehlsausgabe("sha256sum '" + pfad + "'").substr(0, 16); }

TEST(Bericht, TextausgabeJederPruefpunktUndDasGesamturteil) {
  const TempVerzeichnis dir;
  // Told by its content, not by its name.
  const std::string datei = dir.Datei("drei-lasten.txt", kDreiLasten);
  const Lauf lauf = Ausfuehren(kProgramm, {datei});
  EXPECT_EQ(lauf.fehler, "");
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.aus, kAuswertung + "Prüfsumme: " + Sha256Anfang(datei) + "\n");
}

TEST(Bericht, CsvEineZeileJePruefpunkt) {
  const TempVerzeichnis dir;
  const Lauf lauf = Ausfuehren(kProgramm, {"--format", "csv", dir.Datei("b.pruefbericht", kNichtBestanden)});
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(lauf.aus,
            "Prüfpunkt,Last,Einheit,Wägungen,Abweichung des Mittelwerts,Grenze der Abweichung,"
            "Standardabweichung,Grenze der Standardabweichung,Prüfergebnis\n"
            "nahe Min,100,g,5,0.020,0.250,0.057,0.240,bestanden\n"
            "zwischen,500,g,5,0.04,0.50,0.11,0.80,bestanden\n"
            "nahe Max,1000,g,5,-0.28,0.50,0.97,0.80,nicht bestanden\n");
}

TEST(Bericht, JsonLiestSichMitAllenTeilen) {
  const TempVerzeichnis dir;
  const std::string datei = dir.Datei("b.pruefbericht", kNichtBestanden);
  const Lauf lauf = Ausfuehren(kProgramm, {"--format", "json", datei});
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  // Read back by Python's JSON reader, so the test does not trust the writer's own notion of JSON.
  const std::string json = dir.Datei("aus.json", lauf.aus);
  EXPECT_EQ(Befehlsausgabe("python3 -c 'import json, sys\n"
                           "d = json.load(open(sys.argv[1]))\n"
                           "print(d[\"kennung\"][\"seriennummer\"], d[\"klasse\"][\"klasse\"], d[\"gesamturteil\"])\n"
                           "for p in d[\"pruefpunkte\"]:\n"
                           "    k = p[\"auswertung\"][\"pruefung\"][\"kriterien\"][1]\n"
                           "    print(p[\"bezeichnung\"], p[\"last\"], k[\"grenze\"], k[\"messwert\"], p[\"urteil\"])\n"
                           "print(d[\"gruende\"], d[\"pruefsumme\"])' " +
                           json),
            "4711 XIII(1) nicht bestanden\n"
            "nahe Min 100 0.240 0.057 bestanden\n"
            "zwischen 500 0.80 0.11 bestanden\n"
            "nahe Max 1000 0.80 0.97 nicht bestanden\n"
            "['Prüfpunkt „nahe Max“ ist nicht bestanden: Standardabweichung (s).'] " +
                Sha256Anfang(datei) + "\n");
}

struct Statusfall {
  const char* name;
  std::string bericht;
  bool streng;
  int status;
  const char* gesamt;
};

void PrintTo(const Statusfall& f, std::ostream* os) { *os << f.name; }

class BerichtRueckgabewert : public testing::TestWithParam<Statusfall> {};

TEST_P(BerichtRueckgabewert, MitStrengNurBestandenOhneFehler) {
  const TempVerzeichnis dir;
  std::vector<std::string> argumente = {dir.Datei("b.pruefbericht", GetParam().bericht)};
  if (GetParam().streng) argumente.insert(argumente.begin(), "--streng");
  const Lauf lauf = Ausfuehren(kProgramm, argumente);
  EXPECT_EQ(lauf.status, GetParam().status) << lauf.fehler;
  EXPECT_NE(lauf.aus.find(GetParam().gesamt), std::string::npos) << lauf.aus;
}

// Without a class there is no verdict: under --streng that is no pass either.
const std::string kOhneKlasse = Ersetzt(Ersetzt(kDreiLasten, "Genauigkeitsklasse: XIII(1)\n", "Genauigkeitsklasse: \n"),
                                        "Eichwert e: 0.5\n", "Eichwert e: \n");

INSTANTIATE_TEST_SUITE_P(
    Faelle, BerichtRueckgabewert,
    testing::Values(Statusfall{"Bestanden", kDreiLasten, false, 0, "\nGesamturteil: bestanden\n"},
                    Statusfall{"BestandenStreng", kDreiLasten, true, 0, "\nGesamturteil: bestanden\n"},
                    Statusfall{"NichtBestanden", kNichtBestanden, false, 0, "\nGesamturteil: nicht bestanden\n"},
                    Statusfall{"NichtBestandenStreng", kNichtBestanden, true, 3, "\nGesamturteil: nicht bestanden\n"},
                    Statusfall{"OhneKlasse", kOhneKlasse, false, 0, "\nGesamturteil: keine Prüfung\n"},
                    Statusfall{"OhneKlasseStreng", kOhneKlasse, true, 3, "\nGesamturteil: keine Prüfung\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Schadensfall {
  const char* name;
  std::string bericht;
  const char* meldung;  // after the file name
};

void PrintTo(const Schadensfall& f, std::ostream* os) { *os << f.name; }

class BeschaedigterBericht : public testing::TestWithParam<Schadensfall> {};

TEST_P(BeschaedigterBericht, AbgelehntMitSeinerZeile) {
  const TempVerzeichnis dir;
  const std::string datei = dir.Datei("b.pruefbericht", GetParam().bericht);
  const Lauf lauf = Ausfuehren(kProgramm, {datei});
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.aus, "");
  EXPECT_EQ(lauf.fehler, "messreihe-auswerten: " + datei + ": " + GetParam().meldung + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BeschaedigterBericht,
    testing::Values(
        Schadensfall{"KopfDesBerichts", Ersetzt(kDreiLasten, "Prüfpunkte: 3\n", "Prüfpunkte: drei\n"),
                     "Zeile 13: Die Zahl der Prüfpunkte „drei“ ist keine Zahl."},
        Schadensfall{"ImDrittenPruefpunkt", Ersetzt(kDreiLasten, "Last: 1000\n", "Last 1000\n"),
                     "Zeile 48: Prüfpunkt „nahe Max“: Erwartet wird „Schlüssel: Wert“, gefunden „Last 1000“."},
        Schadensfall{"Abgeschnitten", kDreiLasten.substr(0, kDreiLasten.find("    1000.3 g")),
                     "Zeile 51: Die Datei ist unvollständig: 12 Zeilen der Messreihe angegeben, 8 gefunden."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bericht, PdfNieUeberEineGeleseneDatei) {
  const TempVerzeichnis dir;
  const std::string datei = dir.Datei("b.pruefbericht", kDreiLasten);
  const Lauf lauf = Ausfuehren(kProgramm, {"--pdf", datei, datei});
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.aus, "");
  EXPECT_EQ(lauf.fehler,
            "messreihe-auswerten: --pdf: die Protokolldatei ist die Eingabedatei selbst; sie wird nicht überschrieben.\n");
  EXPECT_EQ(Befehlsausgabe("cat '" + datei + "'"), kDreiLasten);
}

#ifdef MIT_PROTOKOLL
TEST(Bericht, PdfMitPruefsummeUndJedemPruefpunkt) {
  if (!std::filesystem::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) fehlt";
  const TempVerzeichnis dir;
  const std::string datei = dir.Datei("b.pruefbericht", kDreiLasten);
  const std::string pdf = dir.Datei("b.pdf", "");
  const Lauf lauf = Ausfuehren(kProgramm, {"--pdf", pdf, datei});
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::string text = Ausfuehren("/usr/bin/pdftotext", {"-layout", pdf, "-"}).aus;
  EXPECT_NE(text.find(Sha256Anfang(datei)), std::string::npos) << text;
  for (const char* punkt : {"Prüfpunkt 1 von 3: nahe Min", "Prüfpunkt 2 von 3: zwischen", "Prüfpunkt 3 von 3: nahe Max"})
    EXPECT_NE(text.find(punkt), std::string::npos) << punkt;
}

// Customer, laboratory, method, deviations and who authorises the report (under the signature) stand
// on the report's first page: as the report file holds them, and as captions with a line to fill in
// by hand for a report of today without them.
TEST(Bericht, PdfMitAuftraggeberLaborVerfahrenUndFreigabe) {
  if (!std::filesystem::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) fehlt";
  const std::string angaben =
      "Auftraggeber: Molkerei Nord eG\nPrüflaboratorium: Prüflabor Süd, Hamburg\n"
      "Verfahren: Richtlinie 2014/32/EU, Anhang VIII\nAbweichungen: keine\n"
      "Freigabe: Dr. A. Muster, Leiterin des Prüflabors\n";
  std::string mit = kDreiLasten;
  mit.insert(mit.find("Genauigkeitsklasse: "), angaben);
  for (const std::string& bericht : {mit, kDreiLasten}) {
    const TempVerzeichnis dir;
    const std::string pdf = dir.pfad() + "/b.pdf";
    const Lauf lauf = Ausfuehren(kProgramm, {"--pdf", pdf, dir.Datei("b.pruefbericht", bericht)});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string text = Ausfuehren("/usr/bin/pdftotext", {"-raw", pdf, "-"}).aus;
    const std::string seite1 = text.substr(0, text.find('\f'));
    const bool gefuellt = &bericht == &mit;
    for (const char* erwartet : {"Auftraggeber: Molkerei Nord eG", "Prüflaboratorium: Prüflabor Süd, Hamburg",
                                 "Verfahren: Richtlinie 2014/32/EU, Anhang VIII", "Abweichungen: keine",
                                 "Name und Funktion: Dr. A. Muster, Leiterin des Prüflabors"}) {
      const std::string beschriftung(erwartet, std::string_view(erwartet).find(':') + 1);
      EXPECT_NE(seite1.find(gefuellt ? erwartet : beschriftung), std::string::npos) << erwartet << "\n"
                                                                                    << seite1;
    }
  }
}
#endif

TEST(Bericht, OptionenEinerMessreiheGeltenNicht) {
  const TempVerzeichnis dir;
  const Lauf lauf = Ausfuehren(kProgramm, {"--klasse", "XII(1)", dir.Datei("b.pruefbericht", kDreiLasten)});
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.aus, "");
  EXPECT_EQ(lauf.fehler,
            "messreihe-auswerten: --klasse gilt nicht für einen Prüfbericht (er bringt seine Einstellungen mit)\n");
}

// The three series of the fixture as the window saves them; the first one carries the
// identification and the class.
const std::string kKopf = "Dynamisches Wägen: Messreihe, Formatversion 1\n";
const std::string kKennung =
    "Prüfling: Tischwaage TW-3\n"
    "Seriennummer: 4711\n"
    "Ort: Labor 2\n"
    "Prüfer: M. Muster\n"
    "Prüfgewichte: F1, Schein 17-203\n"
    "Umgebung: 21 °C\n"
    "Bemerkung: Last mittig aufgelegt\n"
    "Genauigkeitsklasse: XIII(1)\n"
    "Eichwert e: 0.5\n"
    "Prüfung: erst\n"
    "Mindestzahl der Wägungen: 5\n";

// The series under the caption in the fixture, without the caption and the line count.
std::string Reihe(const std::string& bezeichnung, const std::string& zusatz = "") {
  const std::size_t anfang = kDreiLasten.find(kKopf, kDreiLasten.find("Prüfpunkt: " + bezeichnung + "\n"));
  const std::size_t ende = kDreiLasten.find("Prüfpunkt: ", anfang);
  std::string reihe = kDreiLasten.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
  return reihe.insert(reihe.find("Messwerte: "), zusatz);
}

TEST(BerichtAusReihen, GleichDerAuswertungDesBeispiels) {
  const TempVerzeichnis dir;
  const std::string ziel = dir.pfad() + "/bericht.pruefbericht";
  const Lauf lauf = Ausfuehren(kProgramm, {"--bericht", ziel, "--pruefpunkt", "nahe Min", "--pruefpunkt", "zwischen",
                                           "--pruefpunkt=nahe Max", dir.Datei("a.messreihe", Reihe("nahe Min", kKennung)),
                                           dir.Datei("b.messreihe", Reihe("zwischen")),
                                           dir.Datei("c.messreihe", Reihe("nahe Max"))});
  EXPECT_EQ(lauf.fehler, "");
  EXPECT_EQ(lauf.status, 0);
  // The fingerprint is that of the file written, which the report file then evaluates to as well.
  EXPECT_EQ(lauf.aus, kAuswertung + "Prüfsumme: " + Sha256Anfang(ziel) + "\n");
  EXPECT_EQ(Ausfuehren(kProgramm, {ziel}).aus, lauf.aus);
}

// --ohne-aussage-… switches a statement off in the report made, --berichtsnummer gives its number;
// without --bericht either is a wrong call.
TEST(BerichtAusReihen, AussageAusgeschaltetUndNummer) {
  const TempVerzeichnis dir;
  const std::string ziel = dir.pfad() + "/bericht.pruefbericht";
  const std::string reihe = dir.Datei("a.messreihe", Reihe("nahe Min", kKennung));
  const Lauf lauf =
      Ausfuehren(kProgramm, {"--bericht", ziel, "--ohne-aussage-gegenstand", "--berichtsnummer", "2027-0042", reihe});
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::string text = DateiInhalt(ziel);
  EXPECT_NE(text.find("\nBerichtsnummer: 2027-0042\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Aussage Gegenstand: nein\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Aussage Auszüge"), std::string::npos) << text;
  const Lauf ohneBericht = Ausfuehren(kProgramm, {"--ohne-aussage-auszuege", reihe});
  EXPECT_EQ(ohneBericht.status, 1);
  EXPECT_NE(ohneBericht.fehler.find("--ohne-aussage-… gilt nur mit --bericht"), std::string::npos)
      << ohneBericht.fehler;
  EXPECT_EQ(Ausfuehren(kProgramm, {"--berichtsnummer", "1", reihe}).status, 1);
}

TEST(BerichtAusReihen, BezeichnungenAusDenDateinamen) {
  const TempVerzeichnis dir;
  const std::string ziel = dir.pfad() + "/bericht.pruefbericht";
  const Lauf lauf = Ausfuehren(kProgramm, {"--bericht", ziel, "--format", "csv",
                                           dir.Datei("nahe-min.messreihe", Reihe("nahe Min", kKennung)),
                                           dir.Datei("Max.v2.messreihe", Reihe("nahe Max"))});
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_NE(lauf.aus.find("\nnahe-min,100,"), std::string::npos) << lauf.aus;
  EXPECT_NE(lauf.aus.find("\nMax.v2,1000,"), std::string::npos) << lauf.aus;
}

TEST(BerichtAusReihen, ReiheEinerAnderenSeriennummerWirdAbgelehnt) {
  const TempVerzeichnis dir;
  const std::string ziel = dir.pfad() + "/bericht.pruefbericht";
  const std::string fremd = dir.Datei("c.messreihe", Reihe("nahe Max", "Seriennummer: 4712\n"));
  const Lauf lauf = Ausfuehren(kProgramm, {"--bericht", ziel, dir.Datei("a.messreihe", Reihe("nahe Min", kKennung)),
                                           dir.Datei("b.messreihe", Reihe("zwischen")), fremd});
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.aus, "");
  EXPECT_EQ(lauf.fehler, "messreihe-auswerten: " + fremd +
                             ": Die Messreihe gehört zu Seriennummer „4712“, der Prüfbericht zu „4711“. Kein "
                             "Prüfbericht geschrieben.\n");
  EXPECT_FALSE(std::filesystem::exists(ziel));
}

TEST(Pruefsumme, GleichSha256sum) {
  const TempVerzeichnis dir;
  // Any bytes, no text needed.
  const std::string datei = dir.Datei("daten.bin", std::string("\0\xff\r\nabc", 7) + kDreiLasten);
  const Lauf lauf = Ausfuehren(kProgramm, {"--pruefsumme", datei});
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(lauf.aus, Sha256Anfang(datei) + "\n");
  EXPECT_EQ(lauf.aus.size(), 17u);
}

}  // namespace
