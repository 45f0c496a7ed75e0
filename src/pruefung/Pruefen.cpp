#include <algorithm>
#include <variant>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "dateien/Zitat.h"
#include "messreihe/Eintragszeile.h"
#include "pruefung/Pruefergebnis.h"

namespace {

std::string Angabe(std::string_view text) { return "„" + Zitat(text, 60) + "“"; }

// "100 000": the band ends as the tables write them.
std::string MitTausendern(std::int64_t n) {
  std::string text = std::to_string(n);
  for (auto i = static_cast<std::ptrdiff_t>(text.size()) - 3; i > 0; i -= 3)
    text.insert(static_cast<std::size_t>(i), " ");
  return text;
}

// A setting that must be a number greater than 0; `was` names it ("Der Eichwert e").
std::optional<Dezimalzahl> PositiveZahl(std::string_view text, const std::string& was,
                                        std::vector<std::string>& fehler) {
  if (OhneRandblanks(text).empty()) {
    fehler.push_back(was + " fehlt.");
    return std::nullopt;
  }
  try {
    const std::optional<Dezimalzahl> zahl = Dezimalzahl::AusText(text);
    if (!zahl) {
      fehler.push_back(was + " " + Angabe(OhneRandblanks(text)) + " ist keine Zahl.");
    } else if (*zahl <= Dezimalzahl()) {
      fehler.push_back(was + " " + Angabe(OhneRandblanks(text)) + " ist nicht größer als 0.");
    } else {
      return zahl;
    }
  } catch (const EDezimalUeberlauf&) {
    fehler.push_back(was + " " + Angabe(OhneRandblanks(text)) + " hat zu viele Stellen für eine exakte Prüfung.");
  }
  return std::nullopt;
}

// Nothing, and no message, for an empty text: the criterion is optional.
std::optional<std::size_t> Mindestzahl(std::string_view text, std::vector<std::string>& fehler) {
  text = OhneRandblanks(text);
  if (text.empty()) return std::nullopt;
  const bool ziffern = text.find_first_not_of("0123456789") == std::string_view::npos;
  const std::string_view ohneNullen = text.substr(std::min(text.find_first_not_of('0'), text.size()));
  if (!ziffern || ohneNullen.empty()) {
    fehler.push_back("Die Mindestzahl der Wägungen " + Angabe(text) + " ist keine ganze Zahl größer als 0.");
    return std::nullopt;
  }
  if (ohneNullen.size() > kMindestzahlStellen) {
    fehler.push_back("Die Mindestzahl der Wägungen " + Angabe(text) + " ist zu groß (höchstens " +
                     std::to_string(kMindestzahlStellen) + " Stellen).");
    return std::nullopt;
  }
  std::size_t n = 0;
  for (const char c : ohneNullen) n = n * 10 + static_cast<std::size_t>(c - '0');
  return n;
}

// The figure of an evaluation text: the number without the unit that follows it and without blanks.
std::string_view Messtext(std::string_view text, std::string_view einheit) {
  if (text.ends_with(einheit)) text.remove_suffix(einheit.size());
  return OhneRandblanks(text);
}

Urteil Vergleich(Grenzart art, const Dezimalzahl& wert, const Dezimalzahl& grenze) {
  bool ok = false;
  switch (art) {
    case Grenzart::betragHoechstens:
      ok = wert.Betrag() <= grenze;
      break;
    case Grenzart::hoechstens:
      ok = wert <= grenze;
      break;
    case Grenzart::mindestens:
      ok = wert >= grenze;
      break;
  }
  return ok ? Urteil::bestanden : Urteil::nichtBestanden;
}

struct Grundlage {
  Genauigkeitsklasse klasse;
  Dezimalzahl e;
  Dezimalzahl m;
  Dezimalzahl max;
  Masseneinheit einheit;
  std::string einheitText;
  std::int32_t stellen;  // decimals of the mean error and of s: one more than the series has
};

// A criterion on one figure that the evaluation reports as text.
Kriterium AusAuswertung(std::string name, Grenzart art, const Dezimalzahl& grenze,
                        const std::optional<std::string>& text, const Grundlage& g,
                        std::vector<std::string>& hinweise) {
  Kriterium k{std::move(name), art, grenze.Text(g.stellen), "", g.einheitText, Urteil::offen};
  if (!text) return k;
  k.messwert = std::string(Messtext(*text, g.einheitText));
  const std::optional<Dezimalzahl> wert = Dezimalzahl::AusText(k.messwert);
  if (!wert) {
    hinweise.push_back(k.name + ": " + Angabe(k.messwert) + " ist keine Zahl.");
    return k;
  }
  k.urteil = Vergleich(art, *wert, grenze);
  return k;
}

Kriterium MittelwertKriterium(const Grundlage& g, Pruefart art, const Auswertung& a,
                              std::vector<std::string>& hinweise) {
  const Dezimalzahl grenze = *FehlergrenzeInE(Kategorie::X, g.klasse.stufe, art, g.m, g.e) * g.e;
  return AusAuswertung("Abweichung des Mittelwerts", Grenzart::betragHoechstens, grenze, a.textAbwMittelw, g,
                       hinweise);
}

Kriterium StreuungsKriterium(const Grundlage& g, Pruefart art, const Auswertung& a, std::size_t n,
                             std::vector<std::string>& hinweise) {
  const Dezimalzahl grenze =
      StreuungsgrenzeGramm(art, g.m * g.einheit.grammJeEinheit) * g.klasse.faktor * g.einheit.einheitenJeGramm;
  const std::string name = "Standardabweichung (s)";
  if (!a.textStandardAbw && n >= 2 && a.fehler)
    hinweise.push_back(name + ": nicht berechnet (" + Meldung(*a.fehler) + ").");
  else if (!a.textStandardAbw && n > 0)
    hinweise.push_back(name + ": erst ab zwei Wägungen bestimmbar.");
  return AusAuswertung(name, Grenzart::hoechstens, grenze, a.textStandardAbw, g, hinweise);
}

Kriterium EinzelKriterium(const Grundlage& g, Pruefart art, const std::vector<std::string>& zeilen,
                          std::int32_t d, std::vector<std::string>& hinweise) {
  Dezimalzahl grenze = *FehlergrenzeInE(Kategorie::Y, g.klasse.stufe, art, g.m, g.e) * g.e;
  // An indication coarser than 0.2 e adds its rounding error to every weighing.
  const Dezimalzahl schritt(1, -d);
  if (schritt > Dezimalzahl(2, -1) * g.e) {
    const Dezimalzahl rundung = Dezimalzahl(5, -1) * g.e;
    grenze = grenze + rundung;
    hinweise.push_back("Der Ziffernschritt der Anzeige (" + schritt.Text() + " " + g.einheitText +
                       ") ist größer als 0.2 e: die Grenze jeder Wägung ist um den Rundungsfehler 0.5 e = " +
                       rundung.Text() + " " + g.einheitText + " erweitert.");
  }
  Kriterium k{"Abweichung jeder Wägung", Grenzart::betragHoechstens, grenze.Text(d), "", g.einheitText,
              Urteil::offen};
  std::optional<Dezimalzahl> groesste;
  std::size_t ausserhalb = 0;
  bool unlesbar = false;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::string_view wertText = OhneRandblanks(WertText(zeilen[i]));
    const std::string nummer = "Wägung " + std::to_string(i + 1) + ": ";
    std::optional<Dezimalzahl> abweichung;
    try {
      if (const std::optional<Dezimalzahl> wert = Dezimalzahl::AusText(wertText)) abweichung = *wert - g.m;
    } catch (const EDezimalUeberlauf& fehler) {
      hinweise.push_back(nummer + fehler.what());
      unlesbar = true;
      continue;
    }
    if (!abweichung) {
      hinweise.push_back(nummer + Angabe(wertText) + " ist keine Zahl.");
      unlesbar = true;
      continue;
    }
    if (!groesste || abweichung->Betrag() > groesste->Betrag()) groesste = abweichung;
    if (abweichung->Betrag() <= grenze) continue;
    if (++ausserhalb <= kGenannteWaegungen)
      hinweise.push_back(nummer + std::string(wertText) + " " + g.einheitText + ", Abweichung " +
                         abweichung->Text(d) + " " + g.einheitText + " außerhalb von ±" + k.grenze + " " +
                         g.einheitText + ".");
  }
  if (ausserhalb > kGenannteWaegungen)
    hinweise.push_back("… und " + std::to_string(ausserhalb - kGenannteWaegungen) +
                       " weitere Wägungen außerhalb der Grenze.");
  if (groesste) k.messwert = groesste->Text(d);
  if (ausserhalb > 0)
    k.urteil = Urteil::nichtBestanden;
  else if (groesste && !unlesbar)
    k.urteil = Urteil::bestanden;
  return k;
}

