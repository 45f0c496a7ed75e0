#pragma once
// The series of the batch evaluation: from a series file its entry lines, from a file of values each
// value taken over as the window's "übernehmen" would take it, one after the other. The values are
// read once and kept as numbers; entry lines of taken-over values are made only when an output asks
// for them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "messreihe-auswerten/Aufruf.h"
#include "messreihe-auswerten/Eingabe.h"
#include "messreihe-auswerten/Zahltexte.h"
#include "messreihe/Messwerte.h"

// Rejected lines reported one by one; beyond them only their count is kept.
inline constexpr std::size_t kGemeldeteFehler = 100;

class Messreihe {
 public:
  Messreihe() = default;
  // The entry lines of a series file.
  explicit Messreihe(std::vector<std::string> zeilen);

  std::size_t Anzahl() const { return werte_.Anzahl(); }
  const Messwerte& Werte() const { return werte_; }
  // Entry line `index`, made when the series was taken over from values.
  std::string Zeile(std::size_t index) const;
  // The same line, made in `puffer` (kept by the caller from line to line) when it has to be made.
  std::string_view Zeile(std::size_t index, std::string& puffer) const;
  // Every entry line, made once when first asked for.
  const std::vector<std::string>& Zeilen();

  std::vector<std::string> fehler;  // German messages for the first kGemeldeteFehler rejected lines
  std::size_t fehlerAnzahl = 0;     // every rejected line; any makes the series void

 private:
  friend Messreihe MessreiheUebernehmen(Messwertzeilen&, std::string_view, const Aufruf&);

  static constexpr std::int32_t kWertbreite = 10;

  // A series taken over from values: each value as read from its text, and the settings its lines
  // are made with. As long as every value reads the same from its text as from its reformatted text
  // (as values with no more than d decimals do), the values of werte_ are those read and eingaben_
  // stays empty.
  double Eingabe(std::size_t index) const { return eingabenWieWerte_ ? werte_.Wert(index) : eingaben_[index]; }
  void EingabeAnhaengen(double eingabe, std::string_view gelesenerText);
  // The value's text in its line, as wide as the column.
  const std::string& WertText(double v) const;

  Messwerte werte_;
  std::vector<std::string> zeilen_;  // all lines: those of the file, or those made on request
  bool eingabenWieWerte_ = true;
  std::vector<double> eingaben_;
  // The value and deviation texts of the lines, each made once for each value the series holds
  // rather than kept for each line.
  mutable Zahltexte wertTexteJeWert_;
  mutable Zahltexte abweichungenJeWert_;
  double last_ = 0;
  std::int32_t d_ = 0;
  std::string einheit_;
};

// Takes over every line of the input that carries a value.
Messreihe MessreiheUebernehmen(Messwertzeilen& eingabe, std::string_view dateiname, const Aufruf& aufruf);
