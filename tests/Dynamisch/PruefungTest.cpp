// The window "Prüfung nach Genauigkeitsklasse", driven as a tester does: opened from the menu, the class
// typed in, values taken over in the main window; the table follows every change, green or red, and the
// settings go into the series file and are remembered for the next window.

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "Dynamisch/Pruefung/Pruefungsfenster.h"
#include "FensterTest.h"
#include "plattform/TEinstellungen.h"

namespace {

std::string DateiText(const std::string& pfad) {
  std::ostringstream text;
  text << std::ifstream(pfad).rdbuf();
  return text.str();
}

constexpr TColor kGruen = FarbeAusRGB(0x1b, 0x6e, 0x20);
constexpr TColor kRot = FarbeAusRGB(0xb0, 0x10, 0x20);

class Pruefung : public FensterTest {
 protected:
  void SetUp() override {
    // Each test starts from a window that remembers no class.
    TSettings s;
    for (const char* schluessel :
         {"Pruefung/Klasse", "Pruefung/Eichwert", "Pruefung/Art", "Pruefung/Mindestzahl",
          "Pruefung/Entscheidungsregel", "Pruefung/Pruefmittel", "Pruefung/PruefmittelKennung",
          "Pruefung/PruefmittelKlasse", "Pruefung/PruefmittelU", "Pruefung/PruefmittelK",
          "Pruefung/Aufloesung", "Pruefung/Abdeckung"})
      s.WriteString(schluessel, "");
    FensterTest::SetUp();
  }

  TForm_Pruefung& Oeffnen() {
    WaehleMenue(F(), *Z().pruefung.Menu_Pruefung, *Z().pruefung.Menu_PruefungFenster);
    EXPECT_NE(Z().pruefung.Fenster(), nullptr);
    return *Z().pruefung.Fenster();
  }

  // Settings of the main window: maximum capacity, load, decimals by the arrows.
  void Einstellen(const char* hoechstlast, const char* last, int nachkommastellen) {
    Ueberschreibe(*F().Edit_maxLast, hoechstlast);
    for (int i = 0; i < nachkommastellen; ++i) KlickePfeil(*F().UpDown_NkStellen, +1);
    Ueberschreibe(*F().Edit_Last, last);
  }
  void Uebernimm(const char* wert) {
    Ueberschreibe(*F().Edit_Messw, wert);
    Klicke(*F().Button_uebern);
  }

