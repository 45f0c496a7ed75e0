#include "messreihe/Messwerte.h"

#include <limits>

#include "Unit_fuer_ALLE/Fehler.h"
#include "messreihe/Eintragszeile.h"

namespace {

// Stands for a line whose number does not fit a double. A read never yields NaN: the number text
// knows none, and its scaling keeps a finite mantissa finite or makes it infinite.
constexpr double kUeberlauf = std::numeric_limits<double>::quiet_NaN();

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
  werte_.insert(werte_.begin() + static_cast<std::ptrdiff_t>(index), Lesen(zeile));
}

void Messwerte::Loeschen(std::size_t index) { werte_.erase(werte_.begin() + static_cast<std::ptrdiff_t>(index)); }

void Messwerte::UeberlaufMelden() { throw EOverflow(); }
