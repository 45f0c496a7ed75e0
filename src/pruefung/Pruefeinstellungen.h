#pragma once
// What the tester sets for a verdict against the legal limits: the accuracy class, the verification
// scale interval e (in the unit of the series), initial verification or in service, and optionally
// the least number of weighings. Kept as the texts typed, so that a series file and the window hold
// exactly what the tester wrote; they are read when the verdict is made.

#include <string>
#include <string_view>

#include "messreihe/Reihendatei.h"
#include "pruefung/Grenztabellen.h"
#include "pruefung/Unsicherheitseinstellungen.h"

struct Pruefeinstellungen {
  std::string klasse;  // "XIII(0.5)", "Y(a)"; empty: no verdict
  std::string eichwert;
  Pruefart pruefart = Pruefart::erst;
  std::string mindestzahl;  // empty: none
  Unsicherheitseinstellungen unsicherheit{};  // empty: simple acceptance, no uncertainty

  bool Gesetzt() const { return !klasse.empty(); }
  bool operator==(const Pruefeinstellungen&) const = default;
};

// Keys in a series file's header.
namespace Pruefschluessel {
inline constexpr std::string_view klasse = "Genauigkeitsklasse";
inline constexpr std::string_view eichwert = "Eichwert e";
inline constexpr std::string_view pruefart = "Prüfung";
inline constexpr std::string_view mindestzahl = "Mindestzahl der Wägungen";
}  // namespace Pruefschluessel

// "Ersteichung" or "in Betrieb (Verkehrsfehlergrenzen)": how the verdict names the limits.
std::string_view PruefartText(Pruefart art);
// The word in a series file and on the command line: "erst" or "betrieb"; nothing for another word.
std::string_view PruefartWort(Pruefart art);
std::optional<Pruefart> PruefartAusWort(std::string_view wort);

// The settings a header holds, or nothing when it holds no class (a file from before, or a series
// without a verdict).
std::optional<Pruefeinstellungen> PruefeinstellungenAusKopf(const Reihendatei& datei);
// Writes the settings into the header when a class is set; otherwise the header stays without them.
void PruefeinstellungenInKopf(const Pruefeinstellungen& einstellungen, Reihendatei& datei);
