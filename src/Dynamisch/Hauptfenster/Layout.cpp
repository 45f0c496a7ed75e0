// The window's layout: its own properties and its 42 controls in creation order, each with kind,
// parent, place, size, text, font, colours, tab order and initial visibility. Events are bound
// afterwards (Ereignisse.cpp), so no handler runs while the layout is read.

#include "Dynamisch/Hauptfenster/TForm_Haupt.h"

namespace {

struct Platz {
  int left, top, width, height;
};

TFont Arial(int hoehe, TFontStyles stil, TColor farbe) { return TFont{"Arial", hoehe, stil, farbe}; }

// The window font: no visible text uses it; the result panel takes it over.
const TFont kFensterschrift{"MS Sans Serif", -11, 0, clWindowText};

const char* const kKopfzeile = "       Messwert:                Abweichung:";

template <class T>
T* Neu(TForm& form, TWinControl* parent, const char* name, const TFont& font, bool sichtbar) {
  T* control = form.Create<T>(parent, name);
  control->SetFont(font);
  control->SetVisible(sichtbar);
  return control;
}

// Labels take their place last, so that a right-justified one keeps the right edge given here.
TLabel* Beschriftung(TForm& form, TWinControl* parent, const char* name, Platz p, const char* text,
                     const TFont& font, bool sichtbar = true, TAlignment ausrichtung = taLeftJustify) {
  TLabel* label = Neu<TLabel>(form, parent, name, font, sichtbar);
  label->SetAlignment(ausrichtung);
  label->SetCaption(text);
  label->SetBounds(p.left, p.top, p.width, p.height);
  return label;
}

template <class T>
T* Fenster(TForm& form, const char* name, Platz p, int tabOrder, const TFont& font, bool sichtbar) {
  T* control = Neu<T>(form, &form, name, font, sichtbar);
  control->SetBounds(p.left, p.top, p.width, p.height);
  control->SetTabOrder(tabOrder);
  return control;
}

TEdit* Eingabe(TForm& form, const char* name, Platz p, int tabOrder, const char* text, const TFont& font,
               bool sichtbar) {
  TEdit* edit = Fenster<TEdit>(form, name, p, tabOrder, font, sichtbar);
  edit->SetText(text);
  return edit;
}

TButton* Knopf(TForm& form, const char* name, Platz p, int tabOrder, const char* caption, const TFont& font) {
  TButton* button = Fenster<TButton>(form, name, p, tabOrder, font, false);
  button->SetCaption(caption);
  return button;
}

}  // namespace

