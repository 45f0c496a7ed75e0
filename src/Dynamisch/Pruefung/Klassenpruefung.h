#pragma once
// The menu "Prüfung" after the instrument's: the window "Prüfung nach Genauigkeitsklasse" with the
// class settings and the verdict of the series against their limits. It follows the series and the
// settings live: after every event it is evaluated afresh, while it is shown. The class settings are
// remembered for the next start; a series file may bring its own.
//
// Owns: the class settings, the verdict window, the menu "Prüfung".
// Touches of the window: reads the series (its lines and the values beside them) and the settings
// from the controls after every event.

#include <memory>

#include "Dynamisch/Hauptfenster/TForm_Haupt.h"
#include "Dynamisch/Pruefung/Pruefungsfenster.h"
#include "pruefung/Pruefeinstellungen.h"

class Klassenpruefung : public Begleiter {
 public:
  explicit Klassenpruefung(TForm_Haupt& fenster);
  ~Klassenpruefung() override;

  TMenuItem* Menu_Pruefung;
  TMenuItem* Menu_PruefungFenster;

  // The accuracy class the series is judged by.
  Pruefeinstellungen Einstellungen;
  // Opens the window of the verdict (not modal); nullptr until it was opened once.
  void FensterZeigen();
  TForm_Pruefung* Fenster() const { return fenster_.get(); }

 private:
  void Auffrischen();

  TForm_Haupt& f_;
  std::unique_ptr<TForm_Pruefung> fenster_;
};
