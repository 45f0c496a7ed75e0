#include "Dynamisch/Pruefung/Pruefungsfenster.h"

#include "Dynamisch/Pruefung/Urteilsfarbe.h"

namespace {

const TFont kSchrift{"Arial", -13, 0, clWindowText};
const TFont kFett{"Arial", -13, fsBold, clWindowText};
const TFont kKlein{"Arial", -11, 0, clGray};
const TFont kGesamt{"Arial", -16, fsBold, clWindowText};

const std::vector<std::string> kKlassen{"XIII(1)", "XIII(0.5)", "XIIII(2)", "XII(0.5)", "XI(0.5)", "X(1)",
                                        "X(2)",    "Y(I)",      "Y(II)",    "Y(a)",     "Y(b)"};

// The items of the drop-down lists beside the words of the settings; the first item is the empty word.
const std::vector<std::string> kRegelWoerter{"", "schutzband", "vierstufig"};
const std::vector<std::string> kPruefmittelWoerter{"", "gewichtsstuecke", "kontrollwaage", "statisch"};
const std::vector<std::string> kAbdeckungWoerter{"", "auto"};

std::vector<std::string> RegelNamen() {
  return {std::string(RegelName(Entscheidungsregel::einfach)),
          std::string(RegelName(Entscheidungsregel::schutzband)),
          std::string(RegelName(Entscheidungsregel::vierstufig))};
}

std::string Wort(const TComboBox& c, const std::vector<std::string>& woerter) {
  const int i = c.ItemIndex();
  return i > 0 && i < static_cast<int>(woerter.size()) ? woerter[static_cast<std::size_t>(i)] : "";
}

// The item of a word; the first for the empty word and for "einfach", "2" written out.
std::string Eintrag(const TComboBox& c, const std::vector<std::string>& woerter, const std::string& wort) {
  const std::vector<std::string> items = c.Items();
  for (std::size_t i = 1; i < woerter.size(); ++i)
    if (woerter[i] == wort) return items[i];
  return items.front();
}

TLabel* Beschriftung(TForm& form, const char* name, int left, int top, const char* text,
                     const TFont& font = kFett) {
  TLabel* label = form.Platziert<TLabel>(name, left, top, 0, 0, font);
  label->SetCaption(text);
  return label;
}

}  // namespace

