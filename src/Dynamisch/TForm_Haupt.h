#pragma once
// The main window: its 42 controls (layout in Layout.cpp, events bound in Ereignisse.cpp), the
// handlers of their events (Handler.cpp) and the evaluation of the series (Auswerten.cpp).

#include "plattform/Plattform.h"

class TForm_Haupt : public TForm {
 public:
  TForm_Haupt();
  ~TForm_Haupt() override;

  TImage* Image_Logo;
  TLabel* Label_Einheit;
  TComboBox* ComboBox_Einheit;
  TLabel* Label_NkStellen;
  TEdit* Edit_NkStellen;
  TUpDown* UpDown_NkStellen;
  TLabel* Label_maxLast;
  TEdit* Edit_maxLast;
  TLabel* Label_maxLastEinh;
  TLabel* Label_statAnzeige;
  TLabel* Label_statAnzEinh;
  TEdit* Edit_statAnzeige;
  TLabel* Label_Last;
  TLabel* Label_LastEinh;
  TEdit* Edit_Last;
  TPanel* Panel_Titel;
  TPanel* Panel_Ergebnisse;
  TLabel* Label_ZahlWaeg;
  TLabel* Label_minAnz;
  TLabel* Label_maxAnz;
  TLabel* Label_Mittelwert;
  TLabel* Label_AbwMittelw;
  TLabel* Label_StandardAbw;
  TLabel* Label_mathAbw;
  TLabel* Label_minAnzZ;
  TLabel* Label_ZahlWaegZ;
  TLabel* Label_maxAnzZ;
  TLabel* Label_MittelwertZ;
  TLabel* Label_AbwMittelwZ;
  TLabel* Label_StandardAbwZ;
  TLabel* Label_StandardAbwProz;
  TLabel* Label_mathAbwZ;
  TListBox* ListBox_Messr;
  TEdit* Edit_Kopfzeile;
  TLabel* Label_Messreihe;
  TLabel* Label_nMessw;
  TLabel* Label_MesswEing;
  TEdit* Edit_Messw;
  TButton* Button_uebern;
  TButton* Button_WertLoe;
  TButton* Button_alleMesswLoe;
  TButton* Button_Protokoll;

  void Edit_maxLastChange(TObject* Sender);
  void ComboBox_EinheitChange(TObject* Sender);
  void Edit_NkStellenChange(TObject* Sender);
  void Edit_statAnzeigeChange(TObject* Sender);
  void Edit_LastChange(TObject* Sender);
  void Button_uebernClick(TObject* Sender);
  void Edit_MesswChange(TObject* Sender);
  void Button_alleMesswLoeClick(TObject* Sender);
  void ListBox_MessrClick(TObject* Sender);
  void Button_WertLoeClick(TObject* Sender);
  void Button_ProtokollClick(TObject* Sender);

 private:
  void LayoutLesen();
  void EreignisseBinden();
  void Auswerten();
};

// The one main window, set as soon as it exists.
extern TForm_Haupt* Form_Haupt;
