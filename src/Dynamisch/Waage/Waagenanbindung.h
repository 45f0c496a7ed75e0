#pragma once
// The instrument on a serial line, with the menu "Waage" and its dialog. A value goes into the
// measured-value field as its text, so it meets every rule of a typed one; in print-key and request
// mode it is then taken over as by a click, in continuous mode the field follows the instrument and
// the operator takes over.
//
// Owns: the connection settings (remembered between runs), the link, the bookkeeping of its messages
// and of the values that wait while one is open, the menu "Waage".
// Touches of the window: shows what the instrument last said at the right of the menu bar while
// connected (through Leistenhinweise, below every other notice), writes Edit_Messw as an event, clicks Button_uebern (and
// wraps its click handler: in request mode the click asks the instrument, and the button is disabled with a
// note while the request is open), reads Edit_Messw's visibility and the unit of ComboBox_Einheit.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "Dynamisch/Hauptfenster/Leistenhinweise.h"
#include "Dynamisch/Hauptfenster/TForm_Haupt.h"
#include "waage/Waagenverbindung.h"

class Waagenanbindung : public Begleiter {
 public:
  Waagenanbindung(TForm_Haupt& fenster, Leistenhinweise& hinweise);

  TMenuItem* Menu_Waage;
  TMenuItem* Menu_WaageEinstellen;
  TMenuItem* Menu_WaageVerbinden;
  TMenuItem* Menu_WaageTrennen;

  // How the instrument is connected, remembered between runs. Connecting reports a failure in German
  // and returns whether the port is open.
  Waageneinstellungen Einstellungen;
  bool Verbinden();
  void Trennen();
  bool Verbunden() const { return verbindung_.Verbunden(); }
  void DialogZeigen();

  // Makes the take-over of a value from the instrument, given as the click that makes it; unset, the
  // click is made as it is.
  std::function<void(const std::function<void()>& klick)> Uebernahme;

 private:
  void MenueLesen();
  void AnzeigeEintragen(const Waagenanzeige& anzeige, bool antwort);
  void AnfrageZeigen(bool offen);
  std::string ZustandText() const;
  void ZustandZeigen(const std::string& text);
  void Melden(const std::string& text);
  void VorgemerkteAnzeigenEintragen();

  TForm_Haupt& f_;
  Leistenhinweise& hinweise_;
  Waagenverbindung verbindung_;
  bool meldungOffen_ = false;
  std::string letzteMeldung_;  // not repeated until a value has come through
  std::deque<std::string> wartendeMeldungen_;  // while one is open, in order
  // Values that came while a message of the link was open, in order, taken over once it is closed.
  // `second`: it answered a request.
  std::deque<std::pair<Waagenanzeige, bool>> vorgemerkteAnzeigen_;
  std::size_t verworfeneAnzeigen_ = 0;  // beyond kVorgemerkteAnzeigen, said once the message is closed
  bool antwortUebernehmen_ = false;     // the take-over button pressed for the instrument's answer
  std::string hinweisVorDerAnfrage_;    // of Button_uebern, back when the request ends
};