TForm_Pruefung::TForm_Pruefung() : TForm("Form_Pruefung") {
  SetCaption("Prüfung nach Genauigkeitsklasse");
  SetBounds(0, 0, 580, 680);
  SetBorderIcons(biSystemMenu | biMinimize | biMaximize);

  Label_Klasse = Beschriftung(*this, "Label_Klasse", 16, 18, "Genauigkeitsklasse:");
  ComboBox_Klasse = Platziert<TComboBox>("ComboBox_Klasse", 216, 14, 130, 24, kSchrift);
  ComboBox_Klasse->SetItems(kKlassen);
  ComboBox_Klasse->SetTabOrder(0);
  Label_Eichwert = Beschriftung(*this, "Label_Eichwert", 16, 50, "Eichwert e:");
  Edit_Eichwert = Platziert<TEdit>("Edit_Eichwert", 216, 46, 90, 24, kSchrift);
  Edit_Eichwert->SetTabOrder(1);
  Label_EichwertEinh = Beschriftung(*this, "Label_EichwertEinh", 312, 50, "g", kSchrift);
  Label_Pruefart = Beschriftung(*this, "Label_Pruefart", 16, 82, "Prüfung:");
  ComboBox_Pruefart = Platziert<TComboBox>("ComboBox_Pruefart", 216, 78, 300, 24, kSchrift);
  ComboBox_Pruefart->SetItems({std::string(PruefartText(Pruefart::erst)), std::string(PruefartText(Pruefart::betrieb))});
  ComboBox_Pruefart->SetStyle(csDropDownList);
  ComboBox_Pruefart->SetTabOrder(2);
  Label_Mindestzahl = Beschriftung(*this, "Label_Mindestzahl", 16, 114, "Mindestzahl der Wägungen:");
  Edit_Mindestzahl = Platziert<TEdit>("Edit_Mindestzahl", 216, 110, 60, 24, kSchrift);
  Edit_Mindestzahl->SetTabOrder(3);
  Edit_Mindestzahl->SetHint("leer: keine Mindestzahl");
  Label_Entscheidungsregel = Beschriftung(*this, "Label_Entscheidungsregel", 16, 146, "Entscheidungsregel:");
  ComboBox_Entscheidungsregel =
      Platziert<TComboBox>("ComboBox_Entscheidungsregel", 216, 142, 300, 24, kSchrift);
  ComboBox_Entscheidungsregel->SetItems(RegelNamen());
  ComboBox_Entscheidungsregel->SetStyle(csDropDownList);
  Label_Pruefmittel = Beschriftung(*this, "Label_Pruefmittel", 16, 178, "Prüfmittel:");
  ComboBox_Pruefmittel = Platziert<TComboBox>("ComboBox_Pruefmittel", 216, 174, 200, 24, kSchrift);
  ComboBox_Pruefmittel->SetItems({std::string(PruefmittelartText(Pruefmittelart::keine)),
                                  std::string(PruefmittelartText(Pruefmittelart::gewichtsstuecke)),
                                  std::string(PruefmittelartText(Pruefmittelart::kontrollwaage)),
                                  std::string(PruefmittelartText(Pruefmittelart::statisch))});
  ComboBox_Pruefmittel->SetStyle(csDropDownList);
  Label_PruefmittelKennung =
      Beschriftung(*this, "Label_PruefmittelKennung", 16, 210, "Kennung des Prüfmittels:");
  Edit_PruefmittelKennung = Platziert<TEdit>("Edit_PruefmittelKennung", 216, 206, 300, 24, kSchrift);
  Edit_PruefmittelKennung->SetHint("Satz, Kalibrierschein");
  Label_Gewichtsklasse = Beschriftung(*this, "Label_Gewichtsklasse", 16, 242, "Klasse (OIML R 111):");
  ComboBox_Gewichtsklasse = Platziert<TComboBox>("ComboBox_Gewichtsklasse", 216, 238, 70, 24, kSchrift);
  ComboBox_Gewichtsklasse->SetItems({"", "E1", "E2", "F1", "F2", "M1", "M2", "M3"});
  Label_PruefmittelU = Beschriftung(*this, "Label_PruefmittelU", 300, 242, "oder U:");
  Edit_PruefmittelU = Platziert<TEdit>("Edit_PruefmittelU", 360, 238, 70, 24, kSchrift);
  Label_PruefmittelK = Beschriftung(*this, "Label_PruefmittelK", 440, 242, "k:");
  Edit_PruefmittelK = Platziert<TEdit>("Edit_PruefmittelK", 460, 238, 56, 24, kSchrift);
  Edit_PruefmittelK->SetHint("leer: 2");
  Label_Aufloesung = Beschriftung(*this, "Label_Aufloesung", 16, 274, "Auflösung d:");
  Edit_Aufloesung = Platziert<TEdit>("Edit_Aufloesung", 216, 270, 70, 24, kSchrift);
  Edit_Aufloesung->SetHint("leer: eine Stelle der letzten Nachkommastelle");
  Label_Abdeckung = Beschriftung(*this, "Label_Abdeckung", 300, 274, "Abdeckung:");
  ComboBox_Abdeckung = Platziert<TComboBox>("ComboBox_Abdeckung", 396, 270, 160, 24, kSchrift);
  ComboBox_Abdeckung->SetItems({"k = 2", "k = t(95.45 %, ν_eff)"});
  ComboBox_Abdeckung->SetStyle(csDropDownList);
  int reihe = 4;
  for (TWinControl* c : std::initializer_list<TWinControl*>{ComboBox_Entscheidungsregel, ComboBox_Pruefmittel,
                                                            Edit_PruefmittelKennung, ComboBox_Gewichtsklasse,
                                                            Edit_PruefmittelU, Edit_PruefmittelK,
                                                            Edit_Aufloesung, ComboBox_Abdeckung})
    c->SetTabOrder(reihe++);
  Label_Anzahl = Beschriftung(*this, "Label_Anzahl", 16, 310, "Zahl der Wägungen: 0", kSchrift);

  Grid_Pruefung = Platziert<TStringGrid>("Grid_Pruefung", 16, 336, 540, 130, kSchrift);
  Grid_Pruefung->SetColumns({"Kriterium", "Grenze", "Messwert", "Ergebnis"});
  Grid_Pruefung->SetColumnAlignment(1, taRightJustify);
  Grid_Pruefung->SetColumnAlignment(2, taRightJustify);
  Grid_Pruefung->SetTabOrder(reihe++);
  Label_Gesamt = Beschriftung(*this, "Label_Gesamt", 16, 476, "Prüfergebnis: keine Prüfung", kGesamt);
  Label_Regel = Beschriftung(*this, "Label_Regel", 16, 504, "", kKlein);
  ListBox_Hinweise = Platziert<TListBox>("ListBox_Hinweise", 16, 526, 540, 110, kSchrift);
  ListBox_Hinweise->SetTabOrder(reihe);
  ComboBox_Klasse->SetAccessibleName("Genauigkeitsklasse");
  Edit_Eichwert->SetAccessibleName("Eichwert e");
  ComboBox_Pruefart->SetAccessibleName("Prüfung");
  Edit_Mindestzahl->SetAccessibleName("Mindestzahl der Wägungen");
  ComboBox_Entscheidungsregel->SetAccessibleName("Entscheidungsregel");
  ComboBox_Pruefmittel->SetAccessibleName("Prüfmittel");
  Edit_PruefmittelKennung->SetAccessibleName("Kennung des Prüfmittels");
  ComboBox_Gewichtsklasse->SetAccessibleName("Klasse der Gewichtsstücke");
  Edit_PruefmittelU->SetAccessibleName("Unsicherheit U des Prüfmittels");
  Edit_PruefmittelK->SetAccessibleName("Erweiterungsfaktor k des Prüfmittels");
  Edit_Aufloesung->SetAccessibleName("Auflösung d");
  ComboBox_Abdeckung->SetAccessibleName("Abdeckung");

  const TNotifyEvent geaendert = [this](TObject*) {
    if (!setzen_ && OnEinstellungen) OnEinstellungen(Einstellungen());
  };
  ComboBox_Klasse->OnChange = geaendert;
  Edit_Eichwert->OnChange = geaendert;
  ComboBox_Pruefart->OnChange = geaendert;
  Edit_Mindestzahl->OnChange = geaendert;
  for (TComboBox* c :
       {ComboBox_Entscheidungsregel, ComboBox_Pruefmittel, ComboBox_Gewichtsklasse, ComboBox_Abdeckung})
    c->OnChange = geaendert;
  for (TEdit* e : {Edit_PruefmittelKennung, Edit_PruefmittelU, Edit_PruefmittelK, Edit_Aufloesung})
    e->OnChange = geaendert;
}

