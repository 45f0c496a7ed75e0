#include "pruefung/TFaktoren.h"

const TFaktor& TFaktorFuer(std::int64_t nu) {
  const TFaktor* zeile = &kTFaktoren9545.front();
  for (const TFaktor& t : kTFaktoren9545)
    if (t.freiheitsgrade != 0 && t.freiheitsgrade <= nu) zeile = &t;
  return *zeile;
}

const TFaktor& TFaktorUnendlich() { return kTFaktoren9545.back(); }
