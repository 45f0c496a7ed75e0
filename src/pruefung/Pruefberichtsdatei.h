#pragma once
// The test report file: the identification, the class settings and every series of one instrument
// as plain UTF-8 text, one file a complete record.
//
//   Dynamisches Wägen: Prüfbericht, Formatversion 1
//   Prüfling: Tischwaage TW-3
//   Seriennummer: 4711
//   Ort: Labor 2
//   Prüfer: M. Muster
//   Prüfgewichte: F1, Schein 17-203
//   Umgebung: 21 °C
//   Bemerkung: Förderband 60 m/min
//   Genauigkeitsklasse: XIII(1)
//   Eichwert e: 0.5
//   Prüfung: erst
//   Mindestzahl der Wägungen: 2
//   Prüfpunkte: 1
//   Prüfpunkt: nahe Min
//   Zeilen: 9
//   Dynamisches Wägen: Messreihe, Formatversion 1
//   Einheit: g
//   Nachkommastellen: 1
//   Höhstlast: 2000
//   Last: 100
//   statische Anzeige: 100
//   Messwerte: 2
//       99.5 g          -0.5 g
//      100.5 g           0.5 g
//
// The header follows the series file's rules ("Schlüssel: Wert", \\ \n \r in texts, unknown keys
// skipped); every key of the identification and of the class settings must be there, empty or not.
// "Prüfpunkte: N" ends it. Each of the N series follows as "Prüfpunkt: caption", "Zeilen: K" and
// the K lines of its series file exactly as that file is written, with its own first line, and
// nothing after the last one. Reading is strict: anything else, in the report or in a series, is
// refused whole with the line of the report named.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "messreihe/Reihendatei.h"
#include "pruefung/Pruefbericht.h"

inline constexpr std::string_view kPruefberichtKennung = "Dynamisches Wägen: Prüfbericht, Formatversion ";
inline constexpr int kPruefberichtVersion = 1;
// Beyond these limits a file is refused rather than read; a line has the series file's limit.
inline constexpr std::size_t kPruefberichtPunkteGrenze = 1'000;
inline constexpr std::size_t kPruefberichtReihenzeilenGrenze = kReihendateiWerteGrenze + 1'000;  // per series

namespace Berichtsschluessel {
inline constexpr std::string_view punkte = "Prüfpunkte";
inline constexpr std::string_view punkt = "Prüfpunkt";
inline constexpr std::string_view zeilen = "Zeilen";
inline constexpr std::string_view nummer = "Berichtsnummer";  // only when set
// "nein" when the statement is switched off; absent (as in the files before them) or "ja" when on.
inline constexpr std::string_view aussageGegenstand = "Aussage Gegenstand";
inline constexpr std::string_view aussageAuszuege = "Aussage Auszüge";
}  // namespace Berichtsschluessel

// Whether the text begins like a report file (of any version).
bool IstPruefbericht(std::string_view text);

std::string PruefberichtText(const Pruefbericht& bericht);

// Reads the whole text of a file; a fault names the line of the report, also inside a series.
std::variant<Pruefbericht, Reihendateifehler> PruefberichtLesen(std::string_view text);