Pruefeinstellungen TForm_Pruefung::Einstellungen() const {
  Pruefeinstellungen e;
  e.klasse = ComboBox_Klasse->Text();
  e.eichwert = Edit_Eichwert->Text();
  e.pruefart = ComboBox_Pruefart->ItemIndex() == 1 ? Pruefart::betrieb : Pruefart::erst;
  e.mindestzahl = Edit_Mindestzahl->Text();
  Unsicherheitseinstellungen& u = e.unsicherheit;
  u.regel = Wort(*ComboBox_Entscheidungsregel, kRegelWoerter);
  u.pruefmittel = Wort(*ComboBox_Pruefmittel, kPruefmittelWoerter);
  u.kennung = Edit_PruefmittelKennung->Text();
  u.klasse = ComboBox_Gewichtsklasse->Text();
  u.u = Edit_PruefmittelU->Text();
  u.k = Edit_PruefmittelK->Text();
  u.aufloesung = Edit_Aufloesung->Text();
  u.abdeckung = Wort(*ComboBox_Abdeckung, kAbdeckungWoerter);
  return e;
}

void TForm_Pruefung::SetEinstellungen(const Pruefeinstellungen& e) {
  setzen_ = true;
  ComboBox_Klasse->SetText(e.klasse);
  Edit_Eichwert->SetText(e.eichwert);
  ComboBox_Pruefart->SetText(PruefartText(e.pruefart));
  Edit_Mindestzahl->SetText(e.mindestzahl);
  const Unsicherheitseinstellungen& u = e.unsicherheit;
  ComboBox_Entscheidungsregel->SetText(Eintrag(*ComboBox_Entscheidungsregel, kRegelWoerter, u.regel));
  ComboBox_Pruefmittel->SetText(Eintrag(*ComboBox_Pruefmittel, kPruefmittelWoerter, u.pruefmittel));
  Edit_PruefmittelKennung->SetText(u.kennung);
  ComboBox_Gewichtsklasse->SetText(u.klasse);
  Edit_PruefmittelU->SetText(u.u);
  Edit_PruefmittelK->SetText(u.k);
  Edit_Aufloesung->SetText(u.aufloesung);
  ComboBox_Abdeckung->SetText(Eintrag(*ComboBox_Abdeckung, kAbdeckungWoerter, u.abdeckung));
  setzen_ = false;
}

