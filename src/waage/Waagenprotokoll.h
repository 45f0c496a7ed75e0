#pragma once
// The instrument's own language: a family of line shapes, chosen by the operator, never guessed from a
// number. Each family says of a line whether it is a stable weighing (with the value's exact digits,
// its sign and unit) or why not; a line it does not know is refused and named. Standard library only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "waage/Namenstabelle.h"
#include "waage/Waagenzeile.h"

enum class Protokoll {
  frei,           // one number with a unit per line (WaagenzeileLesen)
  befehlssatz,    // the standard command set of lab balances: S S, S D, S I, S +, S -, ES, ET, EL
  festeBreite,    // print format of 16 or 22 characters: ID code, sign, value, unit; Stat, Err
  kommagetrennt,  // header and mode fields separated by commas (semicolons with a decimal comma)
  stxStatus,      // STX, three status bytes and six digits: point, sign, motion from the status
};

class Waagenprotokoll {
 public:
  virtual ~Waagenprotokoll() = default;
  // The meaning of one line, without its line end.
  virtual Waagenanzeige Lesen(std::string_view zeile) const = 0;
};

// `unruheMarken` are the operator's markers of an unstable value; only "frei" reads them, the other
// families know their own.
std::unique_ptr<Waagenprotokoll> ProtokollErzeugen(Protokoll protokoll,
                                                   const std::vector<std::string>& unruheMarken);

// The names shown in the dialog, and those kept in the settings.
inline constexpr Namenstabelle<Protokoll, 5> kProtokollNamen{
    {{Protokoll::frei, "frei (eine Zahl mit Einheit je Zeile)"},
     {Protokoll::befehlssatz, "Befehlssatz der Laborwaagen (S S, S D, S I, ES)"},
     {Protokoll::festeBreite, "Druckformat 16/22 Zeichen (N, G#, T, Stat, Err)"},
     {Protokoll::kommagetrennt, "mit Kommas getrennt (ST,GS / US / OL)"},
     {Protokoll::stxStatus, "STX mit Statusbytes (fortlaufend)"}}};
inline constexpr Namenstabelle<Protokoll, 5> kProtokollSchluessel{
    {{Protokoll::frei, "frei"},
     {Protokoll::befehlssatz, "Befehlssatz"},
     {Protokoll::festeBreite, "FesteBreite"},
     {Protokoll::kommagetrennt, "Kommagetrennt"},
     {Protokoll::stxStatus, "StxStatus"}}};
