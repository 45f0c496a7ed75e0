#include "Dynamisch/Bericht/Berichtsfenster.h"

#include "Dynamisch/Pruefung/Urteilsfarbe.h"
#include "pruefung/Berichtszeilen.h"

namespace {

const TFont kSchrift{"Arial", -13, 0, clWindowText};
const TFont kFett{"Arial", -13, fsBold, clWindowText};
const TFont kGesamt{"Arial", -16, fsBold, clWindowText};

enum Spalte { kPruefpunkt, kLast, kAnzahl, kAbw, kAbwGrenze, kS, kSGrenze, kErgebnis };

TButton* Knopf(TForm& form, const char* name, int left, int top, const char* text, int tabOrder) {
  TButton* knopf = form.Platziert<TButton>(name, left, top, 194, 28, kSchrift);
  knopf->SetCaption(text);
  knopf->SetTabOrder(tabOrder);
  return knopf;
}

std::string KennungText(const Pruefkennung& k) {
  const auto feld = [](const std::string& text) { return text.empty() ? std::string("–") : text; };
  return "Prüfling: " + feld(k.pruefling) + "    Seriennummer: " + feld(k.seriennummer) +
         "    Prüfer: " + feld(k.pruefer);
}

std::string KlasseText(const Pruefeinstellungen& e) {
  if (!e.Gesetzt()) return "Keine Genauigkeitsklasse gewählt: die Zusammenfassung ist ohne Urteil.";
  return "Genauigkeitsklasse " + e.klasse + ", Eichwert e = " + (e.eichwert.empty() ? "–" : e.eichwert) + ", " +
         std::string(PruefartText(e.pruefart));
}

}  // namespace

TForm_Bericht::TForm_Bericht() : TForm("Form_Bericht") {
  SetCaption("Prüfbericht");
  SetBounds(0, 0, 840, 600);
  SetBorderIcons(biSystemMenu | biMinimize | biMaximize);

  TMainMenu* leiste = CreateMainMenu("MainMenu_Bericht");
  Menu_Bericht = leiste->Items()->Add("Menu_Bericht", "&Bericht");
  Menu_Neu = Menu_Bericht->Add("Menu_Neu", "&Neu");
  Menu_Oeffnen = Menu_Bericht->Add("Menu_Oeffnen", "Ö&ffnen…");
  Menu_Bericht->Add("Menu_Trenner1", "-");
  Menu_Speichern = Menu_Bericht->Add("Menu_Speichern", "&Speichern");
  Menu_SpeichernUnter = Menu_Bericht->Add("Menu_SpeichernUnter", "Speichern &unter…");
  Menu_Bericht->Add("Menu_Trenner2", "-");
  Menu_Drucken = Menu_Bericht->Add("Menu_Drucken", "&Drucken…");
  Menu_Pdf = Menu_Bericht->Add("Menu_Pdf", "Als &PDF speichern…");
  Menu_Bericht->Add("Menu_Trenner3", "-");
  Menu_Nummer = Menu_Bericht->Add("Menu_Nummer", "Berichts&nummer…");
  Menu_AussageGegenstand =
      Menu_Bericht->Add("Menu_AussageGegenstand", "Ergebnisse nur für den geprüften &Gegenstand");
  Menu_AussageAuszuege = Menu_Bericht->Add("Menu_AussageAuszuege", "&Auszüge nur mit Genehmigung");
  for (TMenuItem* aussage : {Menu_AussageGegenstand, Menu_AussageAuszuege}) aussage->SetAutoCheck(true);
  Menu_Bericht->Add("Menu_Trenner4", "-");
  Menu_Schliessen = Menu_Bericht->Add("Menu_Schliessen", "S&chließen");

  Label_Kennung = Platziert<TLabel>("Label_Kennung", 16, 12, 0, 0, kFett);
  Label_Klasse = Platziert<TLabel>("Label_Klasse", 16, 36, 0, 0, kSchrift);
  Grid_Reihen = Platziert<TStringGrid>("Grid_Reihen", 16, 64, 808, 250, kSchrift);
  Grid_Reihen->SetColumns({"Prüfpunkt", "Last", "n", "Abw. des Mittelwerts", "Grenze", "s", "Grenze", "Ergebnis"});
  for (const int spalte : {kLast, kAnzahl, kAbw, kAbwGrenze, kS, kSGrenze})
    Grid_Reihen->SetColumnAlignment(spalte, taRightJustify);
  Grid_Reihen->SetTabOrder(0);
  Grid_Reihen->SetAccessibleName("Prüfpunkte");

  Button_Hinzufuegen = Knopf(*this, "Button_Hinzufuegen", 16, 326, "Aktuelle Reihe hinzufügen…", 1);
  Button_Dateien = Knopf(*this, "Button_Dateien", 220, 326, "Reihendateien hinzufügen…", 2);
  Button_Ersetzen = Knopf(*this, "Button_Ersetzen", 424, 326, "Durch aktuelle Reihe ersetzen", 3);
  Button_Hauptfenster = Knopf(*this, "Button_Hauptfenster", 628, 326, "Ins Hauptfenster", 4);
  Button_Umbenennen = Knopf(*this, "Button_Umbenennen", 16, 360, "Prüfpunkt ändern…", 5);
  Button_Hoch = Knopf(*this, "Button_Hoch", 220, 360, "Nach oben", 6);
  Button_Runter = Knopf(*this, "Button_Runter", 424, 360, "Nach unten", 7);
  Button_Entfernen = Knopf(*this, "Button_Entfernen", 628, 360, "Entfernen", 8);

  Label_Gesamt = Platziert<TLabel>("Label_Gesamt", 16, 404, 0, 0, kGesamt);
  ListBox_Gruende = Platziert<TListBox>("ListBox_Gruende", 16, 434, 808, 120, kSchrift);
  ListBox_Gruende->SetTabOrder(9);
  ListBox_Gruende->SetAccessibleName("Gründe");

  Grid_Reihen->OnClick = [this](TObject*) { KnoepfeAuffrischen(); };
  KnoepfeAuffrischen();
}

