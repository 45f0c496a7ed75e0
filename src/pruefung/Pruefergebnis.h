#pragma once
// The verdict of a series against the legal limits of its accuracy class: for each criterion its
// limit, the measured figure and whether it passed, and the overall verdict.
//
// The measured figures are those the tool reports, read as exact decimals: each value as its entry
// line shows it, the load as typed, the mean error and s as the evaluation's texts. So the verdict
// always agrees with the printed figures, and a figure exactly on its limit passes.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messreihe/MessreiheAuswerten.h"
#include "pruefung/Entscheidungsregel.h"
#include "pruefung/Messunsicherheit.h"
#include "pruefung/Pruefeinstellungen.h"

struct Kriterium {
  std::string name;
  Grenzart art = Grenzart::hoechstens;
  std::string grenze;    // exact, without unit, with at least the decimals of the figure
  std::string messwert;  // as the tool reports it, without unit; empty when there is none yet
  std::string einheit;   // of limit and figure; empty for a count
  Urteil urteil = Urteil::offen;  // under the decision rule
  // With an uncertainty: the stated U of the figure, and the ratio limit / U with one decimal cut
  // off; empty otherwise.
  std::string unsicherheit{};
  std::string verhaeltnis{};
};

// The budgets behind the uncertainties of the criteria, when the settings ask for them.
struct Messunsicherheit {
  std::string pruefmittel;  // "Gewichtsstücke F1 (Satz 7)"
  std::vector<Unsicherheitsbudget> budgets;
};

struct Pruefergebnis {
  // The settings as understood: "XIII(1)", e and the unit; empty when they could not be read.
  std::string klasse;
  std::string faktor;  // (x) of category X
  std::string eichwert;
  std::string einheit;
  Pruefart pruefart = Pruefart::erst;
  std::size_t anzahl = 0;  // the number of weighings, shown always
  std::vector<Kriterium> kriterien;
  // Nothing when no verdict can be given at all (a class, e, a unit or a load that does not allow
  // one); then the notes say why.
  std::optional<Urteil> gesamt;
  std::vector<std::string> hinweise;
  Entscheidungsregel regel = Entscheidungsregel::einfach;
  std::optional<Messunsicherheit> messunsicherheit;
};

// Digits of the largest least number of weighings taken.
inline constexpr std::size_t kMindestzahlStellen = 12;

// Failing weighings named one by one; beyond them only their count.
inline constexpr std::size_t kGenannteWaegungen = 10;

// The verdict on the evaluated series: its entry lines, the load and maximum-capacity texts, the
// decimals and the unit it was evaluated with, and the record of that evaluation. No verdict where
// the class does not allow e, or the maximum capacity gives a number of intervals n = Max/e outside
// the range of the class with that e.
// The entry lines of a series however they are kept (a vector, the window's list): their number and
// the line at an index, so that the window's verdict, made after every event, copies none of them.
struct Eintragszeilen {
  std::size_t anzahl = 0;
  std::function<std::string_view(std::size_t)> zeile;
};
Pruefergebnis Pruefen(const Pruefeinstellungen& einstellungen, const Eintragszeilen& zeilen, std::string_view lastText,
                      std::string_view hoechstlastText, std::int32_t nachkommastellen, std::string_view einheit,
                      const Auswertung& auswertung);
inline Pruefergebnis Pruefen(const Pruefeinstellungen& einstellungen, const std::vector<std::string>& zeilen,
                             std::string_view lastText, std::string_view hoechstlastText,
                             std::int32_t nachkommastellen, std::string_view einheit, const Auswertung& auswertung) {
  return Pruefen(einstellungen,
                 Eintragszeilen{zeilen.size(), [&zeilen](std::size_t i) { return std::string_view(zeilen[i]); }},
                 lastText, hoechstlastText, nachkommastellen, einheit, auswertung);
}

// What is wrong with the settings themselves (the class, e, the least number of weighings), one German
// message each; empty when a verdict can be made with them.
std::vector<std::string> Einstellungsfehler(const Pruefeinstellungen& einstellungen);

// "bestanden", "bedingt bestanden", "bedingt nicht bestanden", "nicht bestanden", "noch nicht
// bestimmbar".
std::string_view UrteilText(Urteil urteil);
// "±0.50 g", "≤ 0.80 g", "≥ 10".
std::string GrenzeText(const Kriterium& k);
// "0.33 g"; "–" while there is no figure.
std::string MesswertText(const Kriterium& k);
// The stated U, "0.46 g"; "–" without one.
std::string UnsicherheitText(const Kriterium& k);
// Under a guard band the limit less U, where a figure is accepted: "±0.04 g", "≤ 0.43 g"; "keine
// (U > Grenze)" when U exceeds the limit; "–" without a guard band or an uncertainty.
std::string AnnahmegrenzeText(const Kriterium& k, Entscheidungsregel regel);
// "Klasse XIII(1), e = 0.5 g, Ersteichung".
std::string EinstellungenText(const Pruefergebnis& p);
// "bestanden", "nicht bestanden", "noch nicht bestimmbar" or "keine Prüfung".
std::string_view GesamtText(const Pruefergebnis& p);

// The rule under every table of the verdict: under simple acceptance kVergleichsregel, as always.
inline constexpr std::string_view kVergleichsregel =
    "Verglichen werden die angezeigten Werte; ein Wert genau auf der Grenze gilt als bestanden.";
std::string_view RegelSatz(Entscheidungsregel regel);
// "Entscheidungsregel: Schutzband w = U (ILAC-G8:09/2019, 4.2.2)".
std::string RegelZeile(Entscheidungsregel regel);
