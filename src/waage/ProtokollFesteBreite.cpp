// The print format of 16 characters (sign, value, unit) and of 22 (an identification code of six
// characters before them), with special codes and error codes, as lab and industrial balances print
// it and send it when the print key is pressed.
//
// From the makers' manuals:
// - Sartorius Combics indicators, operating instructions, "Data Output Format" (easymanua.ls,
//   pages 107 to 109; manualslib.com, Combics 1, page 98): the 16-character line "+ AAAAAAAA EEE",
//   special codes "H" overload, "HH" overload in checkweighing, "L" underload, "LL", "C"
//   calibration/adjustment, "--" final readout; "Err ##" and "Err ###"; the 22-character line with
//   the ID code in positions 1 to 6, example "G#    +   1255.7 g", "Stat     Err ###"; a comma may be
//   set instead of the decimal point; the list of ID codes (G# gross, N net, T tare memory, n
//   transaction counter, *G and *N sums, Nom., Setp, Min, Max, Stat, …).
// - Sartorius ME215S manual, "Output Format" (easymanua.ls, page 135): ID codes N1 net, T1, Total,
//   Avg., s, srel, Diff, Time, ID, L ID, …
// - Sartorius Entris II, "22-Character Data Output Format; Non-Verified Digits Identification"
//   (easymanua.ls, page 3): "N     +  123.5[6] g" with the non-verified digit in brackets,
//   "Stat" with "High", "Low", "Cal.Ext.", "ERR ###", "APP.ER", "DIS.ER", "PRT.ER".
// - Sartorius GC803S manual (easymanua.ls, page 57) and LE2202S manual (page 51): "+  123.5[6] g",
//   and the 16-character special codes and "Err ###".
//
// A line of a print-out that holds no weighing (a counter, a total, a statistic, a set-point) is
// passed over, so that of a print-key block only its weighing counts.

#include "waage/Protokollfamilien.h"
#include "waage/Zeilenteile.h"

namespace {

constexpr std::array<std::string_view, 3> kWaegungen{"G#", "N", "N1"};
constexpr std::array<std::string_view, 5> kTara{"T", "T1", "T2", "PT2", "Cont.T"};
constexpr std::array<std::string_view, 36> kNebenzeilen{
    "n",   "*G",    "*N",    "Total",  "Avg.",   "s",      "srel", "Diff", "Nom.", "Nom",  "Targ.", "Setp",
    "Min", "Max",   "Lim",   "W.Diff", "Diff.W", "nRef",   "pRef", "wRef", "Qnt",  "Prc",  "D",     "mDef",
    "Mul", "x-Net", "x-Res", "Res",    "Tot.cp", "S-Comp", "Time", "ID",   "L ID", "W ID", "S ID",  "NUM"};
// Codes numbered by the instrument: Class1, Lim2, Comp003, Cmp003, W50%.
constexpr std::array<std::string_view, 5> kNebenzeilenAnfang{"Class", "Lim", "Comp", "Cmp", "Ser.no"};

bool Nebenzeile(std::string_view kennung) {
  if (In(kNebenzeilen, kennung)) return true;
  for (const std::string_view anfang : kNebenzeilenAnfang)
    if (kennung.starts_with(anfang)) return true;
  return kennung.size() > 2 && kennung.front() == 'W' && kennung.back() == '%';
}

// "Err 123", "ERR 12": the code as the instrument writes it, with one blank.
std::optional<Waagenanzeige> Fehlercode(std::string_view text) {
  if (!text.starts_with("Err") && !text.starts_with("ERR")) return std::nullopt;
  std::string_view nummer = Getrimmt(text.substr(3));
  if (nummer.empty() || !std::all_of(nummer.begin(), nummer.end(), Ziffer)) return Nur(Zeilenart::unlesbar);
  return Fehler(std::string(text.substr(0, 3)) + " " + std::string(nummer));
}

std::optional<Zeilenart> Sondercode(std::string_view code) {
  if (code == "H" || code == "HH" || code == "High") return Zeilenart::ueberlast;
  if (code == "L" || code == "LL" || code == "Low") return Zeilenart::unterlast;
  if (code == "C" || code == "Cal.Ext.") return Zeilenart::beschaeftigt;
  if (code == "--") return Zeilenart::ohneWert;
  return std::nullopt;
}

Waagenanzeige Statuszeile(std::string_view rest) {
  rest = Getrimmt(rest);
  if (const auto art = Sondercode(rest)) return Nur(*art);
  if (const auto fehler = Fehlercode(rest)) return *fehler;
  if (rest == "APP.ER" || rest == "DIS.ER" || rest == "PRT.ER") return Fehler(std::string(rest));
  return Nur(Zeilenart::ohneWert);  // status codes without a weighing
}

// The value and unit of the 16 characters after the ID code. A non-verified digit in brackets is
// one of the value's digits: "123.5[6]" is 123.56.
Waagenanzeige Wertteil(std::string_view teil) {
  std::string text(Getrimmt(teil));
  if (text.empty()) return Nur(Zeilenart::leer);
  if (const auto art = Sondercode(text)) return Nur(*art);
  if (const std::size_t auf = text.find('['); auf != std::string::npos) {
    const std::size_t zu = text.find(']', auf);
    if (zu == std::string::npos || zu < auf + 2 || !Ziffer(text[auf + 1]) ||
        text.find_first_not_of(' ', auf + 2) != zu)
      return Nur(Zeilenart::unlesbar);
    text = text.substr(0, auf) + text[auf + 1] + " " + text.substr(zu + 1);
  }
  return WertMitEinheit(text);
}

class FesteBreite : public Waagenprotokoll {
 public:
  Waagenanzeige Lesen(std::string_view zeile) const override {
    std::string_view text = OhneRand(zeile);
    if (MitSteuerzeichen(text)) return Nur(Zeilenart::unlesbar);
    if (Getrimmt(text).empty()) return Nur(Zeilenart::leer);
    if (const auto fehler = Fehlercode(Getrimmt(text))) return *fehler;
    if (text.starts_with("Stat")) return Statuszeile(text.substr(4));
    // The 22-character form: the ID code fills positions 1 to 6; the 16-character line starts with
    // its sign or a blank.
    const char erstes = text.front();
    if (erstes == '+' || erstes == '-' || Leer(erstes) || Ziffer(erstes)) return Wertteil(text);
    const std::string_view kennung = Getrimmt(Anfang(text, 6));
    const std::string_view wert = text.substr(std::min<std::size_t>(6, text.size()));
    if (In(kWaegungen, kennung)) return Wertteil(wert);
    if (In(kTara, kennung)) return Nur(Zeilenart::tara);
    if (Nebenzeile(kennung)) return Nur(Zeilenart::ignorieren);
    return Nur(Zeilenart::unlesbar);
  }
};

}  // namespace

std::unique_ptr<Waagenprotokoll> FesteBreiteProtokoll() { return std::make_unique<FesteBreite>(); }