void TForm_Bericht::Anzeigen(const Pruefbericht& bericht, const Berichtsergebnis& ergebnis, const std::string& titel) {
  SetCaption("Prüfbericht – " + titel);
  Label_Kennung->SetCaption(KennungText(bericht.kennung));
  Label_Klasse->SetCaption(KlasseText(bericht.pruefung));
  Menu_AussageGegenstand->SetChecked(bericht.aussageGegenstand);
  Menu_AussageAuszuege->SetChecked(bericht.aussageAuszuege);
  const int gewaehlt = Grid_Reihen->Row();
  const std::vector<Berichtszeile> zeilen = Berichtszeilen(bericht, ergebnis);
  Grid_Reihen->SetRowCount(static_cast<int>(zeilen.size()));
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const Berichtszeile& z = zeilen[i];
    const int r = static_cast<int>(i);
    const std::string texte[] = {z.pruefpunkt, z.last, z.anzahl, z.abwMittelw, z.abwGrenze, z.s, z.sGrenze, z.ergebnis};
    for (int spalte = kPruefpunkt; spalte <= kErgebnis; ++spalte) {
      Grid_Reihen->SetCell(spalte, r, texte[spalte]);
      Grid_Reihen->SetCellColor(spalte, r, clWindowText);
    }
    if (z.abwUrteil) Grid_Reihen->SetCellColor(kAbw, r, Farbe(*z.abwUrteil));
    if (z.sUrteil) Grid_Reihen->SetCellColor(kS, r, Farbe(*z.sUrteil));
    Grid_Reihen->SetCellColor(kErgebnis, r, z.urteil ? Farbe(*z.urteil) : clGray);
  }
  Grid_Reihen->SetRow(gewaehlt < static_cast<int>(zeilen.size()) ? gewaehlt : static_cast<int>(zeilen.size()) - 1);
  const Gesamturteil gesamt = ergebnis.gesamt;
  Label_Gesamt->SetCaption("Gesamturteil: " + std::string(GesamturteilText(gesamt)));
  Label_Gesamt->SetFont(TFont{kGesamt.Name, kGesamt.Height, kGesamt.Style,
                              gesamt == Gesamturteil::bestanden        ? kGruen
                              : gesamt == Gesamturteil::nichtBestanden ? kRot
                                                                       : clGray});
  ListBox_Gruende->Clear();
  ListBox_Gruende->AddStrings(ergebnis.gruende);
  KnoepfeAuffrischen();
}

// What needs a selected series is offered while one is selected.
void TForm_Bericht::KnoepfeAuffrischen() {
  const int zeile = Grid_Reihen->Row();
  const bool gewaehlt = zeile >= 0;
  for (TButton* knopf : {Button_Ersetzen, Button_Hauptfenster, Button_Umbenennen, Button_Entfernen})
    knopf->SetEnabled(gewaehlt);
  Button_Hoch->SetEnabled(zeile > 0);
  Button_Runter->SetEnabled(gewaehlt && zeile + 1 < Grid_Reihen->RowCount());
}
