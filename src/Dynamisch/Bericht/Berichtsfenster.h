#pragma once
// The window "Prüfbericht" beside the main window: the report's identification and class, a table of
// its series with their figures, limits and verdicts, the overall verdict with its reasons, and the
// buttons and menu of the report. It holds no report of its own: its owner hands it each state to
// show and binds the buttons and menu entries.

#include <string>

#include "plattform/Plattform.h"
#include "pruefung/Pruefbericht.h"

class TForm_Bericht : public TForm {
 public:
  TForm_Bericht();

  TLabel* Label_Kennung;
  TLabel* Label_Klasse;
  TStringGrid* Grid_Reihen;
  TButton* Button_Hinzufuegen;
  TButton* Button_Dateien;
  TButton* Button_Ersetzen;
  TButton* Button_Hauptfenster;
  TButton* Button_Umbenennen;
  TButton* Button_Hoch;
  TButton* Button_Runter;
  TButton* Button_Entfernen;
  TLabel* Label_Gesamt;
  TListBox* ListBox_Gruende;

  TMenuItem* Menu_Bericht;
  TMenuItem* Menu_Neu;
  TMenuItem* Menu_Oeffnen;
  TMenuItem* Menu_Speichern;
  TMenuItem* Menu_SpeichernUnter;
  TMenuItem* Menu_Drucken;
  TMenuItem* Menu_Pdf;
  TMenuItem* Menu_Nummer;
  // The statements below the verdict, each checked while the document makes it.
  TMenuItem* Menu_AussageGegenstand;
  TMenuItem* Menu_AussageAuszuege;
  TMenuItem* Menu_Schliessen;

  // Shows the report and its evaluation; `titel` names its file, or says that it has none.
  void Anzeigen(const Pruefbericht& bericht, const Berichtsergebnis& ergebnis, const std::string& titel);

 private:
  void KnoepfeAuffrischen();
};
