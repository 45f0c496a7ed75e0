#pragma once
// What the tester states for the uncertainty of the verdict: the decision rule, the test equipment
// that gave the reference value of the load, the scale interval d of the indication and the coverage
// factor. Kept as the texts typed, like the class settings beside them; all empty means simple
// acceptance without an uncertainty, the verdict as it always was.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "messreihe/Reihendatei.h"
#include "pruefung/Dezimalzahl.h"
#include "pruefung/Entscheidungsregel.h"
#include "pruefung/Gewichtsklassen.h"

struct Unsicherheitseinstellungen {
  std::string regel;        // "einfach", "schutzband", "vierstufig"; empty: einfach
  std::string pruefmittel;  // "gewichtsstuecke", "kontrollwaage", "statisch"; empty: see below
  std::string kennung;      // identification of the test equipment: set, certificate
  std::string klasse;       // of the weights per OIML R 111
  std::string u, k;         // expanded uncertainty of the reference value (unit of the series), k
  std::string aufloesung;   // scale interval d of the indication; empty: one step of its last decimal
  std::string abdeckung;    // "2" or "auto"; empty: 2

  bool Gesetzt() const { return *this != Unsicherheitseinstellungen{}; }
  bool operator==(const Unsicherheitseinstellungen&) const = default;
};

// Keys in a series file's header; each written only when set.
namespace Unsicherheitsschluessel {
inline constexpr std::string_view regel = "Entscheidungsregel";
inline constexpr std::string_view pruefmittel = "Prüfmittel";
inline constexpr std::string_view kennung = "Prüfmittel Kennung";
inline constexpr std::string_view klasse = "Prüfmittel Klasse";
inline constexpr std::string_view u = "Prüfmittel U";
inline constexpr std::string_view k = "Prüfmittel k";
inline constexpr std::string_view aufloesung = "Auflösung d";
inline constexpr std::string_view abdeckung = "Abdeckung";
}  // namespace Unsicherheitsschluessel

// Each field beside its key, in the order above; for reading and writing alike.
template <typename Einstellungen>
auto UnsicherheitsFelder(Einstellungen& u) {
  namespace S = Unsicherheitsschluessel;
  return std::array{std::pair{S::regel, &u.regel},           std::pair{S::pruefmittel, &u.pruefmittel},
                    std::pair{S::kennung, &u.kennung},       std::pair{S::klasse, &u.klasse},
                    std::pair{S::u, &u.u},                   std::pair{S::k, &u.k},
                    std::pair{S::aufloesung, &u.aufloesung}, std::pair{S::abdeckung, &u.abdeckung}};
}

// The fields that are set, with their keys, in the order above: what a header holds.
std::vector<std::pair<std::string_view, std::string>> GesetzteUnsicherheitsFelder(const Unsicherheitseinstellungen& e);
// The fields of a header; an absent key is an empty field.
Unsicherheitseinstellungen UnsicherheitAusKopf(const Reihendatei& kopf);

enum class Pruefmittelart { keine, gewichtsstuecke, kontrollwaage, statisch };
// k = 2, or k = t(95.45 %, ν_eff).
enum class Abdeckung { zwei, tVerteilung };

// The settings as understood. Without a word for the test equipment it is weights when a class or
// U is given, and none otherwise.
struct Unsicherheitsangaben {
  Entscheidungsregel regel = Entscheidungsregel::einfach;
  Pruefmittelart art = Pruefmittelart::keine;
  std::string kennung;
  std::optional<Gewichtsklasse> klasse;
  std::optional<Dezimalzahl> u;
  Dezimalzahl k{2};
  std::optional<Dezimalzahl> aufloesung;
  Abdeckung abdeckung = Abdeckung::zwei;
};

// The settings, or what is wrong with them, one German message each.
std::variant<Unsicherheitsangaben, std::vector<std::string>> UnsicherheitLesen(
    const Unsicherheitseinstellungen& e);

// "Gewichtsstücke", "Kontrollwaage", "statisch auf dem Prüfling", "keine Angabe".
std::string_view PruefmittelartText(Pruefmittelart art);