void TForm_Haupt::LayoutLesen() {
  SetCaption("Erfassung und Auswertung von Messwerten");
  SetBounds(193, 107, 740, 539);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetColor(clTeal);
  SetFont(kFensterschrift);
  SetPosition(poDesktopCenter);
  SetAutoScroll(true);

  const TFont weiss13 = Arial(-13, fsBold, clWhite);
  const TFont weiss16 = Arial(-16, fsBold, clWhite);
  const TFont gelb13 = Arial(-13, fsBold, clYellow);
  const TFont gelb16 = Arial(-16, fsBold, clYellow);
  const TFont navy16 = Arial(-16, 0, clNavy);
  const TFont navy16fett = Arial(-16, fsBold, clNavy);
  const TFont purpur19 = Arial(-19, fsBold, clPurple);
  const TFont eingabe13 = Arial(-13, fsBold, clWindowText);
  const TFont eingabe15 = Arial(-15, fsBold, clWindowText);
  const TFont kastanie15 = Arial(-15, fsBold, clMaroon);

  Image_Logo = Neu<TImage>(*this, this, "Image_Logo", kFensterschrift, true);
  Image_Logo->SetBounds(144, 288, 121, 57);
  Image_Logo->LoadFromFile(":/Logo.bmp");

  Label_Einheit = Beschriftung(*this, this, "Label_Einheit", {16, 84, 48, 16}, "Einheit:", weiss13);
  Label_NkStellen =
      Beschriftung(*this, this, "Label_NkStellen", {232, 84, 132, 16}, "Nachkomma-Stellen:", weiss13);
  Label_maxLast = Beschriftung(*this, this, "Label_maxLast", {16, 116, 61, 16}, "Höhstlast:", weiss13);
  Label_maxLastEinh = Beschriftung(*this, this, "Label_maxLastEinh", {164, 116, 10, 19}, "g", weiss16);
  Label_statAnzeige = Beschriftung(*this, this, "Label_statAnzeige", {208, 148, 115, 16},
                                   "statische Anzeige:", gelb13, false);
  Label_statAnzEinh = Beschriftung(*this, this, "Label_statAnzEinh", {404, 148, 10, 19}, "g", gelb16, false);
  Label_Last = Beschriftung(*this, this, "Label_Last", {16, 148, 30, 16}, "Last:", gelb13, false);
  Label_LastEinh = Beschriftung(*this, this, "Label_LastEinh", {166, 148, 10, 19}, "g", gelb16, false);
  Label_Messreihe = Beschriftung(*this, this, "Label_Messreihe", {488, 16, 181, 19},
                                 "dynamische Messreihe:", weiss16, false);
  Label_nMessw = Beschriftung(*this, this, "Label_nMessw", {456, 452, 63, 16}, "Messwert:", weiss13, false);
  Label_MesswEing = Beschriftung(*this, this, "Label_MesswEing", {604, 452, 10, 19}, "g", weiss16, false);

  Panel_Ergebnisse =
      Fenster<TPanel>(*this, "Panel_Ergebnisse", {16, 184, 401, 289}, 7, kFensterschrift, false);
  Panel_Ergebnisse->SetBevelOuter(bvRaised);
  Panel_Ergebnisse->SetBevelInner(bvNone);
  Panel_Ergebnisse->SetBevelWidth(1);
  Panel_Ergebnisse->SetColor(clAqua);
  TPanel* p = Panel_Ergebnisse;
  Label_ZahlWaeg =
      Beschriftung(*this, p, "Label_ZahlWaeg", {16, 12, 154, 19}, "Zahl der Wägungen:", navy16fett);
  Label_minAnz = Beschriftung(*this, p, "Label_minAnz", {16, 44, 94, 18}, "min. Anzeige:", navy16);
  Label_maxAnz = Beschriftung(*this, p, "Label_maxAnz", {16, 76, 98, 18}, "max. Anzeige:", navy16);
  Label_Mittelwert = Beschriftung(*this, p, "Label_Mittelwert", {16, 116, 70, 18}, "Mittelwert:", navy16);
  Label_AbwMittelw =
      Beschriftung(*this, p, "Label_AbwMittelw", {16, 148, 125, 18}, "Abw. des Mittelw.:", navy16);
  Label_StandardAbw = Beschriftung(*this, p, "Label_StandardAbw", {16, 188, 233, 22},
                                   "Standardabweichung (s):", Arial(-19, fsBold, clNavy));
  Label_mathAbw = Beschriftung(*this, p, "Label_mathAbw", {16, 252, 135, 18}, "math. Abweichung.:", navy16);
  Label_minAnzZ =
      Beschriftung(*this, p, "Label_minAnzZ", {350, 44, 11, 22}, "0", purpur19, true, taRightJustify);
  Label_ZahlWaegZ =
      Beschriftung(*this, p, "Label_ZahlWaegZ", {350, 12, 11, 22}, "0", purpur19, true, taRightJustify);
  Label_maxAnzZ =
      Beschriftung(*this, p, "Label_maxAnzZ", {350, 76, 11, 22}, "0", purpur19, true, taRightJustify);
  Label_MittelwertZ =
      Beschriftung(*this, p, "Label_MittelwertZ", {350, 116, 11, 22}, "0", purpur19, true, taRightJustify);
  Label_AbwMittelwZ =
      Beschriftung(*this, p, "Label_AbwMittelwZ", {350, 148, 11, 22}, "0", purpur19, true, taRightJustify);
  Label_StandardAbwZ = Beschriftung(*this, p, "Label_StandardAbwZ", {349, 188, 12, 24}, "0",
                                    Arial(-21, fsBold, clBlack), true, taRightJustify);
  Label_StandardAbwProz = Beschriftung(*this, p, "Label_StandardAbwProz", {350, 212, 11, 22}, "0", purpur19,
                                       true, taRightJustify);
  Label_mathAbwZ =
      Beschriftung(*this, p, "Label_mathAbwZ", {350, 252, 11, 22}, "0", purpur19, true, taRightJustify);

  Panel_Titel = Fenster<TPanel>(*this, "Panel_Titel", {24, 8, 385, 57}, 6, Arial(-35, 0, clAqua), true);
  Panel_Titel->SetBevelOuter(bvNone);
  Panel_Titel->SetColor(clBlack);
  Panel_Titel->SetCaption("Dynamisches Wägen");

  ComboBox_Einheit = Fenster<TComboBox>(*this, "ComboBox_Einheit", {120, 80, 41, 24}, 0, eingabe13, true);
  ComboBox_Einheit->SetItems({"g", "kg", "t"});
  ComboBox_Einheit->SetDropDownCount(8);
  ComboBox_Einheit->SetText("g");

  Edit_NkStellen = Eingabe(*this, "Edit_NkStellen", {368, 80, 17, 24}, 1, "0", eingabe13, true);
  UpDown_NkStellen = Fenster<TUpDown>(*this, "UpDown_NkStellen", {385, 80, 15, 24}, 2, kFensterschrift, true);
  UpDown_NkStellen->SetRange(0, 9);
  UpDown_NkStellen->Associate(Edit_NkStellen);

  Edit_maxLast = Eingabe(*this, "Edit_maxLast", {88, 112, 73, 26}, 3, "     0.00", eingabe15, true);
  Edit_statAnzeige = Eingabe(*this, "Edit_statAnzeige", {328, 144, 73, 26}, 4, "1000.00", kastanie15, false);
  Edit_Last = Eingabe(*this, "Edit_Last", {88, 144, 73, 26}, 5, "1000.00", kastanie15, false);

  ListBox_Messr = Fenster<TListBox>(*this, "ListBox_Messr", {448, 64, 265, 377}, 8,
                                    TFont{"Courier New", -13, fsBold, clWindowText}, false);

  Edit_Kopfzeile = Eingabe(*this, "Edit_Kopfzeile", {448, 40, 265, 24}, 9, kKopfzeile, eingabe13, false);
  Edit_Kopfzeile->SetEnabled(false);

  Edit_Messw = Eingabe(*this, "Edit_Messw", {528, 448, 73, 26}, 10, "1000.00", eingabe15, false);
  Button_uebern =
      Knopf(*this, "Button_uebern", {632, 448, 83, 25}, 11, "übernehmen", Arial(-13, 0, clWindowText));
  Button_WertLoe = Knopf(*this, "Button_WertLoe", {448, 480, 129, 25}, 12, "gew. Messwert löschen",
                         Arial(-11, 0, clWindowText));
  Button_alleMesswLoe = Knopf(*this, "Button_alleMesswLoe", {586, 480, 129, 25}, 13, "alle Messwerte löschen",
                              Arial(-11, 0, clWindowText));
  Button_Protokoll = Knopf(*this, "Button_Protokoll", {32, 480, 369, 25}, 14,
                           "Messergebnisse als Protokoll drucken oder als PDF-Datei speicheren",
                           Arial(-11, 0, clWindowText));
}
