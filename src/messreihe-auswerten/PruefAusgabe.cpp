#include <algorithm>
#include <array>

#include "messreihe-auswerten/Ausgabe.h"
#include "messreihe-auswerten/PruefAufruf.h"

namespace {

void Spalte(std::string& aus, std::string_view text, std::size_t breite) {
  aus += text;
  aus.append(breite - Zeichenzahl(text), ' ');
}

std::string_view Vergleichswort(Grenzart art) {
  switch (art) {
    case Grenzart::betragHoechstens:
      return "betrag_hoechstens";
    case Grenzart::hoechstens:
      return "hoechstens";
    case Grenzart::mindestens:
      break;
  }
  return "mindestens";
}

void Feld(std::string& aus, std::string_view einzug, std::string_view name, std::string_view wert, bool text) {
  aus += einzug;
  JsonText(aus, name);
  aus += ": ";
  if (text)
    JsonText(aus, wert);
  else
    aus += wert;
}

}  // namespace

std::string KriterienTabelle(const Pruefergebnis& p) {
  std::string aus;
  if (p.kriterien.empty()) return aus;
  // Columns as wide as their longest text, so that limits and figures stand aligned.
  std::array<std::size_t, 3> breite{Zeichenzahl("Kriterium"), Zeichenzahl("Grenze"), Zeichenzahl("Messwert")};
  for (const Kriterium& k : p.kriterien) {
    breite[0] = std::max(breite[0], Zeichenzahl(k.name));
    breite[1] = std::max(breite[1], Zeichenzahl(GrenzeText(k)));
    breite[2] = std::max(breite[2], Zeichenzahl(MesswertText(k)));
  }
  const auto zeile = [&](std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
    aus += "  ";
    Spalte(aus, a, breite[0] + 3);
    Spalte(aus, b, breite[1] + 3);
    Spalte(aus, c, breite[2] + 3);
    aus += d;
    aus += '\n';
  };
  zeile("Kriterium", "Grenze", "Messwert", "Ergebnis");
  for (const Kriterium& k : p.kriterien) zeile(k.name, GrenzeText(k), MesswertText(k), UrteilText(k.urteil));
  return aus;
}

std::string PruefTextAusgabe(const Pruefergebnis& p) {
  std::string aus = "\nPrüfung: " + EinstellungenText(p) + "\n" + KriterienTabelle(p);
  aus += "Prüfergebnis: " + std::string(GesamtText(p)) + "\n";
  if (p.gesamt) aus += std::string(kVergleichsregel) + "\n";
  for (const std::string& hinweis : p.hinweise) aus += "Hinweis: " + hinweis + "\n";
  return aus;
}

std::string PruefJsonAusgabe(const Pruefergebnis& p) {
  std::string aus = "  \"pruefung\": {\n";
  const auto zeile = [&](std::string_view name, std::string_view wert, bool text = true) {
    Feld(aus, "    ", name, wert, text);
    aus += ",\n";
  };
  zeile("klasse", p.klasse);
  zeile("eichwert", p.eichwert);
  zeile("einheit", p.einheit);
  zeile("pruefart", PruefartWort(p.pruefart));
  zeile("anzahl", std::to_string(p.anzahl), false);
  aus += "    \"kriterien\": [";
  for (std::size_t i = 0; i < p.kriterien.size(); ++i) {
    const Kriterium& k = p.kriterien[i];
    aus += i == 0 ? "\n      {" : ",\n      {";
    Feld(aus, "", "name", k.name, true);
    Feld(aus, ", ", "vergleich", Vergleichswort(k.art), true);
    Feld(aus, ", ", "grenze", k.grenze.empty() ? "null" : k.grenze, !k.grenze.empty());
    Feld(aus, ", ", "messwert", k.messwert.empty() ? "null" : k.messwert, !k.messwert.empty());
    Feld(aus, ", ", "einheit", k.einheit, true);
    Feld(aus, ", ", "urteil", UrteilText(k.urteil), true);
    aus += "}";
  }
  aus += p.kriterien.empty() ? "],\n" : "\n    ],\n";
  if (p.gesamt)
    zeile("gesamt", UrteilText(*p.gesamt));
  else
    zeile("gesamt", "null", false);
  aus += "    \"hinweise\": [";
  for (std::size_t i = 0; i < p.hinweise.size(); ++i) {
    aus += i == 0 ? "\n      " : ",\n      ";
    JsonText(aus, p.hinweise[i]);
  }
  aus += p.hinweise.empty() ? "]\n  },\n" : "\n    ]\n  },\n";
  return aus;
}
