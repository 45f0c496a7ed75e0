#include "messreihe/Messwerte.h"

#include <cstring>
#include <limits>

#include "Unit_fuer_ALLE/Fehler.h"
#include "messreihe/Eintragszeile.h"

namespace {

// Stands for a line whose number does not fit a double. A read never yields NaN: the number text
// knows none, and its scaling keeps a finite mantissa finite or makes it infinite.
constexpr double kUeberlauf = std::numeric_limits<double>::quiet_NaN();

// A kept state holds for the load it was made against, to the bit.
bool GleicheLast(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

double Lesen(std::string_view zeile) {
  try {
    return WertAusZeile(zeile);
  } catch (const EOverflow&) {
    return kUeberlauf;
  }
}

}  // namespace

Messwerte::Messwerte(const std::vector<std::string>& zeilen) {
  werte_.reserve(zeilen.size());
  for (const std::string& zeile : zeilen) werte_.push_back(Lesen(zeile));
}

void Messwerte::Anhaengen(std::string_view zeile) { werte_.push_back(Lesen(zeile)); }

void Messwerte::Einfuegen(std::size_t index, std::string_view zeile) {
  Verwerfen(index);
  werte_.insert(werte_.begin() + static_cast<std::ptrdiff_t>(index), Lesen(zeile));
}

void Messwerte::Loeschen(std::size_t index) {
  Verwerfen(index);
  werte_.erase(werte_.begin() + static_cast<std::ptrdiff_t>(index));
}

Vorlauf Messwerte::Fortsetzung(double last) const {
  if (vorlaeufe_.empty() || !GleicheLast(vorlaeufe_.back().last, last)) return Vorlauf{.last = last};
  return vorlaeufe_.back();
}

void Messwerte::Merken(const Vorlauf& stand) const {
  if (!vorlaeufe_.empty() && !GleicheLast(vorlaeufe_.back().last, stand.last)) vorlaeufe_.clear();
  // The latest state replaces the one before unless that one is a support.
  if (!vorlaeufe_.empty() && vorlaeufe_.back().anzahl % kStuetzabstand != 0) vorlaeufe_.pop_back();
  if (vorlaeufe_.empty() || vorlaeufe_.back().anzahl < stand.anzahl) vorlaeufe_.push_back(stand);
}

void Messwerte::Verwerfen(std::size_t index) {
  while (!vorlaeufe_.empty() && vorlaeufe_.back().anzahl > index) vorlaeufe_.pop_back();
}

void Messwerte::UeberlaufMelden() { throw EOverflow(); }
