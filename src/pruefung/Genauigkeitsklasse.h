#pragma once
// The accuracy class of an automatic catchweigher as the tester writes it: "XIII(0.5)", "XIIII(2)",
// "Y(a)", "Y(I)". Category X judges the mean error and the standard deviation, category Y each
// weighing. The classes of one row share the bands of the table of errors: XI with Y(I), XII with
// Y(II), XIII with Y(a), XIIII with Y(b).

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "pruefung/Dezimalzahl.h"

enum class Kategorie { X, Y };
enum class Stufe { I, II, III, IIII };

struct Genauigkeitsklasse {
  Kategorie kategorie = Kategorie::X;
  Stufe stufe = Stufe::III;
  Dezimalzahl faktor{1};  // (x) of category X; 1 for Y, where it has no part
  // Set when a short form stood for the class: "X(1) gilt als XIII(1)."
  std::optional<std::string> hinweis;

  // "XIII(0.5)", "Y(a)".
  std::string Name() const;
};

struct Klassenfehler {
  std::string meldung;  // German, names the text
};

// Reads the class. (x) is 1, 2 or 5 × 10^k with k ≤ 0, at most 2; XI and XII need (x) < 1, XIII
// needs (x) ≤ 1, XIIII needs (x) > 1. "X(x)" is taken as a short form where these rules leave one
// class: X(1) is XIII(1), X(2) is XIIII(2).
std::variant<Genauigkeitsklasse, Klassenfehler> KlasseLesen(std::string_view text);