// "0.001 g ≤ e ≤ 0.05 g oder e ≥ 0.1 g": the values of e the class allows.
std::string ErlaubteEichwerte(Stufe stufe) {
  std::string text;
  for (const EichwertBereich& b : kEichwertBereiche) {
    if (b.stufe != stufe) continue;
    if (!text.empty()) text += " oder ";
    text += b.eBisGramm.Null() ? "e ≥ " + b.eVonGramm.Text() + " g"
                               : b.eVonGramm.Text() + " g ≤ e ≤ " + b.eBisGramm.Text() + " g";
  }
  return text;
}

// Why the class cannot judge an instrument with this e and this maximum capacity; nothing when it can.
// e and Max are named as typed.
std::optional<std::string> KlassenbereichFehler(const Grundlage& g, const std::string& klasse,
                                                std::string_view eText, std::string_view maxText) {
  const std::string& u = g.einheitText;
  const std::string e = "e = " + std::string(eText) + " " + u;
  const std::string max = "die Höhstlast " + std::string(maxText) + " " + u;
  const std::optional<EichwertBereich> b = EichwertBereichFuer(g.klasse.stufe, g.e * g.einheit.grammJeEinheit);
  if (!b)
    return "Keine Prüfung: die Klasse " + klasse + " verlangt " + ErlaubteEichwerte(g.klasse.stufe) +
           "; der Eichwert ist " + e + ".";
  const Dezimalzahl kleinste = Dezimalzahl(b->nMin) * g.e;
  if (g.max < kleinste)
    return "Keine Prüfung: " + max + " ist kleiner als " + MitTausendern(b->nMin) + " e = " + kleinste.Text() + " " +
           u + "; die Klasse " + klasse + " verlangt mit " + e + " mindestens n = Max/e = " + MitTausendern(b->nMin) +
           ".";
  if (b->nMax != 0) {
    const Dezimalzahl groesste = Dezimalzahl(b->nMax) * g.e;
    if (g.max > groesste)
      return "Keine Prüfung: " + max + " ist größer als " + MitTausendern(b->nMax) + " e = " + groesste.Text() + " " +
             u + "; die Klasse " + klasse + " erlaubt mit " + e + " höchstens n = Max/e = " + MitTausendern(b->nMax) +
             ".";
  }
  return std::nullopt;
}

