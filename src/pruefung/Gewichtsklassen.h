#pragma once
// The maximum permissible errors of standard weights by their class, from OIML R 111-1:2004
// "Weights of classes E1, E2, F1, F2, M1, M1–2, M2, M2–3 and M3", Table 1 (± δm in mg), the rows
// 1 mg to 50 kg of the classes E1 to M3 (M1–2 and M2–3 are defined only from 50 kg on and are left
// out). A load is made up of the weights of a set in the usual 1-2-2-5 steps, the largest first, and
// 50 kg weights as many as needed above that; the errors of the weights are added, as they may all
// lie the same way.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "pruefung/Dezimalzahl.h"

enum class Gewichtsklasse { E1, E2, F1, F2, M1, M2, M3 };
inline constexpr std::array<std::string_view, 7> kGewichtsklassenNamen{"E1", "E2", "F1", "F2",
                                                                       "M1", "M2", "M3"};

struct GewichtsstueckZeile {
  std::string_view nennwertMg;
  // E1 to M3; empty where the class has no weight of this nominal value.
  std::array<std::string_view, 7> fehlergrenzeMg;
};

inline constexpr std::array<GewichtsstueckZeile, 24> kGewichtsstueckFehlergrenzen{{
    {"1", {"0.003", "0.006", "0.020", "0.06", "0.20", "", ""}},
    {"2", {"0.003", "0.006", "0.020", "0.06", "0.20", "", ""}},
    {"5", {"0.003", "0.006", "0.020", "0.06", "0.20", "", ""}},
    {"10", {"0.003", "0.008", "0.025", "0.08", "0.25", "", ""}},
    {"20", {"0.003", "0.010", "0.03", "0.10", "0.3", "", ""}},
    {"50", {"0.004", "0.012", "0.04", "0.12", "0.4", "", ""}},
    {"100", {"0.005", "0.016", "0.05", "0.16", "0.5", "1.6", ""}},
    {"200", {"0.006", "0.020", "0.06", "0.20", "0.6", "2.0", ""}},
    {"500", {"0.008", "0.025", "0.08", "0.25", "0.8", "2.5", ""}},
    {"1000", {"0.010", "0.030", "0.10", "0.3", "1.0", "3.0", "10"}},
    {"2000", {"0.012", "0.040", "0.12", "0.4", "1.2", "4.0", "12"}},
    {"5000", {"0.016", "0.050", "0.16", "0.5", "1.6", "5.0", "16"}},
    {"10000", {"0.020", "0.060", "0.20", "0.6", "2.0", "6.0", "20"}},
    {"20000", {"0.025", "0.080", "0.25", "0.8", "2.5", "8.0", "25"}},
    {"50000", {"0.030", "0.10", "0.3", "1.0", "3.0", "10", "30"}},
    {"100000", {"0.05", "0.16", "0.5", "1.6", "5", "16", "50"}},
    {"200000", {"0.10", "0.30", "1.0", "3.0", "10", "30", "100"}},
    {"500000", {"0.25", "0.80", "2.5", "8.0", "25", "80", "250"}},
    {"1000000", {"0.5", "1.6", "5", "16", "50", "160", "500"}},
    {"2000000", {"1.0", "3.0", "10", "30", "100", "300", "1000"}},
    {"5000000", {"2.5", "8.0", "25", "80", "250", "800", "2500"}},
    {"10000000", {"5", "16", "50", "160", "500", "1600", "5000"}},
    {"20000000", {"10", "30", "100", "300", "1000", "3000", "10000"}},
    {"50000000", {"25", "80", "250", "800", "2500", "8000", "25000"}},
}};

// "F1" and the other names, blanks around ignored; nothing for any other text.
std::optional<Gewichtsklasse> GewichtsklasseAus(std::string_view text);

// More weights than this for one load are refused.
inline constexpr std::int64_t kGewichtsstueckeGrenze = 1000;

struct Gewichtssatz {
  std::string stuecke;         // "2 × 50 kg + 20 kg + 500 g"
  Dezimalzahl fehlergrenzeMg;  // the sum of the weights' maximum permissible errors
};

// The weights of the class that make up the load (in mg), or why none do: a load that is no whole
// number of milligrams, a class without the small weights it needs, or too many weights.
struct Gewichtssatzfehler {
  std::string meldung;  // German
};
std::variant<Gewichtssatz, Gewichtssatzfehler> GewichtssatzFuer(Gewichtsklasse klasse,
                                                                const Dezimalzahl& lastMg);
