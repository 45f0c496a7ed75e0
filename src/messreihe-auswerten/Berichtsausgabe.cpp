#include "messreihe-auswerten/Berichtsausgabe.h"

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "dateien/Zitat.h"
#include "messreihe-auswerten/Ausgabe.h"
#include "messreihe-auswerten/Eingabe.h"
#include "messreihe-auswerten/PruefAufruf.h"

namespace {

namespace R = Reihenschluessel;

// A text of the report as it may stand in the text output: each of its lines quoted safely, later
// lines indented under the first.
std::string Sicher(std::string_view text) {
  std::string aus;
  for (std::size_t anfang = 0;;) {
    const std::size_t ende = text.find('\n', anfang);
    aus += Zitat(text.substr(anfang, ende - anfang), text.size());
    if (ende == std::string_view::npos) return aus;
    aus += "\n  ";
    anfang = ende + 1;
  }
}

std::string_view Feld(const Pruefpunkt& punkt, std::string_view schluessel) {
  return OhneRandblanks(punkt.reihe.Feld(schluessel).value_or(""));
}

// "XIII(1), e = 0.5, Ersteichung, Mindestzahl der Wägungen 5", or "keine" without a class.
std::string KlassenText(const Pruefeinstellungen& p) {
  if (!p.Gesetzt()) return "keine";
  std::string text = p.klasse + ", e = " + p.eichwert + ", " + std::string(PruefartText(p.pruefart));
  if (!p.mindestzahl.empty()) text += ", Mindestzahl der Wägungen " + p.mindestzahl;
  return text;
}

std::string Punkturteil(const Punktergebnis& punkt) {
  return punkt.pruefergebnis ? std::string(GesamtText(*punkt.pruefergebnis)) : "keine Prüfung";
}

// A figure of the evaluation without its blanks and its unit: "0.10g" gives "0.10".
std::string Zahl(const std::optional<std::string>& text, std::string_view einheit) {
  if (!text) return {};
  std::string_view zahl = OhneRandblanks(*text);
  if (!einheit.empty() && zahl.ends_with(einheit)) zahl.remove_suffix(einheit.size());
  return std::string(OhneRandblanks(zahl));
}

const Kriterium* KriteriumMitNamen(const Punktergebnis& punkt, std::string_view name) {
  if (!punkt.pruefergebnis) return nullptr;
  for (const Kriterium& k : punkt.pruefergebnis->kriterien)
    if (k.name == name) return &k;
  return nullptr;
}

// The text with every line after the first indented, for a JSON object nested in another.
std::string Eingerueckt(std::string_view json, std::string_view einzug) {
  std::string aus;
  for (const char c : json.substr(0, json.size() - 1)) {
    aus += c;
    if (c == '\n') aus += einzug;
  }
  return aus;
}

void JsonFeld(std::string& aus, std::string_view einzug, std::string_view name, std::string_view wert,
              bool komma = true) {
  aus += einzug;
  JsonText(aus, name);
  aus += ": ";
  JsonText(aus, wert);
  aus += komma ? ",\n" : "\n";
}

}  // namespace

std::string BerichtTextAusgabe(const Pruefbericht& bericht, const Berichtsergebnis& ergebnis,
                               std::string_view pruefsumme) {
  std::string aus;
  for (const auto& [name, feld] : PruefkennungFelder())
    if (!(bericht.kennung.*feld).empty()) aus += std::string(name) + ": " + Sicher(bericht.kennung.*feld) + "\n";
  aus += "Genauigkeitsklasse: " + Sicher(KlassenText(bericht.pruefung)) + "\n";

  for (std::size_t i = 0; i < bericht.punkte.size(); ++i) {
    const Pruefpunkt& punkt = bericht.punkte[i];
    const Punktergebnis& p = ergebnis.punkte[i];
    const std::string_view einheit = Feld(punkt, R::einheit);
    aus += "\nPrüfpunkt: " + Sicher(punkt.bezeichnung) + "\n";
    aus += "  Last: " + Sicher(std::string(Feld(punkt, R::last)) + " " + std::string(einheit)) + ", " +
           NummerAlsText(static_cast<long long>(punkt.reihe.eintraege.size())) + " Wägungen\n";
    if (p.pruefergebnis) {
      aus += KriterienTabelle(*p.pruefergebnis);
    } else {
      // Without a class the figures stand alone.
      aus += "  Abw. des Mittelw.: " + Sicher(Zahl(p.auswertung.textAbwMittelw, "")) + "\n";
      aus += "  Standardabweichung (s): " + Sicher(Zahl(p.auswertung.textStandardAbw, "")) + "\n";
    }
    if (p.auswertung.fehler) aus += "  Fehler: " + FehlerberichtText(Meldung(*p.auswertung.fehler)) + "\n";
    aus += "  Prüfergebnis: " + Punkturteil(p) + "\n";
    if (p.pruefergebnis)
      for (const std::string& hinweis : p.pruefergebnis->hinweise) aus += "  Hinweis: " + hinweis + "\n";
  }

  aus += "\n";
  if (bericht.pruefung.Gesetzt()) {
    const Entscheidungsregel regel = RegelAusWort(OhneRandblanks(bericht.pruefung.unsicherheit.regel))
                                         .value_or(Entscheidungsregel::einfach);
    if (bericht.pruefung.unsicherheit.Gesetzt()) aus += RegelZeile(regel) + "\n";
    aus += std::string(RegelSatz(regel)) + "\n";
  }
  aus += "Gesamturteil: " + std::string(GesamturteilText(ergebnis.gesamt)) + "\n";
  for (const std::string& grund : ergebnis.gruende) aus += "Grund: " + grund + "\n";
  aus += "Prüfsumme: " + std::string(pruefsumme) + "\n";
  return aus;
}

