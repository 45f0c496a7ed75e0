#pragma once
// The values of the entry lines, each read once, in the order of the lines: what the evaluation needs
// of a series, kept beside the lines and changed with them, so that no evaluation reads a line again.
// Beside them the states of the evaluation's first pass, so that a value appended to a long series
// costs one step of that pass instead of all of them.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The first pass of the evaluation over the first `anzahl` values, against the load `last`: the
// running sum, the running sum of squares against the load, and the lines of minimum and maximum.
struct Vorlauf {
  std::size_t anzahl = 0;  // 0: nothing done yet
  double last = 0;
  double summe = 0, quadrate = 0, minWert = 0, maxWert = 0;
  std::size_t minZeile = 0, maxZeile = 0;
};

class Messwerte {
 public:
  // A state of the first pass is kept at every so many values: after a change in the middle of the
  // series the pass goes on from the state before it, at most this many steps behind.
  static constexpr std::size_t kStuetzabstand = 4096;

  Messwerte() = default;
  explicit Messwerte(const std::vector<std::string>& zeilen);

  void Anhaengen(std::string_view zeile);
  // A value already read from its line as WertAusZeile reads it, for lines whose value is known.
  void AnhaengenGelesen(double wert) { werte_.push_back(wert); }
  // Room for `anzahl` values, for a series whose length is bounded beforehand: no value moves while
  // the series grows to it.
  void Vorsehen(std::size_t anzahl) { werte_.reserve(anzahl); }
  void Einfuegen(std::size_t index, std::string_view zeile);
  void Loeschen(std::size_t index);
  void Leeren() {
    werte_.clear();
    vorlaeufe_.clear();
  }

  std::size_t Anzahl() const { return werte_.size(); }
  bool Leer() const { return werte_.empty(); }
  // The value of line `index` as WertAusZeile reads it; throws EOverflow, as that does, for a line
  // whose number does not fit a double.
  double Wert(std::size_t index) const {
    const double wert = werte_[index];
    if (wert != wert) UeberlaufMelden();  // NaN marks such a line
    return wert;
  }

  // Every value as kept, a line that Wert refuses as NaN: for a pass after one that read them all.
  std::span<const double> Alle() const { return werte_; }

  // Where a first pass against `last` can go on: the furthest state kept for the values as they are
  // now, or the start.
  Vorlauf Fortsetzung(double last) const;
  // Keeps a state of the first pass, made in the order of the values from the start.
  void Merken(const Vorlauf& stand) const;

 private:
  [[noreturn]] static void UeberlaufMelden();
  // A change at `index` leaves only the states of the values before it.
  void Verwerfen(std::size_t index);

  std::vector<double> werte_;
  // States at every kStuetzabstand values, and the latest one; all against the same load.
  mutable std::vector<Vorlauf> vorlaeufe_;
};
