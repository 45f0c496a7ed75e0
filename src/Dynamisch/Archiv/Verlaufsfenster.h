#pragma once
// The window "Verlauf" of one instrument: a line that says whose course it is and over what time, and
// the diagrams of its archived series (Verlaufsdiagramme.h), two per test load side by side.

#include <string>
#include <vector>

#include "archiv/Archiv.h"
#include "plattform/Plattform.h"

class TForm_Verlauf : public TForm {
 public:
  // `pruefling`: the instrument's name as its records give it (may be empty).
  TForm_Verlauf(const std::string& seriennummer, const std::string& pruefling,
                const std::vector<Verlaufspunkt>& punkte);

  TLabel* Label_Instrument;
  TLabel* Label_Zeitraum;
  TVerlaufsbild* Bild_Verlauf;
};
