// The trimmed parse on arbitrary bytes. Beside "no crash" it checks the result against a
// table-driven reading of the accepted syntax that also builds the mantissa in extended steps:
// the error position, the partial value (a whole number of at least 0, equal to the digits read),
// a whole number without point and exponent equal to its digits, the sign of an accepted number,
// and EOverflow exactly when such a mantissa does not fit a double. Only EOverflow may escape the
// parse; any other exception ends the run as a finding.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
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
  // The mantissa digits read before the stop, m := m * 10 + digit in extended steps (each product
  // and sum rounded to 64 bits, ties to even); infinite once beyond the extended range.
  long double mantisse = 0;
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
    if ((weiter == Ganz || weiter == Bruch) && ArtVon(c) == Ziffer) {
      const long double produkt = l.mantisse * 10;
      l.mantisse = produkt + (c - '0');
    }
    if (weiter == Bruch || weiter == ExponentE) l.nurGanzzahl = false;
    z = weiter;
  }
  if (!kEndeErlaubt[z]) l.fehlerstelle = static_cast<std::int32_t>(text.size() + 1);
  return l;
}

// The mantissa rounded to a double as the parse stores it; nullopt when it does not fit a double.
std::optional<double> AlsDouble(long double m) {
  const auto d = static_cast<double>(m);
  if (std::isinf(d)) return std::nullopt;
  return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  const std::string_view getrimmt = TrimRechtsAnsicht(text);
  const Lesart l = Lies(getrimmt);
  // Where the value is the mantissa itself (a partial value, or a whole number without point and
  // exponent) the reading gives it exactly, overflow included.
  const bool nurMantisse = l.fehlerstelle != 0 || l.nurGanzzahl;
  const std::optional<double> mantisse = AlsDouble(l.mantisse);

  ZahlAusTextErgebnis e{};
  try {
    e = ZahlAusTextGetrimmt(text);
  } catch (const EOverflow&) {
    if (nurMantisse && mantisse) Befund("EOverflow for a mantissa that fits a double", text, e);
    return 0;
  }

  if (e.fehlerstelle < 0 || static_cast<std::size_t>(e.fehlerstelle) > getrimmt.size() + 1) {
    Befund("fehlerstelle outside 0 .. length + 1", text, e);
  }
  if (e.fehlerstelle != l.fehlerstelle) Befund("fehlerstelle differs from the syntax", text, e);
  if (std::isnan(e.wert)) Befund("NaN", text, e);
  if (nurMantisse && !mantisse) Befund("no EOverflow for a mantissa beyond the double range", text, e);

  if (e.fehlerstelle != 0) {
    if (!std::isfinite(e.wert) || std::signbit(e.wert) || std::floor(e.wert) != e.wert) {
      Befund("partial value is not a whole number of at least 0", text, e);
    }
    if (e.wert != *mantisse) Befund("partial value differs from the digits read", text, e);
    return 0;
  }
  if (std::signbit(e.wert) != l.negativ) Befund("sign of the value differs from the text", text, e);
  if (l.nurGanzzahl && std::fabs(e.wert) != *mantisse)
    Befund("whole number differs from its digits", text, e);
  return 0;
}