  static std::vector<std::string> Zeile(const TForm_Pruefung& p, int zeile) {
    std::vector<std::string> zellen;
    for (int spalte = 0; spalte < p.Grid_Pruefung->ColCount(); ++spalte)
      zellen.push_back(p.Grid_Pruefung->Cell(spalte, zeile));
    return zellen;
  }
  using Zellen = std::vector<std::string>;
};

TEST_F(Pruefung, MenueOeffnetDasFensterNebenDemHauptfenster) {
  TForm_Pruefung& p = Oeffnen();
  EXPECT_EQ(p.Caption(), "Prüfung nach Genauigkeitsklasse");
  EXPECT_TRUE(p.Visible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "not modal";
  EXPECT_EQ(p.Grid_Pruefung->ColumnCaption(1), "Grenze");
  EXPECT_EQ(p.Label_Gesamt->Caption(), "Prüfergebnis: keine Klasse gewählt");
  // The main window is worked on as before, and the window counts along.
  Einstellen("2000", "1000", 0);
  Uebernimm("1000");
  EXPECT_EQ(p.Label_Anzahl->Caption(), "Zahl der Wägungen: 1");
  EXPECT_EQ(F().Width(), 740);
  EXPECT_EQ(F().Height(), 539);
}

TEST_F(Pruefung, TabelleWirdNachJederAenderungGruenOderRot) {
  TForm_Pruefung& p = Oeffnen();
  Ueberschreibe(*p.ComboBox_Klasse, "Y(a)");
  Ueberschreibe(*p.Edit_Eichwert, "1");
  Einstellen("2000", "1000", 1);
  Uebernimm("1001.0");
  EXPECT_EQ(Zeile(p, 0), (Zellen{"Abweichung jeder Wägung", "±1.5 g", "1.0 g", "bestanden"}));
  EXPECT_EQ(p.Grid_Pruefung->CellColor(3, 0), kGruen);
  EXPECT_EQ(p.Label_Gesamt->Caption(), "Prüfergebnis: bestanden");
  EXPECT_EQ(p.Label_Gesamt->Font().Color, kGruen);

  Uebernimm("1002.0");
  EXPECT_EQ(Zeile(p, 0), (Zellen{"Abweichung jeder Wägung", "±1.5 g", "2.0 g", "nicht bestanden"}));
  EXPECT_EQ(p.Grid_Pruefung->CellColor(3, 0), kRot);
  EXPECT_EQ(p.ListBox_Hinweise->Items(),
            std::vector<std::string>{"Wägung 2: 1002.0 g, Abweichung 2.0 g außerhalb von ±1.5 g."});
  EXPECT_EQ(p.Label_Gesamt->Font().Color, kRot);

  // Undo in the main window takes the value back, and the verdict with it.
  WaehleMenue(F(), *Z().bearbeitung.Menu_Bearbeiten, *Z().bearbeitung.Menu_Rueckgaengig);
  EXPECT_EQ(Zeile(p, 0)[3], "bestanden");

  // A setting that changes the results counts at once: 1001.0 against the load 999 lies 2 g off.
  Ueberschreibe(*F().Edit_Last, "999");
  EXPECT_EQ(Zeile(p, 0)[3], "nicht bestanden");
}

TEST_F(Pruefung, HoechstlastAusserhalbDesBereichsDerKlasseGibtKeinUrteil) {
  TForm_Pruefung& p = Oeffnen();
  Ueberschreibe(*p.ComboBox_Klasse, "XIII(1)");
  Ueberschreibe(*p.Edit_Eichwert, "0.1");
  Einstellen("2000", "1000", 1);
  Uebernimm("1000.0");
  EXPECT_EQ(p.Grid_Pruefung->RowCount(), 0);
  EXPECT_EQ(p.Label_Gesamt->Caption(), "Prüfergebnis: keine Prüfung");
  EXPECT_EQ(p.ListBox_Hinweise->Items(),
            std::vector<std::string>{"Keine Prüfung: die Höhstlast 2000.0 g ist größer als 10 000 e = 1000 g; die "
                                     "Klasse XIII(1) erlaubt mit e = 0.1 g höchstens n = Max/e = 10 000."});
}

TEST_F(Pruefung, KlasseXMitMindestzahlUndPruefartInBetrieb) {
  TForm_Pruefung& p = Oeffnen();
  Ueberschreibe(*p.ComboBox_Klasse, "X(1)");
  Ueberschreibe(*p.Edit_Eichwert, "0.5");
  Ueberschreibe(*p.Edit_Mindestzahl, "3");
  WaehleAus(*p.ComboBox_Pruefart, 1);
  Einstellen("1000", "500", 1);
  Uebernimm("500.0");
  Uebernimm("501.0");
  EXPECT_EQ(Zeile(p, 0), (Zellen{"Abweichung des Mittelwerts", "±1.00 g", "0.50 g", "bestanden"}));
  EXPECT_EQ(Zeile(p, 1), (Zellen{"Standardabweichung (s)", "≤ 1.00 g", "0.71 g", "bestanden"}));
  EXPECT_EQ(Zeile(p, 2), (Zellen{"Zahl der Wägungen", "≥ 3", "2", "nicht bestanden"}));
  EXPECT_EQ(p.Label_Regel->Caption(),
            "Verglichen werden die angezeigten Werte; ein Wert genau auf der Grenze gilt als bestanden.");
  EXPECT_EQ(Z().pruefung.Einstellungen, (Pruefeinstellungen{"X(1)", "0.5", Pruefart::betrieb, "3"}));
}

TEST_F(Pruefung, EinstellungenInDerReihendateiUndGemerkt) {
  TForm_Pruefung& p = Oeffnen();
  Ueberschreibe(*p.ComboBox_Klasse, "XIII(0.5)");
  Ueberschreibe(*p.Edit_Eichwert, "0.1");
  Einstellen("1000", "500", 0);  // n = Max/e = 10 000, the most XIII allows
  Uebernimm("500");
  QTemporaryDir ordner;
  const std::string pfad = ordner.filePath("reihe.messreihe").toStdString();
  ASSERT_TRUE(Z().dokument.Speichern(pfad));
  const Reihendatei gespeichert = std::get<Reihendatei>(ReihendateiLesen(DateiText(pfad)));
  EXPECT_EQ(gespeichert.Feld("Genauigkeitsklasse"), "XIII(0.5)");
  EXPECT_EQ(gespeichert.Feld("Eichwert e"), "0.1");

  // Neu keeps the class; a new window remembers it.
  ASSERT_TRUE(Z().dokument.NeueMessreihe());
  EXPECT_EQ(p.ComboBox_Klasse->Text(), "XIII(0.5)");
  GanzesFenster zweites;
  EXPECT_EQ(zweites.zusaetze.pruefung.Einstellungen, (Pruefeinstellungen{"XIII(0.5)", "0.1", Pruefart::erst, ""}));

  // A file brings its class into the open window; a file without one leaves it.
  Ueberschreibe(*p.ComboBox_Klasse, "Y(b)");
  // As from the menu: inside an event, after which the window is brought up to date.
  Application.HandleEvent([&](TObject*) { EXPECT_TRUE(Z().dokument.Oeffnen(pfad)); }, nullptr);
  EXPECT_EQ(p.ComboBox_Klasse->Text(), "XIII(0.5)");
  EXPECT_EQ(Zeile(p, 0)[0], "Abweichung des Mittelwerts");
}

// A lab's tester: weights of class F1, the guard band, then the rule in four steps. The series passes
// under simple acceptance and not under the guard band; each result stands as a word beside its
// colour, and the settings go into the series file.
TEST_F(Pruefung, SchutzbandMitGewichtenF1UndVierstufig) {
  TForm_Pruefung& p = Oeffnen();
  Ueberschreibe(*p.ComboBox_Klasse, "X(1)");
  Ueberschreibe(*p.Edit_Eichwert, "0.5");
  Einstellen("1000", "500", 1);
  for (const char* wert : {"499.5", "500.5", "500.0", "500.4"}) Uebernimm(wert);
  EXPECT_EQ(Zeile(p, 0), (Zellen{"Abweichung des Mittelwerts", "±0.50 g", "0.10 g", "bestanden"}));

  WaehleAus(*p.ComboBox_Pruefmittel, 1);  // Gewichtsstücke
  Ueberschreibe(*p.ComboBox_Gewichtsklasse, "F1");
  Ueberschreibe(*p.Edit_PruefmittelKennung, "Satz 7");
  EXPECT_EQ(p.Grid_Pruefung->ColumnCaption(4), "U");
  EXPECT_EQ(Zeile(p, 0),
            (Zellen{"Abweichung des Mittelwerts", "±0.50 g", "–", "0.10 g", "0.46 g", "bestanden"}));
  EXPECT_EQ(p.Label_Regel->Caption(),
            "Entscheidungsregel: einfache Akzeptanz (w = 0) (ILAC-G8:09/2019, 4.2.1)");

  WaehleAus(*p.ComboBox_Entscheidungsregel, 1);  // Schutzband w = U
  EXPECT_EQ(Zeile(p, 0), (Zellen{"Abweichung des Mittelwerts", "±0.50 g", "±0.04 g", "0.10 g", "0.46 g",
                                 "nicht bestanden"}));
  EXPECT_EQ(Zeile(p, 1), (Zellen{"Standardabweichung (s)", "≤ 0.80 g", "≤ 0.43 g", "0.45 g", "0.37 g",
                                 "nicht bestanden"}));
  EXPECT_EQ(p.Grid_Pruefung->CellColor(5, 0), kRot);
  EXPECT_EQ(p.Label_Gesamt->Caption(), "Prüfergebnis: nicht bestanden");
  EXPECT_EQ(p.Label_Regel->Caption(), "Entscheidungsregel: Schutzband w = U (ILAC-G8:09/2019, 4.2.2)");

  WaehleAus(*p.ComboBox_Entscheidungsregel, 2);  // vierstufig
  EXPECT_EQ(Zeile(p, 0)[5], "bedingt bestanden");
  EXPECT_NE(p.Grid_Pruefung->CellColor(5, 0), kGruen);
  EXPECT_NE(p.Grid_Pruefung->CellColor(5, 0), kRot);
  EXPECT_EQ(p.Label_Gesamt->Caption(), "Prüfergebnis: bedingt bestanden");

  // k = t(95.45 %, ν_eff = 3) = 3.31 widens U.
  WaehleAus(*p.ComboBox_Abdeckung, 1);
  EXPECT_EQ(Zeile(p, 0)[4], "0.76 g");

  QTemporaryDir ordner;
  const std::string pfad = ordner.filePath("reihe.messreihe").toStdString();
  ASSERT_TRUE(Z().dokument.Speichern(pfad));
  const Reihendatei gespeichert = std::get<Reihendatei>(ReihendateiLesen(DateiText(pfad)));
  EXPECT_EQ(gespeichert.Feld("Entscheidungsregel"), "vierstufig");
  EXPECT_EQ(gespeichert.Feld("Prüfmittel"), "gewichtsstuecke");
  EXPECT_EQ(gespeichert.Feld("Prüfmittel Klasse"), "F1");
  EXPECT_EQ(gespeichert.Feld("Prüfmittel Kennung"), "Satz 7");
  EXPECT_EQ(gespeichert.Feld("Abdeckung"), "auto");
  GanzesFenster zweites;
  EXPECT_EQ(zweites.zusaetze.pruefung.Einstellungen.unsicherheit.regel, "vierstufig");
}

}  // namespace
