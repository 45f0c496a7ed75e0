#include "pruefung/Genauigkeitsklasse.h"

#include <array>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "dateien/Zitat.h"

namespace {

constexpr std::array<std::string_view, 4> kXNamen{"XI", "XII", "XIII", "XIIII"};
constexpr std::array<std::string_view, 4> kYNamen{"Y(I)", "Y(II)", "Y(a)", "Y(b)"};

std::string Angabe(std::string_view text) { return "„" + Zitat(text, 60) + "“"; }

Klassenfehler Unbekannt(std::string_view text) {
  return {"Die Klasse " + Angabe(text) +
          " ist unbekannt: erwartet wird XI(x), XII(x), XIII(x), XIIII(x) oder X(x) mit einem Faktor (x) "
          "wie 1, 0.5 oder 2, oder Y(I), Y(II), Y(a), Y(b)."};
}

// 1, 2 or 5 × 10^k with k ≤ 0, at most 2: one significant digit, 1, 2 or 5 (5 itself is above 2).
bool ErlaubterFaktor(const Dezimalzahl& x) {
  if (x.Negativ() || x.Null() || x > Dezimalzahl(2)) return false;
  const std::string text = x.Text();
  const std::size_t ziffer = text.find_first_not_of("0.");
  return text.size() == ziffer + 1 && (text[ziffer] == '1' || text[ziffer] == '2' || text[ziffer] == '5');
}

}  // namespace

std::string Genauigkeitsklasse::Name() const {
  const auto i = static_cast<std::size_t>(stufe);
  if (kategorie == Kategorie::Y) return std::string(kYNamen[i]);
  return std::string(kXNamen[i]) + "(" + faktor.Text() + ")";
}

std::variant<Genauigkeitsklasse, Klassenfehler> KlasseLesen(std::string_view eingabe) {
  const std::string_view text = OhneRandblanks(eingabe);
  Genauigkeitsklasse k;
  for (std::size_t i = 0; i < kYNamen.size(); ++i) {
    if (text == kYNamen[i]) {
      k.kategorie = Kategorie::Y;
      k.stufe = static_cast<Stufe>(i);
      return k;
    }
  }
  if (!text.starts_with('X')) return Unbekannt(text);
  const std::size_t einsen = text.find_first_not_of('I', 1) == std::string_view::npos
                                 ? text.size() - 1
                                 : text.find_first_not_of('I', 1) - 1;
  if (einsen > 4) return Unbekannt(text);
  const std::string_view name = text.substr(0, 1 + einsen);
  std::string_view rest = OhneRandblanks(text.substr(name.size()));
  if (rest.empty())
    return Klassenfehler{"Zur Klasse " + std::string(name) + " gehört ein Faktor (x), z. B. " +
                         std::string(einsen == 4 ? "XIIII(2)" : einsen == 0 ? "X(1)" : std::string(name) + "(0.5)") +
                         "."};
  if (!rest.starts_with('(') || !rest.ends_with(')')) return Unbekannt(text);
  const std::string_view faktorText = OhneRandblanks(rest.substr(1, rest.size() - 2));
  std::optional<Dezimalzahl> x;
  try {
    x = Dezimalzahl::AusText(faktorText);
  } catch (const EDezimalUeberlauf&) {
  }
  if (!x || faktorText.empty() || !ErlaubterFaktor(*x))
    return Klassenfehler{"Der Faktor (" + Zitat(faktorText, 60) +
                         ") ist nicht erlaubt: (x) ist 1, 2 oder 5 × 10^k mit k ≤ 0 und höchstens 2, "
                         "z. B. 1, 0.5, 0.2, 0.1 oder 2."};
  k.faktor = *x;
  const std::string faktor = x->Text();
  const bool kleinerEins = *x < Dezimalzahl(1);
  const bool groesserEins = *x > Dezimalzahl(1);
  if (einsen == 0) {
    if (kleinerEins)
      return Klassenfehler{"X(" + faktor + ") lässt die Klasse offen: bitte XI(" + faktor + "), XII(" + faktor +
                           ") oder XIII(" + faktor + ") angeben."};
    k.stufe = groesserEins ? Stufe::IIII : Stufe::III;
    k.hinweis = "X(" + faktor + ") gilt als " + k.Name() + ".";
    return k;
  }
  k.stufe = static_cast<Stufe>(einsen - 1);
  const std::string klasse = std::string(name) + "(" + faktor + ")";
  switch (k.stufe) {
    case Stufe::I:
    case Stufe::II:
      if (!kleinerEins)
        return Klassenfehler{"Die Klasse " + klasse + " gibt es nicht: " + std::string(name) +
                             " verlangt einen Faktor (x) kleiner als 1."};
      break;
    case Stufe::III:
      if (groesserEins)
        return Klassenfehler{"Die Klasse " + klasse +
                             " gibt es nicht: XIII verlangt einen Faktor (x) von höchstens 1."};
      break;
    case Stufe::IIII:
      if (!groesserEins)
        return Klassenfehler{"Die Klasse " + klasse +
                             " gibt es nicht: XIIII verlangt einen Faktor (x) größer als 1, also XIIII(2)."};
      break;
  }
  return k;
}
