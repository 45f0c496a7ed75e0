#pragma once
// The row of the budget for the reference value of the load: how the lab knows the load.
// - Weights of a class per OIML R 111: u = MPE/√3 (rectangular), the MPEs of the weights that make
//   up the load added.
// - Weights or a control instrument with a certificate: u = U/k (normal).
// - The instrument itself in static mode: the rounding of its static indication at zero and at the
//   load, u² = 2 · d²/12.

#include <string>
#include <variant>

#include "pruefung/Grenztabellen.h"
#include "pruefung/Messunsicherheit.h"

struct Referenzfehler {
  std::string meldung;  // German
};

// For the load m and the scale interval d, both in the unit of the series. No row without test
// equipment.
std::variant<Unsicherheitsbeitrag, Referenzfehler> Referenzbeitrag(const Unsicherheitsangaben& a,
                                                                   const Dezimalzahl& m,
                                                                   const Masseneinheit& masse,
                                                                   const std::string& einheit,
                                                                   const Dezimalzahl& d);

// "Gewichtsstücke F1 (Satz 7)", "Kontrollwaage (KW 3, Schein 12)", "keine Angabe".
std::string PruefmittelText(const Unsicherheitsangaben& a);
