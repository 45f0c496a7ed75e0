#include "Dynamisch/Archiv/Archivfenster.h"

#include "archiv/Archivdatum.h"
#include "Dynamisch/Pruefung/Urteilsfarbe.h"

namespace {

const TFont kSchrift{"Arial", -13, 0, clWindowText};
const TFont kFeldname{"Arial", -12, 0, clGray};
const TFont kFett{"Arial", -13, fsBold, clWindowText};
const TFont kFehler{"Arial", -13, fsBold, kRot};

enum Spalte { kNr, kGeaendert, kPruefling, kSeriennummer, kOrt, kPruefer, kArt, kErgebnis };

// A search field with its name above it.
TEdit* Suchfeld(TForm& form, const char* name, const char* titel, int left, int top, int width,
                int tabOrder) {
  TLabel* label = form.Platziert<TLabel>((std::string("Label_") + (name + 5)).c_str(), left, top, 0, 0, kFeldname);
  label->SetCaption(titel);
  TEdit* feld = form.Platziert<TEdit>(name, left, top + 17, width, 0, kSchrift);
  feld->SetTabOrder(tabOrder);
  feld->SetAccessibleName(titel);
  return feld;
}

TButton* Knopf(TForm& form, const char* name, int left, int top, int width, const char* text, int tabOrder) {
  TButton* knopf = form.Platziert<TButton>(name, left, top, width, 28, kSchrift);
  knopf->SetCaption(text);
  knopf->SetTabOrder(tabOrder);
  return knopf;
}

TColor Ergebnisfarbe(const std::string& ergebnis) {
  if (ergebnis == kErgebnisBestanden) return kGruen;
  if (ergebnis == kErgebnisNichtBestanden) return kRot;
  return clGray;
}

}  // namespace

TForm_Archiv::TForm_Archiv() : TForm("Form_Archiv") {
  SetCaption("Archiv");
  SetBounds(0, 0, 1000, 660);
  SetBorderIcons(biSystemMenu | biMinimize | biMaximize);

  Edit_Seriennummer = Suchfeld(*this, "Edit_Seriennummer", "Seriennummer (Anfang)", 16, 12, 170, 0);
  Edit_Pruefling = Suchfeld(*this, "Edit_Pruefling", "Prüfling", 198, 12, 220, 1);
  Edit_Pruefer = Suchfeld(*this, "Edit_Pruefer", "Prüfer", 430, 12, 170, 2);
  Edit_Ort = Suchfeld(*this, "Edit_Ort", "Ort", 612, 12, 170, 3);
  Platziert<TLabel>("Label_Ergebnis", 794, 12, 0, 0, kFeldname)->SetCaption("Ergebnis");
  ComboBox_Ergebnis = Platziert<TComboBox>("ComboBox_Ergebnis", 794, 29, 174, 0, kSchrift);
  ComboBox_Ergebnis->SetStyle(csDropDownList);
  ComboBox_Ergebnis->SetItems({"alle", "bestanden", "nicht bestanden"});
  ComboBox_Ergebnis->SetText("alle");
  ComboBox_Ergebnis->SetTabOrder(6);
  ComboBox_Ergebnis->SetAccessibleName("Ergebnis");
  Edit_Von = Suchfeld(*this, "Edit_Von", "geändert von", 16, 64, 120, 4);
  Edit_Bis = Suchfeld(*this, "Edit_Bis", "bis", 148, 64, 120, 5);
  Label_Hinweis = Platziert<TLabel>("Label_Hinweis", 282, 85, 0, 0, kFeldname);
  Hinweisen("");

  Grid_Treffer = Platziert<TStringGrid>("Grid_Treffer", 16, 124, 952, 370, kSchrift);
  Grid_Treffer->SetColumns(
      {"Nr.", "geändert", "Prüfling", "Seriennummer", "Ort", "Prüfer", "Art", "Ergebnis"});
  Grid_Treffer->SetColumnAlignment(kNr, taRightJustify);
  Grid_Treffer->SetTabOrder(7);
  Grid_Treffer->SetAccessibleName("Archiveinträge");

  Button_Oeffnen = Knopf(*this, "Button_Oeffnen", 16, 506, 150, "Öffnen", 8);
  Button_Verlauf = Knopf(*this, "Button_Verlauf", 176, 506, 150, "Verlauf…", 9);
  Button_Zurueck = Knopf(*this, "Button_Zurueck", 650, 506, 100, "◄ Zurück", 10);
  Label_Seite = Platziert<TLabel>("Label_Seite", 760, 512, 0, 0, kSchrift);
  Button_Weiter = Knopf(*this, "Button_Weiter", 868, 506, 100, "Weiter ►", 11);
  Button_Oeffnen->SetHint(
      "Die Messreihe ins Hauptfenster, den Prüfbericht in sein Fenster übernehmen, als Kopie ohne "
      "Dateinamen");
  Button_Verlauf->SetHint(
      "Abweichung und Standardabweichung aller archivierten Messreihen dieser Seriennummer über die Zeit");

  Label_Archiv = Platziert<TLabel>("Label_Archiv", 16, 548, 0, 0, kFeldname);
  Label_Kette = Platziert<TLabel>("Label_Kette", 16, 568, 0, 0, kFeldname);
  Label_Kette->SetHint("Die letzte Nummer und ihr Kettenhash bürgen für jeden Datensatz davor; "
                       "messreihe-archiv pruefen rechnet die Kette nach.");
  KopfZeigen(std::nullopt);
  Label_Geoeffnet = Platziert<TLabel>("Label_Geoeffnet", 16, 592, 0, 0, kFett);
  Label_Geoeffnet->SetCaption("");

  Grid_Treffer->OnClick = [this](TObject*) { KnoepfeAuffrischen(); };
  Anzeigen({}, 0, false);
}

