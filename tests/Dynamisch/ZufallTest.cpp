// Random sequences of user actions, given to the real window and to the reference model alike; after
// every action the groups, colours, texts, series and error reports must agree.
//   ZUFALL_SEED=n      repeats a run (the seed is printed on failure)
//   ZUFALL_AKTIONEN=n  number of actions (default 10000; `make soak` runs many more)

#include "Zufallssitzung.h"

namespace {

using zufall::Umgebung;
using zufall::Zufall;

TEST_F(Zufall, FensterUndModellStimmenUeberein) {
  const unsigned long seed = Umgebung("ZUFALL_SEED", std::random_device{}());
  const unsigned long aktionen = Umgebung("ZUFALL_AKTIONEN", 10'000);
  SCOPED_TRACE("ZUFALL_SEED=" + std::to_string(seed));
  std::mt19937 zufall(seed);
  mitWaage_ = true;

  Referenzmodell m;
  std::string verlauf;
  Vergleiche(m);
  for (unsigned long schritt = 0; schritt < aktionen && !HasFatalFailure(); ++schritt) {
    SCOPED_TRACE("Aktion " + std::to_string(schritt));
    Aktion(m, zufall, verlauf);
    Vergleiche(m);
    if (HasFatalFailure()) std::cerr << "Verlauf: " << verlauf << "\n";
  }
}

}  // namespace
