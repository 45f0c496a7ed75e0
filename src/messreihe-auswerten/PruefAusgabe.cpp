#include <algorithm>
#include <array>
#include <vector>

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

// Rows of text as columns as wide as their longest text, indented by two blanks.
std::string Tabelle(const std::vector<std::vector<std::string>>& zeilen) {
  std::vector<std::size_t> breite;
  for (const auto& zeile : zeilen)
    for (std::size_t i = 0; i < zeile.size(); ++i) {
      if (breite.size() <= i) breite.push_back(0);
      breite[i] = std::max(breite[i], Zeichenzahl(zeile[i]));
    }
  std::string aus;
  for (const auto& zeile : zeilen) {
    aus += "  ";
    for (std::size_t i = 0; i + 1 < zeile.size(); ++i) Spalte(aus, zeile[i], breite[i] + 3);
    aus += zeile.back();
    aus += '\n';
  }
  return aus;
}

std::string MitEinheit(const Dezimalzahl& z, const std::string& einheit) { return z.Text() + " " + einheit; }

std::string BudgetText(const Unsicherheitsbudget& b) {
  std::vector<std::vector<std::string>> zeilen{{"Beitrag", "Wert", "Verteilung", "ν", "u", "Anteil"}};
  for (const Budgetzeile& z : b.zeilen)
    zeilen.push_back({z.beitrag.groesse, z.beitrag.wert, z.beitrag.verteilung,
                      FreiheitsgradeText(z.beitrag.freiheitsgrade),
                      MitEinheit(z.standardunsicherheit, b.einheit), std::to_string(z.anteilProzent) + " %"});
  return "Messunsicherheit: " + b.groesse + "\n" + Tabelle(zeilen) + "  u = " + MitEinheit(b.u, b.einheit) +
         ", ν_eff = " + FreiheitsgradeText(b.nuEff) + ", " + b.kGrund +
         ", U = " + MitEinheit(b.U, b.einheit) + "\n";
}

}  // namespace

std::string KriterienTabelle(const Pruefergebnis& p) {
  if (p.kriterien.empty()) return "";
  const bool mitU = p.messunsicherheit.has_value();
  std::vector<std::vector<std::string>> zeilen{{"Kriterium", "Grenze", "Messwert"}};
  if (mitU) zeilen[0].push_back("U");
  zeilen[0].push_back("Ergebnis");
  for (const Kriterium& k : p.kriterien) {
    zeilen.push_back({k.name, GrenzeText(k), MesswertText(k)});
    if (mitU) zeilen.back().push_back(UnsicherheitText(k));
    zeilen.back().emplace_back(UrteilText(k.urteil));
  }
  return Tabelle(zeilen);
}

std::string PruefTextAusgabe(const Pruefergebnis& p) {
  std::string aus = "\nPrüfung: " + EinstellungenText(p) + "\n";
  if (p.messunsicherheit)
    aus += RegelZeile(p.regel) + "\nPrüfmittel: " + p.messunsicherheit->pruefmittel + "\n";
  aus += KriterienTabelle(p);
  aus += "Prüfergebnis: " + std::string(GesamtText(p)) + "\n";
  if (p.gesamt) aus += std::string(RegelSatz(p.regel)) + "\n";
  if (p.messunsicherheit)
    for (const Unsicherheitsbudget& b : p.messunsicherheit->budgets) aus += BudgetText(b);
  for (const std::string& hinweis : p.hinweise) aus += "Hinweis: " + hinweis + "\n";
  return aus;
}

namespace {

std::string JsonZahlOderNull(const std::optional<std::int64_t>& nu) {
  return nu ? std::to_string(*nu) : "null";
}

std::string BudgetJson(const Unsicherheitsbudget& b) {
  std::string aus = "{";
  Feld(aus, "", "groesse", b.groesse, true);
  Feld(aus, ", ", "einheit", b.einheit, true);
  aus += ", \"beitraege\": [";
  for (std::size_t i = 0; i < b.zeilen.size(); ++i) {
    const Budgetzeile& z = b.zeilen[i];
    aus += i == 0 ? "\n        {" : ",\n        {";
    Feld(aus, "", "groesse", z.beitrag.groesse, true);
    Feld(aus, ", ", "wert", z.beitrag.wert, true);
    Feld(aus, ", ", "verteilung", z.beitrag.verteilung, true);
    Feld(aus, ", ", "freiheitsgrade", JsonZahlOderNull(z.beitrag.freiheitsgrade), false);
    Feld(aus, ", ", "standardunsicherheit", z.standardunsicherheit.Text(), true);
    Feld(aus, ", ", "anteil_prozent", std::to_string(z.anteilProzent), false);
    aus += "}";
  }
  aus += "\n      ]";
  Feld(aus, ", ", "u", b.u.Text(), true);
  Feld(aus, ", ", "nu_eff", JsonZahlOderNull(b.nuEff), false);
  Feld(aus, ", ", "k", b.k.Text(), true);
  Feld(aus, ", ", "k_grund", b.kGrund, true);
  Feld(aus, ", ", "U", b.U.Text(), true);
  return aus + "}";
}

std::string MessunsicherheitJson(const Pruefergebnis& p) {
  std::string aus = "    \"entscheidungsregel\": {";
  Feld(aus, "", "wort", RegelWort(p.regel), true);
  Feld(aus, ", ", "name", RegelName(p.regel), true);
  Feld(aus, ", ", "quelle", RegelQuelle(p.regel), true);
  aus += "},\n    \"messunsicherheit\": {";
  Feld(aus, "", "pruefmittel", p.messunsicherheit->pruefmittel, true);
  aus += ", \"budgets\": [";
  const auto& budgets = p.messunsicherheit->budgets;
  for (std::size_t i = 0; i < budgets.size(); ++i)
    aus += (i == 0 ? "\n      " : ",\n      ") + BudgetJson(budgets[i]);
  aus += budgets.empty() ? "]},\n" : "\n    ]},\n";
  return aus;
}

}  // namespace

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
    if (p.messunsicherheit)
      Feld(aus, ", ", "unsicherheit", k.unsicherheit.empty() ? "null" : UnsicherheitText(k),
           !k.unsicherheit.empty());
    Feld(aus, ", ", "urteil", UrteilText(k.urteil), true);
    aus += "}";
  }
  aus += p.kriterien.empty() ? "],\n" : "\n    ],\n";
  if (p.messunsicherheit) aus += MessunsicherheitJson(p);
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
