#include "Dynamisch/Pruefung/Pruefungsfenster.h"

#include "Dynamisch/Pruefung/Urteilsfarbe.h"

namespace {

const TFont kSchrift{"Arial", -13, 0, clWindowText};
const TFont kFett{"Arial", -13, fsBold, clWindowText};
const TFont kKlein{"Arial", -11, 0, clGray};
const TFont kGesamt{"Arial", -16, fsBold, clWindowText};

const std::vector<std::string> kKlassen{"XIII(1)", "XIII(0.5)", "XIIII(2)", "XII(0.5)", "XI(0.5)", "X(1)",
                                        "X(2)",    "Y(I)",      "Y(II)",    "Y(a)",     "Y(b)"};

TLabel* Beschriftung(TForm& form, const char* name, int left, int top, const char* text,
                     const TFont& font = kFett) {
  TLabel* label = form.Platziert<TLabel>(name, left, top, 0, 0, font);
  label->SetCaption(text);
  return label;
}

}  // namespace

TForm_Pruefung::TForm_Pruefung() : TForm("Form_Pruefung") {
  SetCaption("Prüfung nach Genauigkeitsklasse");
  SetBounds(0, 0, 580, 520);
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
  Label_Anzahl = Beschriftung(*this, "Label_Anzahl", 16, 150, "Zahl der Wägungen: 0", kSchrift);

  Grid_Pruefung = Platziert<TStringGrid>("Grid_Pruefung", 16, 176, 540, 130, kSchrift);
  Grid_Pruefung->SetColumns({"Kriterium", "Grenze", "Messwert", "Ergebnis"});
  Grid_Pruefung->SetColumnAlignment(1, taRightJustify);
  Grid_Pruefung->SetColumnAlignment(2, taRightJustify);
  Grid_Pruefung->SetTabOrder(4);
  Label_Gesamt = Beschriftung(*this, "Label_Gesamt", 16, 316, "Prüfergebnis: keine Prüfung", kGesamt);
  Label_Regel = Beschriftung(*this, "Label_Regel", 16, 344, "", kKlein);
  ListBox_Hinweise = Platziert<TListBox>("ListBox_Hinweise", 16, 366, 540, 110, kSchrift);
  ListBox_Hinweise->SetTabOrder(5);
  ComboBox_Klasse->SetAccessibleName("Genauigkeitsklasse");
  Edit_Eichwert->SetAccessibleName("Eichwert e");
  ComboBox_Pruefart->SetAccessibleName("Prüfung");
  Edit_Mindestzahl->SetAccessibleName("Mindestzahl der Wägungen");

  const TNotifyEvent geaendert = [this](TObject*) {
    if (!setzen_ && OnEinstellungen) OnEinstellungen(Einstellungen());
  };
  ComboBox_Klasse->OnChange = geaendert;
  Edit_Eichwert->OnChange = geaendert;
  ComboBox_Pruefart->OnChange = geaendert;
  Edit_Mindestzahl->OnChange = geaendert;
}

Pruefeinstellungen TForm_Pruefung::Einstellungen() const {
  Pruefeinstellungen e;
  e.klasse = ComboBox_Klasse->Text();
  e.eichwert = Edit_Eichwert->Text();
  e.pruefart = ComboBox_Pruefart->ItemIndex() == 1 ? Pruefart::betrieb : Pruefart::erst;
  e.mindestzahl = Edit_Mindestzahl->Text();
  return e;
}

void TForm_Pruefung::SetEinstellungen(const Pruefeinstellungen& e) {
  setzen_ = true;
  ComboBox_Klasse->SetText(e.klasse);
  Edit_Eichwert->SetText(e.eichwert);
  ComboBox_Pruefart->SetText(PruefartText(e.pruefart));
  Edit_Mindestzahl->SetText(e.mindestzahl);
  setzen_ = false;
}

void TForm_Pruefung::Anzeigen(const std::optional<Pruefergebnis>& ergebnis, std::size_t anzahl,
                              const std::string& einheit) {
  Label_EichwertEinh->SetCaption(einheit);
  Label_Anzahl->SetCaption("Zahl der Wägungen: " + std::to_string(anzahl));
  const std::vector<Kriterium> keine;
  const std::vector<Kriterium>& kriterien = ergebnis ? ergebnis->kriterien : keine;
  Grid_Pruefung->SetRowCount(static_cast<int>(kriterien.size()));
  for (std::size_t i = 0; i < kriterien.size(); ++i) {
    const Kriterium& k = kriterien[i];
    const int zeile = static_cast<int>(i);
    Grid_Pruefung->SetCell(0, zeile, k.name);
    Grid_Pruefung->SetCell(1, zeile, GrenzeText(k));
    Grid_Pruefung->SetCell(2, zeile, MesswertText(k));
    Grid_Pruefung->SetCell(3, zeile, UrteilText(k.urteil));
    Grid_Pruefung->SetCellColor(3, zeile, Farbe(k.urteil));
  }
  const bool urteil = ergebnis && ergebnis->gesamt;
  Label_Gesamt->SetCaption("Prüfergebnis: " + std::string(ergebnis ? GesamtText(*ergebnis) : "keine Klasse gewählt"));
  Label_Gesamt->SetFont(TFont{kGesamt.Name, kGesamt.Height, kGesamt.Style, urteil ? Farbe(*ergebnis->gesamt) : clGray});
  Label_Regel->SetCaption(urteil ? std::string(kVergleichsregel) : std::string());
  ListBox_Hinweise->Clear();
  if (ergebnis) ListBox_Hinweise->AddStrings(ergebnis->hinweise);
}
