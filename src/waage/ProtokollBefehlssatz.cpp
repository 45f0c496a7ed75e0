// The standard command set of lab balances and weigh modules: the program sends "S" (stable value) or
// "SI" (value at once), the balance answers with an identification, a status and the value.
//
// From the makers' manuals:
// - "MT-SICS Interface Commands, Standard and Advanced Laboratory Balances, Reference Manual"
//   (30014405, section 2.2 "Response formats"; manuzoid.com), and the operating instructions of the
//   AT balances (manualshelf.com, page 87): "S S WeightValue Unit" a stable value, "S D" a dynamic
//   (unstable) one, "S I" command not executable (taring, or no stability within the timeout),
//   "S +" overload, "S -" underload, example "S S 100.00 g".
// - Operating instructions of the AE balances, "C.4 Error messages from the balance"
//   (manualslib.fr): "ET" transmission error, "ES" syntax error, "EL" logistic error.
// - Radwag PS R2 user manual, "Send stable measurement result in basic measuring unit" and
//   "Immediately send measurement result" (easymanua.ls, page 159): the mass frame "S", stability
//   marker (blank when stable, "?" when not), sign, mass, unit; "S A" command understood and in
//   progress (the value follows), "S E" time limit exceeded waiting for a stable result, "S I" not
//   executable now; the answer to "SI" starts with "SI".

#include "waage/Protokollfamilien.h"
#include "waage/Zeilenteile.h"

namespace {

constexpr std::array<std::string_view, 4> kKennungen{"S", "SI", "SU", "SUI"};

class Befehlssatz : public Waagenprotokoll {
 public:
  Waagenanzeige Lesen(std::string_view zeile) const override {
    std::string_view text = OhneRand(zeile);
    if (MitSteuerzeichen(text)) return Nur(Zeilenart::unlesbar);
    text = Getrimmt(text);
    if (text.empty()) return Nur(Zeilenart::leer);
    if (text == "ES" || text == "ET" || text == "EL") return Fehler(std::string(text));

    const std::size_t ende = std::min(text.find_first_of(" \t"), text.size());
    const std::string_view kennung = text.substr(0, ende);
    if (!In(kKennungen, kennung)) return Nur(Zeilenart::unlesbar);
    std::string_view rest = text.substr(ende);
    BlankUeberspringen(rest);
    if (rest == "I") return Nur(Zeilenart::beschaeftigt);
    if (rest == "+") return Nur(Zeilenart::ueberlast);
    if (rest == "-") return Nur(Zeilenart::unterlast);
    if (rest == "A") return Nur(Zeilenart::ignorieren);
    if (rest == "E") return Nur(Zeilenart::unruhig);

    bool ruhig = true;
    if (rest.size() > 1 && Leer(rest[1]) && (rest[0] == 'S' || rest[0] == 'D' || rest[0] == '?')) {
      ruhig = rest[0] == 'S';
      rest.remove_prefix(1);
      BlankUeberspringen(rest);
    }
    const Waagenanzeige wert = WertMitEinheit(rest, '.', '.');
    return wert.art == Zeilenart::wert && !ruhig ? Nur(Zeilenart::unruhig) : wert;
  }
};

}  // namespace

std::unique_ptr<Waagenprotokoll> BefehlssatzProtokoll() { return std::make_unique<Befehlssatz>(); }
