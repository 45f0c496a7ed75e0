#pragma once
// The test report: several series of one instrument, each with its caption ("Prüfpunkt"), under one
// identification and one accuracy class; one overall verdict. Free of Qt, shared by the window and
// the batch program.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messreihe/MessreiheAuswerten.h"
#include "messreihe/Pruefkennung.h"
#include "messreihe/Reihendatei.h"
#include "pruefung/Pruefeinstellungen.h"
#include "pruefung/Pruefergebnis.h"

// One series of the report, embedded whole.
struct Pruefpunkt {
  std::string bezeichnung;  // free text: "nahe Min", "nahe Max, 60 m/min"
  Reihendatei reihe;
};

// The statements a report makes below its verdict, each on unless switched off.
inline constexpr std::string_view kAussageGegenstand =
    "Die Ergebnisse beziehen sich ausschließlich auf den geprüften Gegenstand.";
inline constexpr std::string_view kAussageAuszuege =
    "Ohne schriftliche Genehmigung des Prüflaboratoriums darf der Bericht nicht auszugsweise vervielfältigt "
    "werden.";

struct Pruefbericht {
  std::string nummer;  // the report's number on every page, e.g. "2027-0042"; free text
  Pruefkennung kennung;
  Pruefeinstellungen pruefung;  // without a class the report has no verdicts
  std::vector<Pruefpunkt> punkte;
  bool aussageGegenstand = true;
  bool aussageAuszuege = true;
};

// One series evaluated with its own settings (unit, decimals, loads) and judged by the report's class.
struct Punktergebnis {
  Auswertung auswertung;
  std::optional<Pruefergebnis> pruefergebnis;  // when the report has a class
};

// The worst of the series; the two conditional results come only from the rule in four steps.
enum class Gesamturteil { bestanden, nichtBestanden, keinePruefung, bedingtBestanden, bedingtNichtBestanden };

struct Berichtsergebnis {
  std::vector<Punktergebnis> punkte;  // in the report's order
  Gesamturteil gesamt = Gesamturteil::keinePruefung;
  // Why there is no overall verdict, or which series failed; German, one sentence each.
  std::vector<std::string> gruende;
};

// Evaluates every series and gives the overall verdict: "bestanden" only when every series has a
// verdict and passes every criterion; a series without one (or one not yet to be judged) makes it
// "keine Prüfung", as does a report without a class or without series. The reasons name the captions.
Berichtsergebnis BerichtAuswerten(const Pruefbericht& bericht);

// The decimals a series file's header holds: one digit, read as written; 0 without one.
std::int32_t NachkommastellenDer(const Reihendatei& reihe);

// "bestanden", "nicht bestanden", "keine Prüfung".
std::string_view GesamturteilText(Gesamturteil urteil);

// Why a series does not belong into the report: another Seriennummer or Prüfling, both values named
// (German). A field left empty, in the report or in the series, says nothing and accepts the other;
// unit and decimals may differ from series to series.
std::optional<std::string> PasstZumBericht(const Pruefbericht& bericht, const Reihendatei& reihe);
