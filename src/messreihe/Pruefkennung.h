#pragma once
// What identifies a test in its record: the instrument, where, by whom, with which weights. Kept in
// the header of a series file and printed at the top of the protocol.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "messreihe/Reihendatei.h"

struct Pruefkennung {
  std::string pruefling;  // maker and type of the instrument
  std::string seriennummer;
  std::string ort;
  std::string pruefer;
  std::string pruefgewichte;  // weights, class, certificate
  std::string umgebung;       // temperature, humidity
  std::string bemerkung;      // may hold several lines

  bool operator==(const Pruefkennung&) const = default;
};

// Each field with its caption, which is also its key in a series file's header.
inline std::array<std::pair<std::string_view, std::string Pruefkennung::*>, 7> PruefkennungFelder() {
  return {{{"Prüfling", &Pruefkennung::pruefling},
           {"Seriennummer", &Pruefkennung::seriennummer},
           {"Ort", &Pruefkennung::ort},
           {"Prüfer", &Pruefkennung::pruefer},
           {"Prüfgewichte", &Pruefkennung::pruefgewichte},
           {"Umgebung", &Pruefkennung::umgebung},
           {"Bemerkung", &Pruefkennung::bemerkung}}};
}

// The fields a header holds; a missing one stays empty.
Pruefkennung PruefkennungAusKopf(const Reihendatei& datei);
// Writes every field into the header, empty ones too, so a reader sees what was left open.
void PruefkennungInKopf(const Pruefkennung& kennung, Reihendatei& datei);
