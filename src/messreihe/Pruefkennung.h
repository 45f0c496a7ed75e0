#pragma once
// What identifies a test in its record: the instrument, where, by whom, with which weights. Kept in
// the header of a series file and printed at the top of the protocol.

#include <array>
#include <cstddef>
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
  // Added later; a record without them reads as before.
  std::string auftraggeber = {};     // the customer the test is made for
  std::string labor = {};            // the laboratory: name, address, its accreditation mark
  std::string verfahren = {};        // the method or regulation applied
  std::string abweichungen = {};     // deviations from that method
  std::string freigabe = {};         // name and function of who authorises the report, under the signature
  std::string mindestlast = {};      // the instrument's Min, beside its Max from the series
  std::string geschwindigkeit = {};  // rate of operation or belt speed
  std::string produkt = {};          // the product or test load

  bool operator==(const Pruefkennung&) const = default;
};

inline constexpr std::size_t kKennungsfelder = 15;

// Each field with its caption, which is also its key in a series file's header. The remark comes
// last: the document gives it the whole width. The authorising person stands under the report's
// signature line, not in the identification.
inline std::array<std::pair<std::string_view, std::string Pruefkennung::*>, kKennungsfelder>
PruefkennungFelder() {
  return {{{"Prüfling", &Pruefkennung::pruefling},
           {"Seriennummer", &Pruefkennung::seriennummer},
           {"Ort", &Pruefkennung::ort},
           {"Prüfer", &Pruefkennung::pruefer},
           {"Prüfgewichte", &Pruefkennung::pruefgewichte},
           {"Umgebung", &Pruefkennung::umgebung},
           {"Auftraggeber", &Pruefkennung::auftraggeber},
           {"Prüflaboratorium", &Pruefkennung::labor},
           {"Verfahren", &Pruefkennung::verfahren},
           {"Abweichungen", &Pruefkennung::abweichungen},
           {"Freigabe", &Pruefkennung::freigabe},
           {"Min", &Pruefkennung::mindestlast},
           {"Geschwindigkeit", &Pruefkennung::geschwindigkeit},
           {"Produkt", &Pruefkennung::produkt},
           {"Bemerkung", &Pruefkennung::bemerkung}}};
}

// The fields added to the record after its first format: a file holds them only when they are
// filled, so that a file without them reads as before, and a file written without them stays as it
// was byte for byte.
inline bool Nachgetragen(std::string Pruefkennung::*feld) {
  return feld == &Pruefkennung::auftraggeber || feld == &Pruefkennung::labor ||
         feld == &Pruefkennung::verfahren || feld == &Pruefkennung::abweichungen ||
         feld == &Pruefkennung::freigabe || feld == &Pruefkennung::mindestlast ||
         feld == &Pruefkennung::geschwindigkeit || feld == &Pruefkennung::produkt;
}

// The fields a header holds; a missing one stays empty.
Pruefkennung PruefkennungAusKopf(const Reihendatei& datei);
// Writes every field into a fresh header, empty ones too, so a reader sees what was left open; of
// the fields added later only the filled ones.
void PruefkennungInKopf(const Pruefkennung& kennung, Reihendatei& datei);
