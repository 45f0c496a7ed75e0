#pragma once
// The decision rules of a statement of conformity (ILAC-G8:09/2019, 4.2): simple acceptance, which
// compares the measured figure alone with its limit, and the guard band w = U, binary or in four
// steps. The figure, its stated expanded uncertainty U and the limit are exact decimals.

#include <optional>
#include <string_view>

#include "pruefung/Dezimalzahl.h"

// offen: not yet to be judged. The two conditional results come only from the rule in four steps.
enum class Urteil { bestanden, nichtBestanden, offen, bedingtBestanden, bedingtNichtBestanden };

// How the measured figure meets its limit: |figure| ≤ limit, figure ≤ limit, figure ≥ limit.
enum class Grenzart { betragHoechstens, hoechstens, mindestens };

enum class Entscheidungsregel { einfach, schutzband, vierstufig };

// "einfache Akzeptanz (w = 0)", "Schutzband w = U", "vierstufig mit Schutzband w = U".
std::string_view RegelName(Entscheidungsregel regel);
// "ILAC-G8:09/2019, 4.2.1" and so on.
std::string_view RegelQuelle(Entscheidungsregel regel);
// The word in a series file and on the command line: "einfach", "schutzband", "vierstufig".
std::string_view RegelWort(Entscheidungsregel regel);
std::optional<Entscheidungsregel> RegelAusWort(std::string_view wort);

// The figure against its limit under the rule; U is not read under simple acceptance, nor for a
// least count. A figure exactly on a border belongs to the better side.
Urteil Entscheiden(Entscheidungsregel regel, Grenzart art, const Dezimalzahl& wert, const Dezimalzahl& u,
                   const Dezimalzahl& grenze);

// The worse of two results: nicht bestanden, then noch nicht bestimmbar, then bedingt nicht
// bestanden, then bedingt bestanden, then bestanden.
Urteil Schlechter(Urteil a, Urteil b);
