#pragma once
// The values of the entry lines, each read once, in the order of the lines: what the evaluation needs
// of a series, kept beside the lines and changed with them, so that no evaluation reads a line again.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class Messwerte {
 public:
  Messwerte() = default;
  explicit Messwerte(const std::vector<std::string>& zeilen);

  void Anhaengen(std::string_view zeile);
  void Einfuegen(std::size_t index, std::string_view zeile);
  void Loeschen(std::size_t index);
  void Leeren() { werte_.clear(); }

  std::size_t Anzahl() const { return werte_.size(); }
  bool Leer() const { return werte_.empty(); }
  // The value of line `index` as WertAusZeile reads it; throws EOverflow, as that does, for a line
  // whose number does not fit a double.
  double Wert(std::size_t index) const {
    const double wert = werte_[index];
    if (wert != wert) UeberlaufMelden();  // NaN marks such a line
    return wert;
  }

 private:
  [[noreturn]] static void UeberlaufMelden();

  std::vector<double> werte_;
};
