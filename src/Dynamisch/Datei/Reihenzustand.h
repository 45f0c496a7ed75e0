#pragma once
// The window's state as a series file and back, and the state it had at start ("Neu" and "Öffnen"
// begin from there, so that a new or opened series starts exactly like a fresh window).
//
// Owns: the start state, taken when it is made; the identification of the test, kept with the series;
// the parts of the header that other additions keep.
// Touches of the window: reads and writes every control's text, colour, visibility and hint; writes
// without handlers where a state is put back as it was; fills the list as an event and evaluates.

#include <functional>
#include <string>
#include <vector>

#include "Dynamisch/Hauptfenster/TForm_Haupt.h"
#include "messreihe/Pruefkennung.h"
#include "messreihe/Reihendatei.h"

struct Werteuebernahme;

class Reihenzustand {
 public:
  // A part of the header that another addition keeps (the class of the verdict): written with every
  // series, put back from one that has it.
  struct Kopfteil {
    std::function<void(Reihendatei&)> schreiben;
    std::function<void(const Reihendatei&)> lesen;
  };

  Reihenzustand(TForm_Haupt& fenster, std::vector<Kopfteil> kopfteile);

  // The identification of the test, kept with the series for its protocol and its file.
  Pruefkennung Kennung;

  // The window's state as a series file (entry lines included unless told otherwise).
  Reihendatei Reihe(bool mitEintraegen = true) const;
  // The window as at start, then the series file put in.
  void ReiheEinsetzen(const Reihendatei& datei);
  // The settings stay; the values replace the series as if typed one after the other. The lines are
  // moved into the list.
  void WerteEinsetzen(Werteuebernahme&& werte);
  void StartzustandHerstellen();

  // After the series was replaced as a whole by one of the three above.
  std::function<void()> NachEinsetzen;

 private:
  void StartzustandMerken();
  void Herstellen();
  // Writes into the controls that set off no handler.
  void OhneHandler(const std::function<void()>& schreiben);
  void AnsichtEinsetzen(const Reihendatei& datei);
  void EingabenNachspielen(const Reihendatei& datei);
  void Eingesetzt();

  TForm_Haupt& f_;
  std::vector<Kopfteil> kopfteile_;
  std::vector<std::function<void()>> startzustand_;
};
