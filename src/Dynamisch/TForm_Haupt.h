#pragma once
// The main window: its 42 controls (layout in Layout.cpp, events bound in Ereignisse.cpp), the
// handlers of their events (Handler.cpp) and the evaluation of the series (Auswerten.cpp).
// Around them, for fast and safe entry: the menu "Bearbeiten" (Menue.cpp), undo and redo of the
// series (Rueckgaengig.cpp), the keyboard flow (Tastatur.cpp), the reasons of fuchsia fields
// (Hinweise.cpp) and the names for assistive technology (Barrierefreiheit.cpp). Values read from the
// instrument over a serial line go into the measured-value field as if typed (Waage.cpp), driven from
// the menu "Waage" (WaagenMenue.cpp).

#include "messreihe/Aenderungsverlauf.h"
#include "messreihe/Pruefkennung.h"
#include "plattform/Plattform.h"
#include "waage/Waagenverbindung.h"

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

  TMainMenu* MainMenu_Haupt;
  TMenuItem* Menu_Bearbeiten;
  TMenuItem* Menu_Rueckgaengig;
  TMenuItem* Menu_Wiederholen;
  TMenuItem* Menu_WertLoe;
  TMenuItem* Menu_alleMesswLoe;

  // The identification of the test, kept with the series for its protocol and its file.
  Pruefkennung Kennung;

  // Take back the last change of the series, or make it again.
  void Rueckgaengig();
  void Wiederholen();

  TMenuItem* Menu_Waage;
  TMenuItem* Menu_WaageEinstellen;
  TMenuItem* Menu_WaageVerbinden;
  TMenuItem* Menu_WaageTrennen;

  // The instrument: how it is connected, remembered between runs. Connecting reports a failure in
  // German and returns whether the port is open.
  Waageneinstellungen Waage;
  bool WaageVerbinden();
  void WaageTrennen();
  void WaagenDialogZeigen();
  bool WaageVerbunden() const { return waage_.Verbunden(); }

 private:
  void LayoutLesen();
  void EreignisseBinden();
  void Auswerten();

  void MenueLesen();
  void VerlaufBinden();
  void TastaturBinden();
  void HinweiseBinden();
  void BarrierefreiheitLesen();
  void WaageBinden();
  void WaagenMenueLesen();

  void VerlaufAnzeigen();
  void NachVerlaufsschritt(int zeile);

  Aenderungsverlauf verlauf_;

  void WaagenanzeigeEintragen(const Waagenanzeige& anzeige);
  void WaageMelden(const std::string& text);
  Waagenverbindung waage_;
  bool waagenmeldungOffen_ = false;
  std::string letzteWaagenmeldung_;  // not repeated until a value has come through
  bool antwortUebernehmen_ = false;  // the take-over button pressed for the instrument's answer
};

// The one main window, set as soon as it exists.
extern TForm_Haupt* Form_Haupt;
