#pragma once
// A report of three series as a lab records it: class XIII(1), e = 0.5 g, Max 1000 g, loads near Min,
// between and near Max; the first series taken with two decimals, the others with one.

#include <string>

// Lines 1-13 the report's header, 14-27 "nahe Min", 28-41 "zwischen", 42-55 "nahe Max".
inline const std::string kDreiLasten =
    "Dynamisches Wägen: Prüfbericht, Formatversion 1\n"
    "Prüfling: Tischwaage TW-3\n"
    "Seriennummer: 4711\n"
    "Ort: Labor 2\n"
    "Prüfer: M. Muster\n"
    "Prüfgewichte: F1, Schein 17-203\n"
    "Umgebung: 21 °C\n"
    "Bemerkung: Last mittig aufgelegt\n"
    "Genauigkeitsklasse: XIII(1)\n"
    "Eichwert e: 0.5\n"
    "Prüfung: erst\n"
    "Mindestzahl der Wägungen: 5\n"
    "Prüfpunkte: 3\n"
    "Prüfpunkt: nahe Min\n"
    "Zeilen: 12\n"
    "Dynamisches Wägen: Messreihe, Formatversion 1\n"
    "Einheit: g\n"
    "Nachkommastellen: 2\n"
    "Höhstlast: 1000\n"
    "Last: 100\n"
    "statische Anzeige: 100\n"
    "Messwerte: 5\n"
    "    100.00 g           0.00 g\n"
    "    100.10 g           0.10 g\n"
    "     99.95 g          -0.05 g\n"
    "    100.05 g           0.05 g\n"
    "    100.00 g           0.00 g\n"
    "Prüfpunkt: zwischen\n"
    "Zeilen: 12\n"
    "Dynamisches Wägen: Messreihe, Formatversion 1\n"
    "Einheit: g\n"
    "Nachkommastellen: 1\n"
    "Höhstlast: 1000\n"
    "Last: 500\n"
    "statische Anzeige: 500\n"
    "Messwerte: 5\n"
    "     500.0 g            0.0 g\n"
    "     500.2 g            0.2 g\n"
    "     499.9 g           -0.1 g\n"
    "     500.1 g            0.1 g\n"
    "     500.0 g            0.0 g\n"
    "Prüfpunkt: nahe Max\n"
    "Zeilen: 12\n"
    "Dynamisches Wägen: Messreihe, Formatversion 1\n"
    "Einheit: g\n"
    "Nachkommastellen: 1\n"
    "Höhstlast: 1000\n"
    "Last: 1000\n"
    "statische Anzeige: 1000\n"
    "Messwerte: 5\n"
    "    1000.0 g            0.0 g\n"
    "    1000.3 g            0.3 g\n"
    "     999.8 g           -0.2 g\n"
    "    1000.1 g            0.1 g\n"
    "    1000.2 g            0.2 g\n";

// The text with the first occurrence of `alt` replaced.
inline std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu) {
  return text.replace(text.find(alt), alt.size(), neu);
}
