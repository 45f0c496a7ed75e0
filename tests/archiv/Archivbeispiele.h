#pragma once
// Series files and reports as the window writes them, for filling archives in tests and benchmarks.

#include <string>
#include <vector>

struct Beispielreihe {
  std::string pruefling = "Tischwaage TW-3";
  std::string seriennummer = "4711";
  std::string ort = "Labor 2";
  std::string pruefer = "M. Muster";
  std::string bemerkung;
  std::string geaendert = "2026-12-17T10:04:00+0100";
  std::string klasse = "XIII(1)";  // empty: no class
  std::string last = "1000";
  std::vector<std::string> werte = {"1000.0", "1000.3", "999.8", "1000.1", "1000.2"};
};

// A value's entry line as the window writes it (one decimal, unit g).
inline std::string Eintrag(const std::string& wert, const std::string& abweichung) {
  auto rechts = [](const std::string& text, std::size_t breite) {
    return text.size() < breite ? std::string(breite - text.size(), ' ') + text : text;
  };
  return rechts(wert, 10) + " g" + rechts(abweichung, 15) + " g\n";
}

// Deviation of a one-decimal value from a whole load, as text ("-0.2").
inline std::string Abweichung(const std::string& wert, const std::string& last) {
  const auto punkt = wert.find('.');
  const long zehntel = std::stol(wert.substr(0, punkt)) * 10 + (wert[punkt + 1] - '0') - std::stol(last) * 10;
  const long betrag = zehntel < 0 ? -zehntel : zehntel;
  return (zehntel < 0 ? "-" : "") + std::to_string(betrag / 10) + "." + std::to_string(betrag % 10);
}

// Header texts are masked as the series file does it (\\, \n, \r).
inline std::string Maskiert(const std::string& text) {
  std::string ziel;
  for (char c : text) {
    if (c == '\\') ziel += "\\\\";
    else if (c == '\n') ziel += "\\n";
    else if (c == '\r') ziel += "\\r";
    else ziel += c;
  }
  return ziel;
}

inline std::string Reihentext(const Beispielreihe& r) {
  std::string text =
      "Dynamisches Wägen: Messreihe, Formatversion 1\n"
      "Einheit: g\n"
      "Nachkommastellen: 1\n"
      "Höhstlast: 2000\n"
      "Last: " + r.last + "\n"
      "statische Anzeige: " + r.last + "\n"
      "Prüfling: " + Maskiert(r.pruefling) + "\n"
      "Seriennummer: " + Maskiert(r.seriennummer) + "\n"
      "Ort: " + Maskiert(r.ort) + "\n"
      "Prüfer: " + Maskiert(r.pruefer) + "\n"
      "Prüfgewichte: F1\n"
      "Umgebung: 21 °C\n"
      "Bemerkung: " + Maskiert(r.bemerkung) + "\n";
  if (!r.klasse.empty())
    text += "Genauigkeitsklasse: " + r.klasse + "\nEichwert e: 1\nPrüfung: erst\n";
  text += "Erstellt: " + r.geaendert + "\nGeändert: " + r.geaendert + "\n";
  text += "Messwerte: " + std::to_string(r.werte.size()) + "\n";
  for (const auto& wert : r.werte) text += Eintrag(wert, Abweichung(wert, r.last));
  return text;
}
