#include "pruefung/Entscheidungsregel.h"

#include <array>

namespace {

struct Regeltexte {
  std::string_view wort, name, quelle;
};

constexpr std::array<Regeltexte, 3> kRegeln{{
    {"einfach", "einfache Akzeptanz (w = 0)", "ILAC-G8:09/2019, 4.2.1"},
    {"schutzband", "Schutzband w = U", "ILAC-G8:09/2019, 4.2.2"},
    {"vierstufig", "vierstufig mit Schutzband w = U", "ILAC-G8:09/2019, 4.2.3"},
}};

const Regeltexte& Texte(Entscheidungsregel regel) { return kRegeln[static_cast<std::size_t>(regel)]; }

int Rang(Urteil u) {
  switch (u) {
    case Urteil::bestanden:
      return 0;
    case Urteil::bedingtBestanden:
      return 1;
    case Urteil::bedingtNichtBestanden:
      return 2;
    case Urteil::offen:
      return 3;
    case Urteil::nichtBestanden:
      break;
  }
  return 4;
}

}  // namespace

std::string_view RegelName(Entscheidungsregel regel) { return Texte(regel).name; }
std::string_view RegelQuelle(Entscheidungsregel regel) { return Texte(regel).quelle; }
std::string_view RegelWort(Entscheidungsregel regel) { return Texte(regel).wort; }

std::optional<Entscheidungsregel> RegelAusWort(std::string_view wort) {
  for (std::size_t i = 0; i < kRegeln.size(); ++i)
    if (kRegeln[i].wort == wort) return static_cast<Entscheidungsregel>(i);
  return std::nullopt;
}

Urteil Entscheiden(Entscheidungsregel regel, Grenzart art, const Dezimalzahl& wert, const Dezimalzahl& u,
                   const Dezimalzahl& grenze) {
  if (art == Grenzart::mindestens) return wert >= grenze ? Urteil::bestanden : Urteil::nichtBestanden;
  const Dezimalzahl x = art == Grenzart::betragHoechstens ? wert.Betrag() : wert;
  if (regel == Entscheidungsregel::einfach) return x <= grenze ? Urteil::bestanden : Urteil::nichtBestanden;
  if (x + u <= grenze) return Urteil::bestanden;
  if (regel == Entscheidungsregel::schutzband) return Urteil::nichtBestanden;
  if (x <= grenze) return Urteil::bedingtBestanden;
  if (x - u <= grenze) return Urteil::bedingtNichtBestanden;
  return Urteil::nichtBestanden;
}

Urteil Schlechter(Urteil a, Urteil b) { return Rang(a) >= Rang(b) ? a : b; }
