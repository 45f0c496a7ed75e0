#pragma once
// The window "Prüfung nach Genauigkeitsklasse" beside the main window: the class settings and the
// verdict of the series against their limits, as a live table. It holds no series of its own: the
// main window hands it the settings and each new verdict, and learns of every change of a setting
// through OnEinstellungen. With an uncertainty the table has the columns Kriterium, Grenze,
// Annahmegrenze (the limit less U under a guard band), Messwert, U and Ergebnis; the result is always
// a word beside its colour.

#include <functional>
#include <string>

#include "plattform/Plattform.h"
#include "pruefung/Pruefergebnis.h"

class TForm_Pruefung : public TForm {
 public:
  TForm_Pruefung();

  TLabel* Label_Klasse;
  TComboBox* ComboBox_Klasse;
  TLabel* Label_Eichwert;
  TEdit* Edit_Eichwert;
  TLabel* Label_EichwertEinh;
  TLabel* Label_Pruefart;
  TComboBox* ComboBox_Pruefart;
  TLabel* Label_Mindestzahl;
  TEdit* Edit_Mindestzahl;
  // The uncertainty and the decision rule; with all of them at their first item or empty the table is
  // the one of simple acceptance as always.
  TLabel* Label_Entscheidungsregel;
  TComboBox* ComboBox_Entscheidungsregel;
  TLabel* Label_Pruefmittel;
  TComboBox* ComboBox_Pruefmittel;
  TLabel* Label_PruefmittelKennung;
  TEdit* Edit_PruefmittelKennung;
  TLabel* Label_Gewichtsklasse;
  TComboBox* ComboBox_Gewichtsklasse;
  TLabel* Label_PruefmittelU;
  TEdit* Edit_PruefmittelU;
  TLabel* Label_PruefmittelK;
  TEdit* Edit_PruefmittelK;
  TLabel* Label_Aufloesung;
  TEdit* Edit_Aufloesung;
  TLabel* Label_Abdeckung;
  TComboBox* ComboBox_Abdeckung;
  TLabel* Label_Anzahl;
  TStringGrid* Grid_Pruefung;
  TLabel* Label_Gesamt;
  TLabel* Label_Regel;
  TListBox* ListBox_Hinweise;

  // The settings as the controls hold them, and into the controls (no OnEinstellungen for that).
  Pruefeinstellungen Einstellungen() const;
  void SetEinstellungen(const Pruefeinstellungen& einstellungen);
  // Shows the verdict; without a class set, only the number of weighings.
  void Anzeigen(const std::optional<Pruefergebnis>& ergebnis, std::size_t anzahl, const std::string& einheit);

  // After every change of a setting the operator makes.
  std::function<void(const Pruefeinstellungen&)> OnEinstellungen;

 private:
  bool setzen_ = false;  // while the program writes the settings
};
