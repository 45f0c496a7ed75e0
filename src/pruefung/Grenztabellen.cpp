#include "pruefung/Grenztabellen.h"

#include <string_view>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

std::optional<Dezimalzahl> FehlergrenzeInE(Kategorie kategorie, Stufe stufe, Pruefart art, const Dezimalzahl& m,
                                           const Dezimalzahl& e) {
  const auto& enden = kBandEnden[static_cast<std::size_t>(stufe)];
  const std::size_t spalte = (kategorie == Kategorie::Y ? 2 : 0) + (art == Pruefart::betrieb ? 1 : 0);
  for (std::size_t band = 0; band < enden.size(); ++band) {
    if (enden[band] == 0 || m <= Dezimalzahl(enden[band]) * e) return kFehlergrenzenInE[spalte][band];
  }
  return std::nullopt;
}

std::optional<EichwertBereich> EichwertBereichFuer(Stufe stufe, const Dezimalzahl& eGramm) {
  for (const EichwertBereich& b : kEichwertBereiche) {
    if (b.stufe == stufe && eGramm >= b.eVonGramm && (b.eBisGramm.Null() || eGramm <= b.eBisGramm)) return b;
  }
  return std::nullopt;
}

Dezimalzahl StreuungsgrenzeGramm(Pruefart art, const Dezimalzahl& mGramm) {
  for (const StreuungsBand& band : kStreuungsgrenzen) {
    if (band.bisGramm != 0 && mGramm > Dezimalzahl(band.bisGramm)) continue;
    const Dezimalzahl& wert = art == Pruefart::erst ? band.erst : band.betrieb;
    return band.anteil ? wert * mGramm : wert;
  }
  return Dezimalzahl();  // not reached: the last band has no upper end
}

std::optional<Masseneinheit> MasseneinheitAus(std::string_view einheit) {
  einheit = OhneRandblanks(einheit);
  if (einheit == "mg") return Masseneinheit{Dezimalzahl(1, -3), Dezimalzahl(1, 3)};
  if (einheit == "g") return Masseneinheit{Dezimalzahl(1), Dezimalzahl(1)};
  if (einheit == "kg") return Masseneinheit{Dezimalzahl(1, 3), Dezimalzahl(1, -3)};
  if (einheit == "t") return Masseneinheit{Dezimalzahl(1, 6), Dezimalzahl(1, -6)};
  return std::nullopt;
}
