#pragma once
// A record of the archive: a saved series file or test report, its exact bytes, and what is needed to
// find and compare it without reading them (the identification, the class, and per series the load,
// the figures and the verdicts). Made from the bytes alone, so the window and the batch program file
// the same record for the same file.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

enum class Satzart { reihe, bericht };

struct Kriteriumsurteil {
  std::string name;      // "Abweichung des Mittelwerts", "Standardabweichung (s)", …
  std::string grenze;    // exact, without unit
  std::string messwert;  // as the tool reports it; empty while there is none
  std::string einheit;
  std::string urteil;    // "bestanden", "nicht bestanden", "noch nicht bestimmbar"

  bool operator==(const Kriteriumsurteil&) const = default;
};

// One series of the record with its figures as the tool reports them, without padding and unit
// (empty where there is none).
struct Punktkennzahlen {
  std::string bezeichnung;  // the caption in a report; empty for a series file
  std::string einheit;
  std::string last;
  std::string anzahl;
  std::string mittelwert;
  std::string abweichung;                     // of the mean from the load
  std::string standardabweichung;             // s
  std::string standardabweichungProzentLast;  // s in % of the load
  std::string urteil;                         // overall for this series; empty without a class
  std::vector<Kriteriumsurteil> kriterien;

  bool operator==(const Punktkennzahlen&) const = default;
};

struct Archivsatz {
  Satzart art = Satzart::reihe;
  std::string inhalt;  // the exact bytes of the file
  std::string sha256;  // 64 hex digits of `inhalt`
  std::string dateiname;  // the name it was saved under, without its folder
  std::string pruefling, seriennummer, ort, pruefer;
  std::string geaendert;     // the last change as the file says it ("2026-12-17T10:04:00+0100")
  std::string geaendertUtc;  // the same instant as "2026-12-17T09:04:00Z", for ordering
  std::string klasse, eichwert, pruefart;  // pruefart "erst" or "betrieb"; all empty without a class
  std::string ergebnis;  // "bestanden", "nicht bestanden" or "keine Prüfung"
  std::vector<Punktkennzahlen> punkte;

  bool operator==(const Archivsatz&) const = default;
};

inline constexpr std::string_view kErgebnisBestanden = "bestanden";
inline constexpr std::string_view kErgebnisNichtBestanden = "nicht bestanden";

struct Archivfehler {
  std::string grund;  // German, one or two sentences
  bool beschaedigterSatz = false;  // the record asked for is damaged (the archive itself answers)
};

// The record of a file's bytes. A file without a time of change in its header (a report) takes
// `ersatzzeit` as its last change. Anything but a readable series file or report is refused.
std::variant<Archivsatz, Archivfehler> ArchivsatzAus(std::string inhalt, std::string dateiname,
                                                      std::time_t ersatzzeit);

// "2026-12-17T10:04:00+0100" for an instant in the local time zone, as the window writes it.
std::string Ortszeit(std::time_t zeit);
// "2026-12-17T09:04:00Z": the same instant in UTC.
std::string Utc(std::time_t zeit);
