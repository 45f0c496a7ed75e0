#include "archiv/Archivsatz.h"

#include <optional>

#include "archiv/Archivdatum.h"
#include "dateien/Pruefsumme.h"
#include "messreihe/Pruefkennung.h"
#include "pruefung/Pruefberichtsdatei.h"

namespace {

// A figure without the padding of its label and without its unit: "   0.020g" gives "0.020",
// "   0.057 %" gives "0.057". A text that is no figure (an error report) stays as it is.
std::string Zahlteil(const std::optional<std::string>& text, std::string_view einheit) {
  std::string_view t = text ? std::string_view(*text) : std::string_view();
  auto ohneRand = [&t] {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  };
  ohneRand();
  if (!einheit.empty() && t.ends_with(einheit)) t.remove_suffix(einheit.size());
  ohneRand();
  return std::string(t);
}

Punktkennzahlen Kennzahlen(const Pruefpunkt& punkt, const Punktergebnis& ergebnis) {
  const Auswertung& a = ergebnis.auswertung;
  Punktkennzahlen k;
  k.bezeichnung = punkt.bezeichnung;
  k.einheit = std::string(punkt.reihe.Feld(Reihenschluessel::einheit).value_or(""));
  k.last = std::string(punkt.reihe.Feld(Reihenschluessel::last).value_or(""));
  k.anzahl = Zahlteil(a.textZahlWaeg, "");
  k.mittelwert = Zahlteil(a.textMittelwert, k.einheit);
  k.abweichung = Zahlteil(a.textAbwMittelw, k.einheit);
  k.standardabweichung = Zahlteil(a.textStandardAbw, k.einheit);
  k.standardabweichungProzentLast = Zahlteil(a.textStandardAbwProzLast, "%");
  if (ergebnis.pruefergebnis) {
    k.urteil = std::string(GesamtText(*ergebnis.pruefergebnis));
    for (const Kriterium& kriterium : ergebnis.pruefergebnis->kriterien)
      k.kriterien.push_back({kriterium.name, kriterium.grenze, kriterium.messwert, kriterium.einheit,
                             std::string(UrteilText(kriterium.urteil))});
  }
  return k;
}

}  // namespace

std::string Ortszeit(std::time_t zeit) {
  std::tm teile{};
  localtime_r(&zeit, &teile);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &teile);
  return text;
}

std::string Utc(std::time_t zeit) {
  std::tm teile{};
  gmtime_r(&zeit, &teile);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &teile);
  return text;
}

std::variant<Archivsatz, Archivfehler> ArchivsatzAus(std::string inhalt, std::string dateiname,
                                                      std::time_t ersatzzeit) {
  Archivsatz satz;
  Pruefbericht bericht;
  std::optional<std::string> geaendert;
  if (IstPruefbericht(inhalt)) {
    auto gelesen = PruefberichtLesen(inhalt);
    if (const auto* fehler = std::get_if<Reihendateifehler>(&gelesen))
      return Archivfehler{"Der Prüfbericht ist nicht lesbar: " + FehlerText(*fehler)};
    bericht = std::move(std::get<Pruefbericht>(gelesen));
    satz.art = Satzart::bericht;
  } else if (IstReihendatei(inhalt)) {
    auto gelesen = ReihendateiLesen(inhalt);
    if (const auto* fehler = std::get_if<Reihendateifehler>(&gelesen))
      return Archivfehler{"Die Messreihe ist nicht lesbar: " + FehlerText(*fehler)};
    auto& reihe = std::get<Reihendatei>(gelesen);
    bericht.kennung = PruefkennungAusKopf(reihe);
    bericht.pruefung = PruefeinstellungenAusKopf(reihe).value_or(Pruefeinstellungen{});
    if (const auto feld = reihe.Feld("Geändert"); feld && SekundenSeit1970(*feld)) geaendert = std::string(*feld);
    bericht.punkte.push_back({"", std::move(reihe)});
    satz.art = Satzart::reihe;
  } else {
    return Archivfehler{"Die Datei ist weder eine Messreihe noch ein Prüfbericht."};
  }

  const Berichtsergebnis ergebnis = BerichtAuswerten(bericht);
  for (std::size_t i = 0; i < bericht.punkte.size(); ++i)
    satz.punkte.push_back(Kennzahlen(bericht.punkte[i], ergebnis.punkte[i]));
  satz.ergebnis = std::string(GesamturteilText(ergebnis.gesamt));
  satz.pruefling = bericht.kennung.pruefling;
  satz.seriennummer = bericht.kennung.seriennummer;
  satz.ort = bericht.kennung.ort;
  satz.pruefer = bericht.kennung.pruefer;
  if (bericht.pruefung.Gesetzt()) {
    satz.klasse = bericht.pruefung.klasse;
    satz.eichwert = bericht.pruefung.eichwert;
    satz.pruefart = std::string(PruefartWort(bericht.pruefung.pruefart));
  }
  satz.geaendert = geaendert.value_or(Ortszeit(ersatzzeit));
  satz.geaendertUtc = Utc(static_cast<std::time_t>(*SekundenSeit1970(satz.geaendert)));
  satz.sha256 = Sha256(inhalt);
  satz.inhalt = std::move(inhalt);
  satz.dateiname = std::move(dateiname);
  return satz;
}