Urteil Gesamturteil(const std::vector<Kriterium>& kriterien) {
  Urteil gesamt = Urteil::bestanden;
  for (const Kriterium& k : kriterien) {
    if (k.urteil == Urteil::nichtBestanden) return Urteil::nichtBestanden;
    if (k.urteil == Urteil::offen) gesamt = Urteil::offen;
  }
  return gesamt;
}

}  // namespace

Pruefergebnis Pruefen(const Pruefeinstellungen& einstellungen, const std::vector<std::string>& zeilen,
                      std::string_view lastText, std::string_view hoechstlastText, std::int32_t d, std::string_view einheit,
                      const Auswertung& auswertung) {
  Pruefergebnis p;
  p.pruefart = einstellungen.pruefart;
  p.anzahl = zeilen.size();
  p.einheit = std::string(einheit);
  p.eichwert = std::string(OhneRandblanks(einstellungen.eichwert));

  std::vector<std::string> fehler;
  const auto klasse = KlasseLesen(einstellungen.klasse);
  if (const auto* k = std::get_if<Genauigkeitsklasse>(&klasse)) {
    p.klasse = k->Name();
    if (k->kategorie == Kategorie::X) p.faktor = k->faktor.Text();
    if (k->hinweis) p.hinweise.push_back(*k->hinweis);
  } else {
    p.klasse = std::string(OhneRandblanks(einstellungen.klasse));
    fehler.push_back(std::get<Klassenfehler>(klasse).meldung);
  }
  const std::optional<Dezimalzahl> e = PositiveZahl(einstellungen.eichwert, "Der Eichwert e", fehler);
  const std::optional<std::size_t> mindestzahl = Mindestzahl(einstellungen.mindestzahl, fehler);
  const std::optional<Masseneinheit> masse = MasseneinheitAus(einheit);
  if (!masse)
    fehler.push_back("Keine Prüfung: die Einheit " + Angabe(einheit) + " ist keine Masseneinheit (mg, g, kg, t).");
  const std::optional<Dezimalzahl> m = PositiveZahl(lastText, "Die Last", fehler);
  const std::optional<Dezimalzahl> max = PositiveZahl(hoechstlastText, "Die Höhstlast", fehler);
  if (!fehler.empty()) {
    p.hinweise.insert(p.hinweise.end(), fehler.begin(), fehler.end());
    return p;
  }

  const Grundlage g{std::get<Genauigkeitsklasse>(klasse), *e, *m, *max, *masse,
                    std::string(OhneRandblanks(einheit)), d + 1};
  if (const std::optional<std::string> fehler =
          KlassenbereichFehler(g, p.klasse, p.eichwert, OhneRandblanks(hoechstlastText))) {
    p.hinweise.push_back(*fehler);
    return p;
  }
  if (!FehlergrenzeInE(g.klasse.kategorie, g.klasse.stufe, p.pruefart, g.m, g.e)) {
    const std::int64_t ende = kBandEnden[static_cast<std::size_t>(g.klasse.stufe)].back();
    p.hinweise.push_back("Die Last " + Angabe(OhneRandblanks(lastText)) + " liegt über " + MitTausendern(ende) +
                         " e, dem Bereich der Klasse " + p.klasse + ".");
    return p;
  }

  // Each criterion on its own: a figure too large for exact arithmetic leaves only that one open.
  const auto kriterium = [&](std::string name, auto machen) {
    try {
      p.kriterien.push_back(machen());
    } catch (const EDezimalUeberlauf& ueberlauf) {
      p.kriterien.push_back(Kriterium{name, Grenzart::hoechstens, "", "", g.einheitText, Urteil::offen});
      p.hinweise.push_back(name + ": " + ueberlauf.what());
    }
  };
  if (g.klasse.kategorie == Kategorie::X) {
    kriterium("Abweichung des Mittelwerts", [&] { return MittelwertKriterium(g, p.pruefart, auswertung, p.hinweise); });
    kriterium("Standardabweichung (s)",
              [&] { return StreuungsKriterium(g, p.pruefart, auswertung, zeilen.size(), p.hinweise); });
  } else {
    kriterium("Abweichung jeder Wägung", [&] { return EinzelKriterium(g, p.pruefart, zeilen, d, p.hinweise); });
  }
  if (mindestzahl) {
    const std::string grenze = std::to_string(*mindestzahl);
    p.kriterien.push_back(Kriterium{"Zahl der Wägungen", Grenzart::mindestens, grenze, std::to_string(zeilen.size()),
                                    "", zeilen.size() >= *mindestzahl ? Urteil::bestanden : Urteil::nichtBestanden});
  }
  p.gesamt = Gesamturteil(p.kriterien);
  return p;
}

