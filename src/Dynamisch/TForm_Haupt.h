#pragma once
// The main window: its 42 controls (layout in Layout.cpp, events bound in Ereignisse.cpp), the
// handlers of their events (Handler.cpp) and the evaluation of the series (Auswerten.cpp) from the
// values kept beside the lines (Werteliste.cpp).
// Around them, for fast and safe entry: the menu "Bearbeiten" (Menue.cpp), undo and redo of the
// series (Rueckgaengig.cpp), the keyboard flow (Tastatur.cpp), the reasons of fuchsia fields
// (Hinweise.cpp) and the names for assistive technology (Barrierefreiheit.cpp). Values read from the
// instrument over a serial line go into the measured-value field as if typed (Waage.cpp), driven from
// the menu "Waage" (WaagenMenue.cpp).
// Keeping the series: the menu "Datei" (Dateimenue.cpp), the window's state as a series file and
// back (Reihenzustand.cpp, Startzustand.cpp), the journal that loses no change (Sicherung.cpp) and
// the export for spreadsheets and the batch program (Export.cpp).
// The verdict against the legal limits of an accuracy class: the menu "Prüfung" and its window
// (Pruefung.cpp, Pruefungsfenster.cpp).

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "messreihe/Aenderungsverlauf.h"
#include "messreihe/Messwerte.h"
#include "messreihe/Pruefkennung.h"
#include "messreihe/Reihendatei.h"
#include "plattform/Plattform.h"
#include "pruefung/Pruefeinstellungen.h"
#include "waage/Waagenverbindung.h"

struct Werteuebernahme;
class TForm_Pruefung;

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

  TMenuItem* Menu_Datei;
  TMenuItem* Menu_Neu;
  TMenuItem* Menu_Oeffnen;
  TMenuItem* Menu_Zuletzt;
  TMenuItem* Menu_Speichern;
  TMenuItem* Menu_SpeichernUnter;
  TMenuItem* Menu_Exportieren;
  TMenuItem* Menu_Protokoll;
  TMenuItem* Menu_Beenden;

  // The series as a file. Each reports its failures to the operator and returns false then; NeueMessreihe and
  // Oeffnen ask first when the series holds values saved nowhere.
  bool NeueMessreihe();
  bool Oeffnen(const std::string& pfad);
  bool Speichern(const std::string& pfad);
  const std::string& Dateiname() const { return dateiname_; }
  // The window's state as a series file (entry lines included unless told otherwise).
  Reihendatei Reihe(bool mitEintraegen = true) const;
  // Exports the series: CSV for spreadsheets (with decimal comma or point) or a plain values file.
  enum class Exportart { csvKomma, csvPunkt, werte };
  bool Exportieren(const std::string& pfad, Exportart art);

  // At program start: offers once the newest series that a window gone before left unsaved.
  void VerwaisteReiheAnbieten();
  // The journal of this window, for tests.
  std::string Sicherungsdatei() const;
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

  TMenuItem* Menu_Pruefung;
  TMenuItem* Menu_PruefungFenster;
  // The accuracy class the series is judged by: kept with the series, remembered between runs.
  Pruefeinstellungen Pruefung;
  // Opens the window of the verdict (not modal); nullptr until it was opened once.
  void PruefungsfensterZeigen();
  TForm_Pruefung* Pruefungsfenster() const { return pruefungsfenster_.get(); }

 private:
  void LayoutLesen();
  void EreignisseBinden();
  void Auswerten();
  void ListeBinden();

  void MenueLesen();
  void VerlaufBinden();
  void TastaturBinden();
  void HinweiseBinden();
  void BarrierefreiheitLesen();
  void WaageBinden();
  void WaagenMenueLesen();

  void VerlaufAnzeigen();
  void NachVerlaufsschritt(int zeile);

  void StartzustandMerken();
  void StartzustandHerstellen();
  // Writes into the controls that set off no handler.
  void OhneHandler(const std::function<void()>& schreiben);
  void ReiheEinsetzen(const Reihendatei& datei);
  void AnsichtEinsetzen(const Reihendatei& datei);
  void EingabenNachspielen(const Reihendatei& datei);
  void WerteEinsetzen(const Werteuebernahme& werte);
  bool Verwerfen();
  void VerlaufLeeren();

  void DateimenueLesen();
  std::string LetzterOrdner() const;
  // Writes all or nothing; a failure is reported to the operator.
  bool DateiSchreiben(const std::string& pfad, std::string_view inhalt);
  void ZuletztAnzeigen();
  void ZuletztMerken(const std::string& pfad);
  void SpeichernUnter();
  void ExportDialog();

  void SicherungBinden();
  void SicherungAufzeichnen(const TListBox::Change& aenderung);
  void SicherungNachtragen();
  void SicherungNeu(bool gespeichert);
  void SicherungBeenden();
  void Sicherungsfehler(const std::string& grund);
  void HinweiseAuffrischen();

  Messwerte werte_;  // the value of each line of ListBox_Messr, in its order
  Aenderungsverlauf verlauf_;
  std::vector<std::function<void()>> startzustand_;
  std::string dateiname_;
  std::string erstellt_;
  struct Sicherung;
  std::unique_ptr<Sicherung> sicherung_;

  void WaagenanzeigeEintragen(const Waagenanzeige& anzeige);
  void WaageMelden(const std::string& text);
  void VorgemerkteAnzeigenEintragen();
  Waagenverbindung waage_;
  bool waagenmeldungOffen_ = false;
  std::string letzteWaagenmeldung_;  // not repeated until a value has come through
  std::string wartendeWaagenmeldung_;
  // Values that came while a message of the link was open, in order, taken over once it is closed.
  std::deque<Waagenanzeige> vorgemerkteAnzeigen_;
  std::size_t verworfeneAnzeigen_ = 0;  // beyond kVorgemerkteAnzeigen, said once the message is closed
  bool antwortUebernehmen_ = false;  // the take-over button pressed for the instrument's answer
  bool anfrageOffen_ = false;        // request mode: a request sent, its answer not yet taken over

  void PruefungBinden();
  void PruefungAuffrischen();
  std::unique_ptr<TForm_Pruefung> pruefungsfenster_;
};

// The one main window, set as soon as it exists.
extern TForm_Haupt* Form_Haupt;
