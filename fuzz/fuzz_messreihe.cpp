// The take-over and the evaluation on arbitrary series, load, maximum-capacity and unit texts.
// Checked: no crash; nothing but the three arithmetic errors ever stops them, and those arrive in
// `fehler` (any other exception ends the run as a finding); the shape of the records: what a
// take-over made before an error, the entry line built from its pieces, the texts and visibility
// orders that the evaluation gives for n = 0, 1 and more with and without an error, the count text
// equal to n, minimum and maximum shown as the slice of one of the lines.
//
// Input: byte 0 gives the decimals (mod 10); the rest is split at line feeds into the load text,
// the maximum-capacity text, the unit text and then one piece per entry: a piece starting with "#"
// is taken as an entry line as it stands (without the "#"), any other is typed as a measured value
// and taken over. The series is evaluated after each of its first changes and at the end.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messreihe/Eintragszeile.h"
#include "messreihe/MessreiheAuswerten.h"
#include "messreihe/MesswertUebernehmen.h"

namespace {

constexpr std::size_t kAuswertungenEinzeln = 16;  // evaluated after every change up to this n

[[noreturn]] void Befund(const char* was, std::size_t n) {
  std::fprintf(stderr, "finding: %s (series of %zu lines)\n", was, n);
  std::abort();
}

bool EndetMit(std::string_view text, std::string_view ende) {
  return text.size() >= ende.size() && text.substr(text.size() - ende.size()) == ende;
}

// A number text of at least `breite` characters followed by `ende`.
bool ZahlMit(const std::optional<std::string>& text, std::string_view ende, std::size_t breite) {
  return text && EndetMit(*text, ende) && text->size() >= breite + ende.size();
}

void PruefeUebernahme(const Uebernahme& u, std::string_view einheit) {
  if (u.zeile && !u.messwertText) Befund("take-over: entry line without its value text", 0);
  if (!u.fehler && !(u.zeile && u.messwertText)) Befund("take-over: no error, but nothing made", 0);
  if (u.fehler && u.zeile) Befund("take-over: error, but an entry line to append", 0);
  if (u.messwertText && u.messwertText->size() < 10) Befund("take-over: value text below width 10", 0);
  if (!u.zeile) return;
  const std::string anfang = *u.messwertText + " " + std::string(einheit) + "     ";
  const std::string ende = " " + std::string(einheit);
  const std::string_view zeile = *u.zeile;
  if (zeile.substr(0, anfang.size()) != anfang || !EndetMit(zeile, ende) ||
      zeile.size() < anfang.size() + 10 + ende.size()) {
    Befund("take-over: entry line not value, unit, gap, deviation, unit", 0);
  }
}

bool IstAusschnittEinerZeile(const std::string& text, const std::vector<std::string>& zeilen,
                             std::string_view einheit) {
  return std::any_of(zeilen.begin(), zeilen.end(), [&](const std::string& zeile) {
    return text == WertAusschnitt(zeile) + std::string(einheit);
  });
}

void PruefeAuswertung(const Auswertung& a, const std::vector<std::string>& zeilen, std::string_view einheit) {
  const std::size_t n = zeilen.size();
  using enum Sichtbarkeit;
  if (n == 0) {
    if (a.fehler || a.textZahlWaeg || a.textMinAnz || a.textMaxAnz || a.textMittelwert || a.textAbwMittelw ||
        a.textMathAbw || a.textStandardAbw || a.textStandardAbwProz) {
      Befund("empty series: a text or an error", n);
    }
    if (a.zeigeErgebnisse != verbergen || a.zeigeWertLoe != verbergen || a.zeigeStandardAbw != verbergen) {
      Befund("empty series: not all hidden", n);
    }
    return;
  }
  if (a.textZahlWaeg != std::to_string(n)) Befund("count text differs from n", n);
  if (a.fehler) {
    if (a.zeigeErgebnisse != unveraendert || a.zeigeWertLoe != unveraendert ||
        a.zeigeStandardAbw != unveraendert) {
      Befund("error: a visibility order", n);
    }
    if (a.textStandardAbwProz) Befund("error: per-cent text made", n);
    return;
  }
  if (!a.textMinAnz || !IstAusschnittEinerZeile(*a.textMinAnz, zeilen, einheit) || !a.textMaxAnz ||
      !IstAusschnittEinerZeile(*a.textMaxAnz, zeilen, einheit)) {
    Befund("minimum or maximum is not the slice of a line", n);
  }
  if (!ZahlMit(a.textMittelwert, einheit, 8) || !ZahlMit(a.textAbwMittelw, einheit, 8) ||
      !ZahlMit(a.textMathAbw, einheit, 8)) {
    Befund("mean, deviation or rms missing or not a number in width 8", n);
  }
  if (a.zeigeErgebnisse != zeigen || a.zeigeWertLoe != unveraendert) Befund("results not shown", n);
  if (n == 1) {
    if (a.textStandardAbw || a.textStandardAbwProz || a.zeigeStandardAbw != verbergen) {
      Befund("one value: standard deviation not hidden", n);
    }
    return;
  }
  if (!ZahlMit(a.textStandardAbw, einheit, 8) || !ZahlMit(a.textStandardAbwProz, " %", 8) ||
      a.zeigeStandardAbw != zeigen) {
    Befund("standard deviation missing or not shown", n);
  }
}

std::vector<std::string_view> Stuecke(std::string_view text) {
  std::vector<std::string_view> stuecke;
  for (;;) {
    const auto lf = text.find('\n');
    stuecke.push_back(text.substr(0, lf));
    if (lf == std::string_view::npos) return stuecke;
    text.remove_prefix(lf + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse == 0) return 0;
  const std::int32_t d = daten[0] % 10;
  const std::vector<std::string_view> stuecke =
      Stuecke(std::string_view(reinterpret_cast<const char*>(daten) + 1, groesse - 1));
  const auto stueck = [&](std::size_t i) { return i < stuecke.size() ? stuecke[i] : std::string_view{}; };
  const std::string_view lastText = stueck(0);
  const std::string_view hoechstlastText = stueck(1);
  const std::string_view einheit = stueck(2);

  std::vector<std::string> zeilen;
  PruefeAuswertung(MessreiheAuswerten(zeilen, lastText, hoechstlastText, d, einheit), zeilen, einheit);
  for (std::size_t i = 3; i < stuecke.size(); ++i) {
    if (!stuecke[i].empty() && stuecke[i][0] == '#') {
      zeilen.emplace_back(stuecke[i].substr(1));
    } else {
      const Uebernahme u = MesswertUebernehmen(stuecke[i], lastText, d, einheit);
      PruefeUebernahme(u, einheit);
      if (!u.zeile) continue;
      zeilen.push_back(*u.zeile);
    }
    if (zeilen.size() <= kAuswertungenEinzeln) {
      PruefeAuswertung(MessreiheAuswerten(zeilen, lastText, hoechstlastText, d, einheit), zeilen, einheit);
    }
  }
  if (zeilen.size() > kAuswertungenEinzeln) {
    PruefeAuswertung(MessreiheAuswerten(zeilen, lastText, hoechstlastText, d, einheit), zeilen, einheit);
  }
  return 0;
}
