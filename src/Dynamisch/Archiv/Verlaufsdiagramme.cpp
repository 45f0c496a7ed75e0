#include "Dynamisch/Archiv/Verlaufsdiagramme.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "archiv/Archivdatum.h"
#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"

namespace {

constexpr TColor kBlau = FarbeAusRGB(0x1f, 0x4e, 0x9a);
constexpr TColor kOrange = FarbeAusRGB(0xc0, 0x58, 0x00);
constexpr TColor kBandfarbe = FarbeAusRGB(0x2e, 0x8b, 0x57);

// A figure as the tool reports it ("    3.88g", the unit right after it); nothing for an empty or
// unreadable text.
std::optional<double> Zahl(std::string_view text, std::string_view einheit = {}) {
  text = OhneRandblanks(text);
  if (!einheit.empty() && text.size() > einheit.size() &&
      text.substr(text.size() - einheit.size()) == einheit)
    text = OhneRandblanks(text.substr(0, text.size() - einheit.size()));
  if (text.empty()) return std::nullopt;
  try {
    const ZahlAusTextErgebnis z = ZahlAusTextGetrimmt(text);
    if (z.fehlerstelle != 0) return std::nullopt;
    return z.wert;
  } catch (...) {  // a figure too large for a double is no point of the course
    return std::nullopt;
  }
}

std::optional<double> Grenze(const Punktkennzahlen& p, const char* kriterium) {
  for (const Kriteriumsurteil& k : p.kriterien)
    if (k.name == kriterium) return Zahl(k.grenze);
  return std::nullopt;
}

struct Lastverlauf {
  std::string last, einheit;
  double lastwert = 0;
  TKurve abweichung{"Abweichung des Mittelwerts", kBlau, {}};
  TKurve s{"Standardabweichung s", kOrange, {}};
  TBand abwBand{"zulässig: ± Grenze", kBandfarbe, {}};
  TBand sBand{"zulässig: s ≤ Grenze", kBandfarbe, {}};
};

}  // namespace

std::vector<TDiagramm> Verlaufsdiagramme(const std::vector<Verlaufspunkt>& punkte) {
  std::map<std::pair<std::string, std::string>, Lastverlauf> lasten;
  for (const Verlaufspunkt& v : punkte) {
    const auto zeit = SekundenSeit1970(v.geaendert);
    if (!zeit) continue;
    const Punktkennzahlen& p = v.punkt;
    const std::string last(OhneRandblanks(p.last));
    Lastverlauf& l = lasten[{last, p.einheit}];
    l.last = last;
    l.einheit = p.einheit;
    l.lastwert = Zahl(last).value_or(0);
    if (const auto a = Zahl(p.abweichung, p.einheit)) l.abweichung.punkte.push_back({*zeit, *a});
    if (const auto s = Zahl(p.standardabweichung, p.einheit)) l.s.punkte.push_back({*zeit, *s});
    if (const auto g = Grenze(p, kKriteriumAbweichung)) l.abwBand.punkte.push_back({*zeit, -*g, *g});
    if (const auto g = Grenze(p, kKriteriumS)) l.sBand.punkte.push_back({*zeit, 0, *g});
  }
  std::vector<const Lastverlauf*> folge;
  for (const auto& [schluessel, l] : lasten)
    if (!l.abweichung.punkte.empty() || !l.s.punkte.empty()) folge.push_back(&l);
  std::stable_sort(folge.begin(), folge.end(),
                   [](const auto* a, const auto* b) { return a->lastwert < b->lastwert; });

  std::vector<TDiagramm> diagramme;
  for (const Lastverlauf* l : folge) {
    const std::string bei = "Last " + l->last + (l->einheit.empty() ? "" : " " + l->einheit);
    const std::string einheit = l->einheit.empty() ? "" : " in " + l->einheit;
    TDiagramm abw{"Abweichung des Mittelwerts – " + bei, "Abweichung" + einheit, {l->abweichung}, {}};
    if (!l->abwBand.punkte.empty()) abw.baender.push_back(l->abwBand);
    TDiagramm s{"Standardabweichung s – " + bei, "s" + einheit, {l->s}, {}};
    if (!l->sBand.punkte.empty()) s.baender.push_back(l->sBand);
    diagramme.push_back(std::move(abw));
    diagramme.push_back(std::move(s));
  }
  return diagramme;
}