std::vector<std::string> Einstellungsfehler(const Pruefeinstellungen& einstellungen) {
  std::vector<std::string> fehler;
  const auto klasse = KlasseLesen(einstellungen.klasse);
  if (const auto* k = std::get_if<Klassenfehler>(&klasse)) fehler.push_back(k->meldung);
  PositiveZahl(einstellungen.eichwert, "Der Eichwert e", fehler);
  Mindestzahl(einstellungen.mindestzahl, fehler);
  return fehler;
}

std::string_view UrteilText(Urteil urteil) {
  switch (urteil) {
    case Urteil::bestanden:
      return "bestanden";
    case Urteil::nichtBestanden:
      return "nicht bestanden";
    case Urteil::offen:
      break;
  }
  return "noch nicht bestimmbar";
}

namespace {

std::string MitEinheit(const std::string& zahl, const std::string& einheit) {
  return einheit.empty() ? zahl : zahl + " " + einheit;
}

}  // namespace

std::string GrenzeText(const Kriterium& k) {
  if (k.grenze.empty()) return "–";
  const char* zeichen = k.art == Grenzart::betragHoechstens ? "±" : k.art == Grenzart::hoechstens ? "≤ " : "≥ ";
  return zeichen + MitEinheit(k.grenze, k.einheit);
}

std::string MesswertText(const Kriterium& k) { return k.messwert.empty() ? "–" : MitEinheit(k.messwert, k.einheit); }

std::string EinstellungenText(const Pruefergebnis& p) {
  std::string text = "Klasse " + (p.klasse.empty() ? std::string("?") : p.klasse);
  if (!p.eichwert.empty()) text += ", e = " + MitEinheit(p.eichwert, std::string(OhneRandblanks(p.einheit)));
  return text + ", " + std::string(PruefartText(p.pruefart));
}

std::string_view GesamtText(const Pruefergebnis& p) { return p.gesamt ? UrteilText(*p.gesamt) : "keine Prüfung"; }
