#pragma once
// The journal of the series: after every completed change, what it changed is appended to a file in
// the user's data folder, so that a crash, a kill or a logout loses nothing. A series saved nowhere
// stays in its journal when the window closes and is offered back at the next start; a saved or
// empty one leaves nothing behind.
//
// A journal that cannot be written (a full disk, a disk read-only, a data folder that cannot be
// made) is tried again at the next change and at least once a second; the first write that succeeds
// again is the window's whole state, so nothing typed meanwhile is missing. Meanwhile the notice
// "Sicherung gestört – nicht gespeichert" says so, with the reason in its tooltip.
//
// Owns: the journal file, the header fields as last recorded, the timer that syncs, compacts and
// tries again, the file name the series was last saved in (for a snapshot), whether a failure was
// reported and whether the notice stands.
// Touches of the window: the list's change report and the end of every event; reads the window's
// state through Reihenzustand.

#include <functional>
#include <memory>
#include <string>

#include "Dynamisch/Datei/Reihenzustand.h"
#include "Dynamisch/Hauptfenster/TForm_Haupt.h"
#include "messreihe/Reihenjournal.h"

// "mit 1 Messwert", "mit 3 Messwerten": the number of values in the questions about a series.
inline std::string MitMesswerten(std::size_t anzahl) {
  return "mit " + std::to_string(anzahl) + (anzahl == 1 ? " Messwert" : " Messwerten");
}

class Sicherung {
 public:
  Sicherung(TForm_Haupt& fenster, const Reihenzustand& zustand);
  ~Sicherung();
  Sicherung(const Sicherung&) = delete;
  Sicherung& operator=(const Sicherung&) = delete;

  // Values saved nowhere: in the journal's view, or without a journal any value at all.
  bool HatUngesicherteWerte() const;
  // Whether the series stands as last saved, as far as the journal knows (without one: never).
  bool WieGespeichert() const;
  // Before the series gives way: its journal is set aside, not deleted.
  void Beiseitelegen();
  // Replaces the series as a whole without recording its steps; the journal then begins anew with the
  // window's whole state, saved in `dateiname` or not.
  void Ersetzen(const std::function<void()>& ersetzen, bool gespeichert, const std::string& dateiname);
  // The series was saved in `pfad`, with what changed outside an event.
  void Gespeichert(const std::string& pfad);
  // The journal file, for tests; empty without one.
  std::string Datei() const;

  // Reports a failing journal to the operator: by a box the first time, by the notice until it works.
  void Fehler(const std::string& grund);
  // Told the notice and its tooltip whenever it changes; an empty text takes it away.
  std::function<void(const std::string& text, const std::string& erklaerung)> Hinweis;

 private:
  void Anlegen();
  bool Gestoert() const;
  void Wiederaufnehmen();
  void Aufzeichnen(const TListBox::Change& aenderung);
  void Nachtragen();
  void Neu(bool gespeichert);

  TForm_Haupt& f_;
  const Reihenzustand& zustand_;
  std::unique_ptr<Reihenjournal> journal_;  // none when the data folder cannot be written
  Reihendatei kopf_;                        // the header fields as last recorded
  TTimer takt_;                             // syncs, compacts and tries again now and then
  std::string dateiname_;                   // where the series was last saved, or empty
  bool aus_ = false;                        // while the series is replaced as a whole
  bool fehlerGemeldet_ = false;             // a failing journal is reported once by a box
  std::string hinweisGrund_;                // the reason the notice gives; empty while none stands
  std::string anlegefehler_;                // why there is no journal
};
