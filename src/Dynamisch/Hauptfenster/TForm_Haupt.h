#pragma once
// The main window: its 42 controls (layout in Layout.cpp, events bound in Ereignisse.cpp), the
// handlers of their events (Handler.cpp, ProtokollKlick.cpp) and the evaluation of the series
// (Auswerten.cpp) from the values kept beside the lines (Werteliste.cpp).
//
// Everything around it (files and journal, undo, keyboard flow, hints, the instrument, the verdict)
// is an addition of its own, attached by Zusammenbau.h, that reaches the window only through its
// controls and the seams at the end of this class.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Dynamisch/Hauptfenster/Begleiter.h"
#include "messreihe/Messwerte.h"
#include "messreihe/Pruefkennung.h"
#include "plattform/Plattform.h"

struct ProtokollDaten;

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

  // Seams for the additions (Zusammenbau.h attaches them); the window knows none of them.

  // Takes an addition into the window's keeping: it lives as long as the window and goes first, the
  // last attached before the others, while every control is still there.
  template <class B, class... Argumente>
  B& Anhaengen(Argumente&&... argumente) {
    auto begleiter = std::make_unique<B>(*this, std::forward<Argumente>(argumente)...);
    B& referenz = *begleiter;
    begleiter_.push_back(std::move(begleiter));
    return referenz;
  }

  // The evaluation, for an addition that changed the series as a whole.
  void Auswerten();
  // The value of each line of ListBox_Messr, in its order, each read once when its line came in.
  const Messwerte& Werte() const { return werte_; }
  // Told of every change of the list's lines, after the values beside them followed it.
  std::function<void(const TListBox::Change&)> NachListenaenderung;

  // Runs `was` as an event of `sender`: inside the error guard, and followed by the watchers below.
  // A text written into a field this way is taken as typed: its change handler runs.
  void AlsEreignis(TObject* sender, const std::function<void()>& was);
  // Watchers told after every event, once its outermost handler has finished; removed by owner.
  void NachJedemEreignis(const void* besitzer, std::function<void()> beobachter);
  void BeobachterEntfernen(const void* besitzer);

  // The protocol: what the additions keep about the test goes into it before it is evaluated, and the
  // identification as the operator edited it in the protocol comes back.
  std::function<void(ProtokollDaten&)> ProtokollErgaenzen;
  std::function<void(const Pruefkennung&)> KennungBearbeitet;

 private:
  void LayoutLesen();
  void EreignisseBinden();
  void ListeBinden();

  Messwerte werte_;  // the value of each line of ListBox_Messr, in its order
  std::vector<std::unique_ptr<Begleiter>> begleiter_;
};

// The one main window, set as soon as it exists.
extern TForm_Haupt* Form_Haupt;
