// The trimmed parse on arbitrary bytes. Beside "no crash" it checks the error position against a
// table-driven reading of the accepted syntax, and the value: the partial value is a whole number
// of at least 0, an accepted number carries the typed sign. Only EOverflow may escape the parse;
// any other exception ends the run as a finding.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

namespace {

[[noreturn]] void Befund(const char* was, std::string_view text, const ZahlAusTextErgebnis& e) {
  std::fprintf(stderr, "finding: %s (text of %zu bytes, wert %.21Lg, fehlerstelle %d)\n", was, text.size(),
               static_cast<long double>(e.wert), e.fehlerstelle);
  std::abort();
}

// The states of the reading, after the character last read.
enum Zustand { Anfang, NachVorzeichen, Ganz, Bruch, ExponentE, ExponentVorzeichen, ExponentZiffer, Falsch };

enum Art { Blank, Vorzeichen, Ziffer, Punkt, E, Sonst };

Art ArtVon(char c) {
  if (c == ' ') return Blank;
  if (c == '+' || c == '-') return Vorzeichen;
  if (c >= '0' && c <= '9') return Ziffer;
  if (c == '.') return Punkt;
  if (c == 'E' || c == 'e') return E;
  return Sonst;
}

// kFolge[state][kind of character]: the next state.
constexpr Zustand kFolge[7][6] = {
    //             Blank   Vorzeichen          Ziffer          Punkt   E          Sonst
    /* Anfang */ {Anfang, NachVorzeichen, Ganz, Bruch, ExponentE, Falsch},
    /* NachVorzeichen */ {Falsch, Falsch, Ganz, Bruch, ExponentE, Falsch},
    /* Ganz */ {Falsch, Falsch, Ganz, Bruch, ExponentE, Falsch},
    /* Bruch */ {Falsch, Falsch, Bruch, Falsch, ExponentE, Falsch},
    /* ExponentE */ {Falsch, ExponentVorzeichen, ExponentZiffer, Falsch, Falsch, Falsch},
    /* ExponentVorzeichen */ {Falsch, Falsch, ExponentZiffer, Falsch, Falsch, Falsch},
    /* ExponentZiffer */ {Falsch, Falsch, ExponentZiffer, Falsch, Falsch, Falsch},
};

// Where the end of the text is accepted.
constexpr bool kEndeErlaubt[7] = {false, false, true, true, false, false, true};

struct Lesart {
  std::int32_t fehlerstelle = 0;
  bool negativ = false;
  bool nurGanzzahl = true;  // no point and no exponent
  std::string mantisse;     // the mantissa digits read before the stop, leading zeros dropped
};

Lesart Lies(std::string_view text) {
  Lesart l;
  Zustand z = Anfang;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const Zustand weiter = kFolge[z][ArtVon(c)];
    if (weiter == Falsch) {
      l.fehlerstelle = static_cast<std::int32_t>(i + 1);
      return l;
    }
    if (weiter == NachVorzeichen) l.negativ = c == '-';
    if ((weiter == Ganz || weiter == Bruch) && ArtVon(c) == Ziffer && !(l.mantisse.empty() && c == '0')) {
      l.mantisse += c;
    }
    if (weiter == Bruch || weiter == ExponentE) l.nurGanzzahl = false;
    z = weiter;
  }
  if (!kEndeErlaubt[z]) l.fehlerstelle = static_cast<std::int32_t>(text.size() + 1);
  return l;
}

// The mantissa digits as a whole number, when they fit 19 digits (then the extended value is exact).
bool KleineGanzzahl(const std::string& ziffern, std::uint64_t& wert) {
  if (ziffern.size() > 19) return false;
  wert = 0;
  for (char c : ziffern) wert = wert * 10 + static_cast<std::uint64_t>(c - '0');
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  ZahlAusTextErgebnis e{};
  try {
    e = ZahlAusTextGetrimmt(text);
  } catch (const EOverflow&) {
    return 0;
  }

  const std::string_view getrimmt = TrimRechtsAnsicht(text);
  if (e.fehlerstelle < 0 || static_cast<std::size_t>(e.fehlerstelle) > getrimmt.size() + 1) {
    Befund("fehlerstelle outside 0 .. length + 1", text, e);
  }
  const Lesart l = Lies(getrimmt);
  if (e.fehlerstelle != l.fehlerstelle) Befund("fehlerstelle differs from the syntax", text, e);
  if (std::isnan(e.wert)) Befund("NaN", text, e);

  std::uint64_t ganz = 0;
  const bool klein = KleineGanzzahl(l.mantisse, ganz);
  if (e.fehlerstelle != 0) {
    if (!std::isfinite(e.wert) || std::signbit(e.wert) || std::floor(e.wert) != e.wert) {
      Befund("partial value is not a whole number of at least 0", text, e);
    }
    if (klein && e.wert != static_cast<double>(ganz))
      Befund("partial value differs from the digits", text, e);
    return 0;
  }
  if (std::signbit(e.wert) != l.negativ) Befund("sign of the value differs from the text", text, e);
  if (klein && l.nurGanzzahl && std::fabs(e.wert) != static_cast<double>(ganz)) {
    Befund("whole number differs from its digits", text, e);
  }
  return 0;
}