void TForm_Pruefung::Anzeigen(const std::optional<Pruefergebnis>& ergebnis, std::size_t anzahl,
                              const std::string& einheit) {
  Label_EichwertEinh->SetCaption(einheit);
  Label_Anzahl->SetCaption("Zahl der Wägungen: " + std::to_string(anzahl));
  const std::vector<Kriterium> keine;
  const std::vector<Kriterium>& kriterien = ergebnis ? ergebnis->kriterien : keine;
  const bool mitU = ergebnis && ergebnis->messunsicherheit;
  const std::vector<std::string> spalten =
      mitU ? std::vector<std::string>{"Kriterium", "Grenze", "Annahmegrenze", "Messwert", "U", "Ergebnis"}
           : std::vector<std::string>{"Kriterium", "Grenze", "Messwert", "Ergebnis"};
  if (Grid_Pruefung->ColCount() != static_cast<int>(spalten.size())) {
    Grid_Pruefung->SetColumns(spalten);
    for (int i = 1; i + 1 < static_cast<int>(spalten.size()); ++i)
      Grid_Pruefung->SetColumnAlignment(i, taRightJustify);
  }
  Grid_Pruefung->SetRowCount(static_cast<int>(kriterien.size()));
  for (std::size_t i = 0; i < kriterien.size(); ++i) {
    const Kriterium& k = kriterien[i];
    std::vector<std::string> zellen{k.name, GrenzeText(k)};
    if (mitU) zellen.push_back(AnnahmegrenzeText(k, ergebnis->regel));
    zellen.push_back(MesswertText(k));
    if (mitU) zellen.push_back(UnsicherheitText(k));
    zellen.emplace_back(UrteilText(k.urteil));
    const int zeile = static_cast<int>(i);
    for (std::size_t spalte = 0; spalte < zellen.size(); ++spalte)
      Grid_Pruefung->SetCell(static_cast<int>(spalte), zeile, zellen[spalte]);
    Grid_Pruefung->SetCellColor(static_cast<int>(zellen.size()) - 1, zeile, Farbe(k.urteil));
  }
  const bool urteil = ergebnis && ergebnis->gesamt;
  Label_Gesamt->SetCaption("Prüfergebnis: " + std::string(ergebnis ? GesamtText(*ergebnis) : "keine Klasse gewählt"));
  Label_Gesamt->SetFont(TFont{kGesamt.Name, kGesamt.Height, kGesamt.Style, urteil ? Farbe(*ergebnis->gesamt) : clGray});
  Label_Regel->SetCaption(!urteil ? std::string()
                          : mitU  ? RegelZeile(ergebnis->regel)
                                  : std::string(kVergleichsregel));
  ListBox_Hinweise->Clear();
  if (ergebnis) ListBox_Hinweise->AddStrings(ergebnis->hinweise);
}
