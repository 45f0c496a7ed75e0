#include "messreihe-auswerten/Ausgabe.h"

namespace {

// The captions are padded to one column so that the label texts, with their own leading blanks,
// stand aligned as in the window's panel.
constexpr std::size_t kTextspalte = 24;

void Ergebniszeile(std::string& aus, std::string_view beschriftung, const std::optional<std::string>& text,
                   const std::optional<std::string>& zweiterText = std::nullopt) {
  if (!text) return;
  aus += beschriftung;
  aus.append(kTextspalte - Zeichenzahl(beschriftung), ' ');
  aus += *text;
  if (zweiterText) aus += ' ' + *zweiterText;
  aus += '\n';
}

}  // namespace

std::size_t Zeichenzahl(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::string TextAusgabe(const Auswertung& a) {
  std::string aus;
  Ergebniszeile(aus, "Zahl der Wägungen:", a.textZahlWaeg);
  Ergebniszeile(aus, "min. Anzeige:", a.textMinAnz);
  Ergebniszeile(aus, "max. Anzeige:", a.textMaxAnz);
  Ergebniszeile(aus, "Mittelwert:", a.textMittelwert);
  Ergebniszeile(aus, "Abw. des Mittelw.:", a.textAbwMittelw);
  Ergebniszeile(aus, "Standardabweichung (s):", a.textStandardAbw, a.textStandardAbwProz);
  Ergebniszeile(aus, "s bezogen auf die Last:", a.textStandardAbwProzLast);
  Ergebniszeile(aus, "math. Abweichung.:", a.textMathAbw);
  return aus;
}
