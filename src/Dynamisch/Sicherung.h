#pragma once
// Inside the window: what the journal of the series needs to keep beside the controls.

#include <memory>
#include <string>

#include "Dynamisch/TForm_Haupt.h"
#include "messreihe/Reihenjournal.h"

// "mit 1 Messwert", "mit 3 Messwerten": the number of values in the questions about a series.
inline std::string MitMesswerten(std::size_t anzahl) {
  return "mit " + std::to_string(anzahl) + (anzahl == 1 ? " Messwert" : " Messwerten");
}

struct TForm_Haupt::Sicherung {
  std::unique_ptr<Reihenjournal> journal;  // none when the data folder cannot be written
  Reihendatei kopf;                        // the header fields as last recorded
  TTimer takt;                             // syncs and compacts now and then
  bool aus = false;                        // while the series is replaced as a whole
  bool fehlerGemeldet = false;             // a failing journal is reported once
  std::string anlegefehler;                // why there is no journal
};