void TForm_Archiv::Anzeigen(const std::vector<Archiveintrag>& treffer, std::size_t ab, bool weitere) {
  Grid_Treffer->SetRow(-1);
  Grid_Treffer->SetRowCount(static_cast<int>(treffer.size()));
  for (std::size_t i = 0; i < treffer.size(); ++i) {
    const Archivsatz& s = treffer[i].satz;
    const int r = static_cast<int>(i);
    const std::string texte[] = {std::to_string(treffer[i].id),
                                 ZeitAnzeige(s.geaendert),
                                 s.pruefling,
                                 s.seriennummer,
                                 s.ort,
                                 s.pruefer,
                                 s.art == Satzart::reihe ? "Messreihe" : "Prüfbericht",
                                 s.ergebnis};
    for (int spalte = kNr; spalte <= kErgebnis; ++spalte) Grid_Treffer->SetCell(spalte, r, texte[spalte]);
    Grid_Treffer->SetCellColor(kErgebnis, r, Ergebnisfarbe(s.ergebnis));
  }
  if (treffer.empty())
    Label_Seite->SetCaption(ab == 0 ? "keine Treffer" : "keine weiteren Treffer");
  else
    Label_Seite->SetCaption("Treffer " + std::to_string(ab + 1) + "–" + std::to_string(ab + treffer.size()) +
                            (weitere ? " …" : ""));
  Label_Seite->SetBounds(809 - Label_Seite->Width() / 2, 512, 0, 0);  // centred between the arrows
  Button_Zurueck->SetEnabled(ab > 0);
  Button_Weiter->SetEnabled(weitere);
  if (!treffer.empty()) Grid_Treffer->SetRow(0);
  KnoepfeAuffrischen();
}

void TForm_Archiv::ArchivNennen(const std::string& text, bool fehler) {
  Label_Archiv->SetFont(fehler ? kFehler : kFeldname);
  Label_Archiv->SetCaption(text);
}

void TForm_Archiv::KopfZeigen(const std::optional<Kettenkopf>& kopf) {
  if (!kopf)
    Label_Kette->SetCaption("");
  else if (kopf->nr == 0)
    Label_Kette->SetCaption("Kopf der Kette: das Archiv ist leer");
  else
    Label_Kette->SetCaption("Kopf der Kette: Nr. " + std::to_string(kopf->nr) + ", " + kopf->kette);
}

void TForm_Archiv::Hinweisen(const std::string& text) {
  Label_Hinweis->SetFont(text.empty() ? kFeldname : kFehler);
  Label_Hinweis->SetCaption(text.empty() ? "Datum als TT.MM.JJJJ oder JJJJ-MM-TT" : text);
}

void TForm_Archiv::KnoepfeAuffrischen() {
  const int zeile = Grid_Treffer->Row();
  Button_Oeffnen->SetEnabled(zeile >= 0);
  Button_Verlauf->SetEnabled(zeile >= 0 && !Grid_Treffer->Cell(kSeriennummer, zeile).empty());
}
