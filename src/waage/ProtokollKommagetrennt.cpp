// Continuous and print formats that start with a header of the state, a comma and, in some, a field of
// the mode (gross, net, tare) or of a comparison, then the signed value and the unit; with a decimal
// comma the separators are semicolons.
//
// From the makers' manuals:
// - A&D GX-A/GF-A Series Communication Manual, "7-2. Weighing data format" (easymanua.ls, page 16):
//   "ST,+00123.45  g"; headers ST stable, US unstable, QT counting mode, OL overloaded; the dump print
//   format "WT   +123.45  g".
// - A&D GC series instruction manual, "16.2 Communication Mode" (manualshive.com, page 51):
//   "ST,+0001.234 kg", "QT,+00001234 PC", the comparison header "ST,OK,+0001.234 kg" (LO, OK, HI, --).
// - A&D EK-L series instruction manual, "9-2. Data format" (page 28): "OL,+999999.9 g" out of range,
//   "OL,-99999999PC".
// - A&D AD-4329A weighing indicator, "11.1.1. Data Format" (page 43): header 2 GS or G gross, NT or N
//   net, TR or T tare, PT preset tare; the polarity first.
// - A&D FX-700CT and AD-4212D manuals, "CSV format" (page 31; manualshive.com, page 27):
//   "ST,+0001.278, ct", "OL,+9999999E+19, ct"; with a comma for the decimal point the separators are
//   semicolons.

#include "waage/Protokollfamilien.h"
#include "waage/Zeilenteile.h"

namespace {

// Gross, net, or a comparison result ("--": none) beside the weighing.
constexpr std::array<std::string_view, 8> kBruttoNetto{"GS", "G", "NT", "N", "LO", "OK", "HI", "--"};
constexpr std::array<std::string_view, 3> kTara{"TR", "T", "PT"};

class Kommagetrennt : public Waagenprotokoll {
 public:
  Waagenanzeige Lesen(std::string_view zeile) const override {
    std::string_view text = OhneRand(zeile);
    if (MitSteuerzeichen(text)) return Nur(Zeilenart::unlesbar);
    if (Getrimmt(text).empty()) return Nur(Zeilenart::leer);
    if (text.size() < 3) return Nur(Zeilenart::unlesbar);
    const std::string_view kopf = text.substr(0, 2);
    const char trenner = text[2] == ';' ? ';' : ',';
    const char dezimal = trenner == ';' ? ',' : '.';
    std::string_view rest = text.substr(2);
    // After the header its separator, or blanks in the dump print format.
    if (rest.front() == trenner)
      rest.remove_prefix(1);
    else if (!Leer(rest.front()))
      return Nur(Zeilenart::unlesbar);

    std::string_view modus;
    if (const std::size_t ende = rest.find(trenner); ende != std::string_view::npos && ende <= 2) {
      modus = Getrimmt(rest.substr(0, ende));
      rest.remove_prefix(ende + 1);
    }
    if (!modus.empty() && !In(kBruttoNetto, modus) && !In(kTara, modus)) return Nur(Zeilenart::unlesbar);

    if (kopf == "OL")
      return Nur(Getrimmt(rest).starts_with('-') ? Zeilenart::unterlast : Zeilenart::ueberlast);
    if (kopf == "US") return Nur(Zeilenart::unruhig);
    if (kopf == "QT") return Nur(Zeilenart::ohneWert);  // a count of pieces, not a mass
    if (kopf != "ST" && kopf != "WT") return Nur(Zeilenart::unlesbar);

    BlankUeberspringen(rest);
    const std::optional<std::string> zahl = ZahlLesen(rest, dezimal, dezimal);
    if (!zahl) return Nur(Zeilenart::unlesbar);
    if (!rest.empty() && rest.front() == trenner) rest.remove_prefix(1);  // the unit in a field of its own
    if (!rest.empty() && !Leer(rest.front()) && !Einheitszeichen(rest.front()))
      return Nur(Zeilenart::unlesbar);
    BlankUeberspringen(rest);
    std::string einheit = EinheitLesen(rest);
    if (!Getrimmt(rest).empty()) return Nur(Zeilenart::unlesbar);
    if (In(kTara, modus)) return Nur(Zeilenart::tara);
    return Wert(*zahl, std::move(einheit));
  }
};

}  // namespace

std::unique_ptr<Waagenprotokoll> KommagetrenntProtokoll() { return std::make_unique<Kommagetrennt>(); }
