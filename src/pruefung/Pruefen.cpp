#include <algorithm>
#include <variant>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/Eintragszeile.h"
#include "pruefung/Einstellungstext.h"
#include "pruefung/Pruefergebnis.h"
#include "pruefung/Pruefmittel.h"

namespace {

// "100 000": the band ends as the tables write them.
std::string MitTausendern(std::int64_t n) {
  std::string text = std::to_string(n);
  for (auto i = static_cast<std::ptrdiff_t>(text.size()) - 3; i > 0; i -= 3)
    text.insert(static_cast<std::size_t>(i), " ");
  return text;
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

struct Grundlage {
  Genauigkeitsklasse klasse;
  Dezimalzahl e;
  Dezimalzahl m;
  Dezimalzahl max;
  Masseneinheit einheit;
  std::string einheitText;
  std::int32_t stellen;  // decimals of the mean error and of s: one more than the series has
};

// What the decision rule needs beyond the figures: the rule, the scale interval d of the indication
// and the row of the reference value (nothing when the test equipment gives none).
struct Unsicherheitsgrundlage {
  Unsicherheitsangaben angaben;
  Dezimalzahl d;
  std::optional<Unsicherheitsbeitrag> referenz;
};

// The stated U of a criterion's figure, the ratio limit / U and, below 3, a note: simple acceptance
// is honest only with an uncertainty small against the limit (OIML G 19).
void UnsicherheitEintragen(Kriterium& k, const Dezimalzahl& grenze, const Unsicherheitsbudget& b,
                           std::int32_t stellen, std::vector<std::string>& hinweise) {
  k.unsicherheit = b.U.Text(stellen);
  if (b.U.Null()) return;
  const std::int64_t zehntel = GanzzahlAnteil(Bruch(grenze * Dezimalzahl(10), b.U), 10'000'000);
  k.verhaeltnis = Dezimalzahl(zehntel, -1).Text(1);
  if (grenze < Dezimalzahl(3) * b.U)
    hinweise.push_back(
        k.name + ": Grenze/U = " + k.verhaeltnis +
        " liegt unter 3; für eine Aussage nach einfacher Akzeptanz ist die Unsicherheit nicht klein "
        "gegen die Grenze (OIML G 19).");
}

// The result under the rule; open when the rule needs an uncertainty that is missing.
Urteil Urteilen(Entscheidungsregel regel, Grenzart art, const Dezimalzahl& wert, const Dezimalzahl& grenze,
                const std::optional<Unsicherheitsbudget>& budget) {
  if (regel != Entscheidungsregel::einfach && !budget) return Urteil::offen;
  return Entscheiden(regel, art, wert, budget ? budget->U : Dezimalzahl(), grenze);
}

std::string OhneUnsicherheit(const std::string& name, Entscheidungsregel regel) {
  return name + ": ohne erweiterte Unsicherheit keine Entscheidung nach der Regel „" +
         std::string(RegelName(regel)) + "“.";
}

// A criterion on one figure that the evaluation reports as text; `budget` makes its uncertainty from
// the figure, or gives nothing when there is none.
template <typename Budget>
Kriterium AusAuswertung(std::string name, Grenzart art, const Dezimalzahl& grenze,
                        const std::optional<std::string>& text, const Grundlage& g, Entscheidungsregel regel,
                        Budget budget, std::optional<Messunsicherheit>& mu,
                        std::vector<std::string>& hinweise) {
  Kriterium k{std::move(name), art, grenze.Text(g.stellen), "", g.einheitText, Urteil::offen};
  if (!text) return k;
  k.messwert = std::string(Messtext(*text, g.einheitText));
  const std::optional<Dezimalzahl> wert = Dezimalzahl::AusText(k.messwert);
  if (!wert) {
    hinweise.push_back(k.name + ": " + Angabe(k.messwert) + " ist keine Zahl.");
    return k;
  }
  std::optional<Unsicherheitsbudget> b;
  if (mu) b = budget(*wert);
  if (b) {
    UnsicherheitEintragen(k, grenze, *b, g.stellen, hinweise);
    mu->budgets.push_back(*b);
  } else if (regel != Entscheidungsregel::einfach) {
    hinweise.push_back(OhneUnsicherheit(k.name, regel));
  }
  k.urteil = Urteilen(regel, art, *wert, grenze, b);
  return k;
}

Kriterium MittelwertKriterium(const Grundlage& g, Pruefart art, const Auswertung& a, std::size_t n,
                              const std::optional<Unsicherheitsgrundlage>& ug,
                              std::optional<Messunsicherheit>& mu, std::vector<std::string>& hinweise) {
  const Dezimalzahl grenze = *FehlergrenzeInE(Kategorie::X, g.klasse.stufe, art, g.m, g.e) * g.e;
  const std::string name = "Abweichung des Mittelwerts";
  const auto budget = [&](const Dezimalzahl&) -> std::optional<Unsicherheitsbudget> {
    if (!ug->referenz || !a.textStandardAbw) return std::nullopt;
    const std::optional<Dezimalzahl> s = Dezimalzahl::AusText(Messtext(*a.textStandardAbw, g.einheitText));
    if (!s) return std::nullopt;
    return Kombinieren(name, g.einheitText,
                       {Wiederholbarkeit(*s, n, g.einheitText), Rundung(ug->d, g.einheitText), *ug->referenz},
                       ug->angaben.abdeckung);
  };
  return AusAuswertung(name, Grenzart::betragHoechstens, grenze, a.textAbwMittelw, g,
                       ug ? ug->angaben.regel : Entscheidungsregel::einfach, budget, mu, hinweise);
}

Kriterium StreuungsKriterium(const Grundlage& g, Pruefart art, const Auswertung& a, std::size_t n,
                             const std::optional<Unsicherheitsgrundlage>& ug,
                             std::optional<Messunsicherheit>& mu, std::vector<std::string>& hinweise) {
  const Dezimalzahl grenze =
      StreuungsgrenzeGramm(art, g.m * g.einheit.grammJeEinheit) * g.klasse.faktor * g.einheit.einheitenJeGramm;
  const std::string name = "Standardabweichung (s)";
  if (!a.textStandardAbw && n >= 2 && a.fehler)
    hinweise.push_back(name + ": nicht berechnet (" + Meldung(*a.fehler) + ").");
  else if (!a.textStandardAbw && n > 0)
    hinweise.push_back(name + ": erst ab zwei Wägungen bestimmbar.");
  const auto budget = [&](const Dezimalzahl& s) -> std::optional<Unsicherheitsbudget> {
    return Kombinieren(name, g.einheitText, {StreuungDerStandardabweichung(s, n, g.einheitText)},
                       ug->angaben.abdeckung);
  };
  return AusAuswertung(name, Grenzart::hoechstens, grenze, a.textStandardAbw, g,
                       ug ? ug->angaben.regel : Entscheidungsregel::einfach, budget, mu, hinweise);
}

Kriterium EinzelKriterium(const Grundlage& g, Pruefart art, const Eintragszeilen& zeilen,
                          std::int32_t d, const std::optional<Unsicherheitsgrundlage>& ug,
                          std::optional<Messunsicherheit>& mu, std::vector<std::string>& hinweise) {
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
  const Entscheidungsregel regel = ug ? ug->angaben.regel : Entscheidungsregel::einfach;
  std::optional<Unsicherheitsbudget> budget;
  if (ug && ug->referenz) {
    budget = Kombinieren("Abweichung einer Wägung", g.einheitText,
                         {Rundung(ug->d, g.einheitText), *ug->referenz}, ug->angaben.abdeckung);
    UnsicherheitEintragen(k, grenze, *budget, d, hinweise);
    mu->budgets.push_back(*budget);
  } else if (regel != Entscheidungsregel::einfach) {
    hinweise.push_back(OhneUnsicherheit(k.name, regel));
  }
  std::optional<Dezimalzahl> groesste;
  std::size_t ausserhalb = 0, imSchutzband = 0;
  Urteil urteil = Urteil::bestanden;
  for (std::size_t i = 0; i < zeilen.anzahl; ++i) {
    const std::string_view wertText = OhneRandblanks(WertText(zeilen.zeile(i)));
    const std::string nummer = "Wägung " + std::to_string(i + 1) + ": ";
    std::optional<Dezimalzahl> abweichung;
    try {
      if (const std::optional<Dezimalzahl> wert = Dezimalzahl::AusText(wertText)) abweichung = *wert - g.m;
    } catch (const EDezimalUeberlauf& fehler) {
      hinweise.push_back(nummer + fehler.what());
      urteil = Schlechter(urteil, Urteil::offen);
      continue;
    }
    if (!abweichung) {
      hinweise.push_back(nummer + Angabe(wertText) + " ist keine Zahl.");
      urteil = Schlechter(urteil, Urteil::offen);
      continue;
    }
    if (!groesste || abweichung->Betrag() > groesste->Betrag()) groesste = abweichung;
    const Urteil einzeln = Urteilen(regel, Grenzart::betragHoechstens, *abweichung, grenze, budget);
    urteil = Schlechter(urteil, einzeln);
    const std::string beschreibung = nummer + std::string(wertText) + " " + g.einheitText + ", Abweichung " +
                                     abweichung->Text(d) + " " + g.einheitText;
    if (abweichung->Betrag() > grenze) {
      if (++ausserhalb <= kGenannteWaegungen)
        hinweise.push_back(beschreibung + " außerhalb von ±" + k.grenze + " " + g.einheitText + ".");
    } else if (einzeln != Urteil::bestanden && einzeln != Urteil::offen) {
      if (++imSchutzband <= kGenannteWaegungen)
        hinweise.push_back(beschreibung + " mit U = " + k.unsicherheit + " " + g.einheitText +
                           " nicht sicher innerhalb von ±" + k.grenze + " " + g.einheitText + " (" +
                           std::string(UrteilText(einzeln)) + ").");
    }
  }
  if (ausserhalb > kGenannteWaegungen)
    hinweise.push_back("… und " + std::to_string(ausserhalb - kGenannteWaegungen) +
                       " weitere Wägungen außerhalb der Grenze.");
  if (imSchutzband > kGenannteWaegungen)
    hinweise.push_back("… und " + std::to_string(imSchutzband - kGenannteWaegungen) +
                       " weitere Wägungen nicht sicher innerhalb der Grenze.");
  if (groesste) k.messwert = groesste->Text(d);
  k.urteil = groesste ? urteil : Urteil::offen;
  return k;
}

// The uncertainty settings when there are any; their faults go into `fehler`.
std::optional<Unsicherheitsangaben> UnsicherheitsangabenAus(const Pruefeinstellungen& e,
                                                            std::vector<std::string>& fehler) {
  if (!e.unsicherheit.Gesetzt()) return std::nullopt;
  auto angaben = UnsicherheitLesen(e.unsicherheit);
  if (auto* f = std::get_if<std::vector<std::string>>(&angaben)) {
    fehler.insert(fehler.end(), f->begin(), f->end());
    return std::nullopt;
  }
  return std::get<Unsicherheitsangaben>(angaben);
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
  for (const Kriterium& k : kriterien) gesamt = Schlechter(gesamt, k.urteil);
  return gesamt;
}

}  // namespace

Pruefergebnis Pruefen(const Pruefeinstellungen& einstellungen, const Eintragszeilen& zeilen,
                      std::string_view lastText, std::string_view hoechstlastText, std::int32_t d, std::string_view einheit,
                      const Auswertung& auswertung) {
  Pruefergebnis p;
  p.pruefart = einstellungen.pruefart;
  p.anzahl = zeilen.anzahl;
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
  const std::optional<Unsicherheitsangaben> angaben = UnsicherheitsangabenAus(einstellungen, fehler);
  if (angaben) p.regel = angaben->regel;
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

  std::optional<Unsicherheitsgrundlage> ug;
  if (angaben) {
    p.messunsicherheit = Messunsicherheit{PruefmittelText(*angaben), {}};
    ug = Unsicherheitsgrundlage{*angaben, angaben->aufloesung.value_or(Dezimalzahl(1, -d)), std::nullopt};
    try {
      auto referenz = Referenzbeitrag(*angaben, g.m, g.einheit, g.einheitText, ug->d);
      if (auto* beitrag = std::get_if<Unsicherheitsbeitrag>(&referenz))
        ug->referenz = std::move(*beitrag);
      else
        p.hinweise.push_back(std::get<Referenzfehler>(referenz).meldung);
    } catch (const EDezimalUeberlauf& ueberlauf) {
      p.hinweise.push_back("Prüflast: " + std::string(ueberlauf.what()));
    }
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
    kriterium("Abweichung des Mittelwerts", [&] {
      return MittelwertKriterium(g, p.pruefart, auswertung, zeilen.anzahl, ug, p.messunsicherheit,
                                 p.hinweise);
    });
    kriterium("Standardabweichung (s)", [&] {
      return StreuungsKriterium(g, p.pruefart, auswertung, zeilen.anzahl, ug, p.messunsicherheit, p.hinweise);
    });
  } else {
    kriterium("Abweichung jeder Wägung",
              [&] { return EinzelKriterium(g, p.pruefart, zeilen, d, ug, p.messunsicherheit, p.hinweise); });
  }
  if (mindestzahl) {
    const std::string grenze = std::to_string(*mindestzahl);
    p.kriterien.push_back(Kriterium{"Zahl der Wägungen", Grenzart::mindestens, grenze, std::to_string(zeilen.anzahl),
                                    "", zeilen.anzahl >= *mindestzahl ? Urteil::bestanden : Urteil::nichtBestanden});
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
  UnsicherheitsangabenAus(einstellungen, fehler);
  return fehler;
}

std::string_view UrteilText(Urteil urteil) {
  switch (urteil) {
    case Urteil::bestanden:
      return "bestanden";
    case Urteil::nichtBestanden:
      return "nicht bestanden";
    case Urteil::bedingtBestanden:
      return "bedingt bestanden";
    case Urteil::bedingtNichtBestanden:
      return "bedingt nicht bestanden";
    case Urteil::offen:
      break;
  }
  return "noch nicht bestimmbar";
}

std::string_view RegelSatz(Entscheidungsregel regel) {
  switch (regel) {
    case Entscheidungsregel::schutzband:
      return "Bestanden nur, wenn der Messwert um seine erweiterte Unsicherheit U vermehrt innerhalb der "
             "Grenze "
             "liegt (|Messwert| + U ≤ Grenze); ein Wert genau darauf gilt als bestanden.";
    case Entscheidungsregel::vierstufig:
      return "Bestanden: |Messwert| + U ≤ Grenze; bedingt bestanden: |Messwert| ≤ Grenze < |Messwert| + U; "
             "bedingt "
             "nicht bestanden: |Messwert| − U ≤ Grenze < |Messwert|; sonst nicht bestanden.";
    case Entscheidungsregel::einfach:
      break;
  }
  return kVergleichsregel;
}

std::string RegelZeile(Entscheidungsregel regel) {
  return "Entscheidungsregel: " + std::string(RegelName(regel)) + " (" + std::string(RegelQuelle(regel)) +
         ")";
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

std::string UnsicherheitText(const Kriterium& k) {
  return k.unsicherheit.empty() ? "–" : MitEinheit(k.unsicherheit, k.einheit);
}

std::string AnnahmegrenzeText(const Kriterium& k, Entscheidungsregel regel) {
  const std::optional<Dezimalzahl> grenze = Dezimalzahl::AusText(k.grenze);
  const std::optional<Dezimalzahl> u = Dezimalzahl::AusText(k.unsicherheit);
  if (regel == Entscheidungsregel::einfach || k.art == Grenzart::mindestens || !grenze || !u) return "–";
  const Dezimalzahl annahme = *grenze - *u;
  if (annahme.Negativ()) return "keine (U > Grenze)";
  const std::size_t punkt = k.grenze.find('.');
  const int stellen = punkt == std::string::npos ? 0 : static_cast<int>(k.grenze.size() - punkt - 1);
  return (k.art == Grenzart::betragHoechstens ? "±" : "≤ ") + MitEinheit(annahme.Text(stellen), k.einheit);
}

std::string EinstellungenText(const Pruefergebnis& p) {
  std::string text = "Klasse " + (p.klasse.empty() ? std::string("?") : p.klasse);
  if (!p.eichwert.empty()) text += ", e = " + MitEinheit(p.eichwert, std::string(OhneRandblanks(p.einheit)));
  return text + ", " + std::string(PruefartText(p.pruefart));
}

std::string_view GesamtText(const Pruefergebnis& p) { return p.gesamt ? UrteilText(*p.gesamt) : "keine Prüfung"; }
