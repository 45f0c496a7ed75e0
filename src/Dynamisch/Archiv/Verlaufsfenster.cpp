#include "Dynamisch/Archiv/Verlaufsfenster.h"

#include <algorithm>
#include <set>

#include "archiv/Archivdatum.h"
#include "Dynamisch/Archiv/Verlaufsdiagramme.h"

namespace {

const TFont kTitel{"Arial", -16, fsBold, clWindowText};
const TFont kSchrift{"Arial", -13, 0, clGray};

constexpr int kBreite = 1060;
constexpr int kZeilenhoehe = 320;

std::string Zeitraum(const std::vector<Verlaufspunkt>& punkte) {
  std::set<std::int64_t> reihen;
  for (const Verlaufspunkt& p : punkte) reihen.insert(p.id);
  const std::size_t n = reihen.size();
  if (n == 0) return "Im Archiv ist keine Messreihe dieser Seriennummer.";
  const std::string anzahl =
      std::to_string(n) + (n == 1 ? " archivierter Datensatz" : " archivierte Datensätze");
  const std::string von = TagAnzeige(punkte.front().geaendert), bis = TagAnzeige(punkte.back().geaendert);
  std::string text = anzahl + (von == bis ? " vom " + von : " von " + von + " bis " + bis);
  if (const std::string& k = punkte.back().klasse; !k.empty())
    text += "; zuletzt Genauigkeitsklasse " + k +
            (punkte.back().eichwert.empty() ? "" : ", e = " + punkte.back().eichwert);
  return text + ". Rot markiert: außerhalb der Grenze.";
}

}  // namespace

TForm_Verlauf::TForm_Verlauf(const std::string& seriennummer, const std::string& pruefling,
                             const std::vector<Verlaufspunkt>& punkte)
    : TForm("Form_Verlauf") {
  SetCaption("Verlauf – Seriennummer " + seriennummer);
  SetBorderIcons(biSystemMenu | biMinimize | biMaximize);

  Label_Instrument = Create<TLabel>(this, "Label_Instrument");
  Label_Instrument->SetFont(kTitel);
  Label_Instrument->SetBounds(16, 12, 0, 0);
  Label_Instrument->SetCaption((pruefling.empty() ? "" : pruefling + ", ") + "Seriennummer " + seriennummer);
  Label_Zeitraum = Create<TLabel>(this, "Label_Zeitraum");
  Label_Zeitraum->SetFont(kSchrift);
  Label_Zeitraum->SetBounds(16, 38, 0, 0);
  Label_Zeitraum->SetCaption(Zeitraum(punkte));

  std::vector<TDiagramm> diagramme = Verlaufsdiagramme(punkte);
  const int zeilen = std::max(1, static_cast<int>((diagramme.size() + 1) / 2));
  Bild_Verlauf = Create<TVerlaufsbild>(this, "Bild_Verlauf");
  Bild_Verlauf->SetBounds(8, 62, kBreite - 16, zeilen * kZeilenhoehe);
  Bild_Verlauf->SetZeitachse("Datum der letzten Änderung");
  Bild_Verlauf->SetDiagramme(std::move(diagramme), 2);
  // Up to two loads are seen whole; more scroll.
  const int hoehe = 62 + std::min(zeilen, 2) * kZeilenhoehe + 8;
  SetBounds(0, 0, kBreite, hoehe);  // the frame is known from here on
  SetClientSize(kBreite, hoehe);
}