std::string BerichtJsonAusgabe(const Pruefbericht& bericht, const Berichtsergebnis& ergebnis,
                               std::string_view pruefsumme) {
  // The keys of the identification are the names of its options.
  static constexpr std::string_view kKennungsnamen[kKennungsfelder] = {
      "pruefling",       "seriennummer", "ort",       "pruefer",      "pruefgewichte", "umgebung",
      "auftraggeber",    "labor",        "verfahren", "abweichungen", "freigabe",      "min",
      "geschwindigkeit", "produkt",      "bemerkung"};
  std::string aus = "{\n  \"kennung\": {\n";
  const auto felder = PruefkennungFelder();
  for (std::size_t i = 0; i < felder.size(); ++i)
    JsonFeld(aus, "    ", kKennungsnamen[i], bericht.kennung.*felder[i].second, i + 1 < felder.size());
  aus += "  },\n";

  const Pruefeinstellungen& klasse = bericht.pruefung;
  if (klasse.Gesetzt()) {
    aus += "  \"klasse\": {\n";
    JsonFeld(aus, "    ", "klasse", klasse.klasse);
    JsonFeld(aus, "    ", "eichwert", klasse.eichwert);
    JsonFeld(aus, "    ", "pruefart", PruefartWort(klasse.pruefart));
    aus += "    \"mindestzahl\": ";
    if (klasse.mindestzahl.empty())
      aus += "null";
    else
      JsonText(aus, klasse.mindestzahl);
    aus += "\n  },\n";
  } else {
    aus += "  \"klasse\": null,\n";
  }

  // Each series as the evaluation of its series file shows it, under its caption.
  aus += "  \"pruefpunkte\": [";
  for (std::size_t i = 0; i < bericht.punkte.size(); ++i) {
    const Pruefpunkt& punkt = bericht.punkte[i];
    const Punktergebnis& p = ergebnis.punkte[i];
    aus += i == 0 ? "\n    {\n" : ",\n    {\n";
    JsonFeld(aus, "      ", "bezeichnung", punkt.bezeichnung);
    JsonFeld(aus, "      ", "last", Feld(punkt, R::last));
    JsonFeld(aus, "      ", "einheit", Feld(punkt, R::einheit));
    JsonFeld(aus, "      ", "urteil", Punkturteil(p));
    aus += "      \"auswertung\": ";
    aus += Eingerueckt(JsonAusgabe(p.auswertung, punkt.reihe.eintraege,
                                   p.pruefergebnis ? PruefJsonAusgabe(*p.pruefergebnis) : ""),
                       "      ");
    aus += "\n    }";
  }
  aus += bericht.punkte.empty() ? "],\n" : "\n  ],\n";

  JsonFeld(aus, "  ", "gesamturteil", GesamturteilText(ergebnis.gesamt));
  aus += "  \"gruende\": [";
  for (std::size_t i = 0; i < ergebnis.gruende.size(); ++i) {
    aus += i == 0 ? "\n    " : ",\n    ";
    JsonText(aus, ergebnis.gruende[i]);
  }
  aus += ergebnis.gruende.empty() ? "],\n" : "\n  ],\n";
  JsonFeld(aus, "  ", "pruefsumme", pruefsumme, false);
  aus += "}\n";
  return aus;
}

std::string BerichtCsvAusgabe(const Pruefbericht& bericht, const Berichtsergebnis& ergebnis) {
  std::string aus =
      "Prüfpunkt,Last,Einheit,Wägungen,Abweichung des Mittelwerts,Grenze der Abweichung,"
      "Standardabweichung,Grenze der Standardabweichung,Prüfergebnis\n";
  for (std::size_t i = 0; i < bericht.punkte.size(); ++i) {
    const Pruefpunkt& punkt = bericht.punkte[i];
    const Punktergebnis& p = ergebnis.punkte[i];
    const std::string_view einheit = Feld(punkt, R::einheit);
    const Kriterium* abweichung = KriteriumMitNamen(p, "Abweichung des Mittelwerts");
    const Kriterium* s = KriteriumMitNamen(p, "Standardabweichung (s)");
    const std::string felder[] = {punkt.bezeichnung,
                                  std::string(Feld(punkt, R::last)),
                                  std::string(einheit),
                                  NummerAlsText(static_cast<long long>(punkt.reihe.eintraege.size())),
                                  std::string(Zahl(p.auswertung.textAbwMittelw, einheit)),
                                  abweichung ? abweichung->grenze : "",
                                  std::string(Zahl(p.auswertung.textStandardAbw, einheit)),
                                  s ? s->grenze : "",
                                  Punkturteil(p)};
    for (std::size_t f = 0; f < std::size(felder); ++f) {
      if (f > 0) aus += ',';
      CsvFeld(aus, felder[f]);
    }
    aus += '\n';
  }
  return aus;
}
