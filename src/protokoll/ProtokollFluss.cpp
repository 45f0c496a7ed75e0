#include "protokoll/ProtokollFluss.h"

Flussplan FlussPlanen(const std::vector<Stueck>& stuecke, double oben, double unten) {
  Flussplan plan;
  Stelle hier{0, oben};
  const auto neueSeite = [&] { hier = {hier.seite + 1, oben}; };
  const auto kopfHoehe = [&](std::size_t i) { return stuecke[i].kopf ? stuecke[*stuecke[i].kopf].hoehe : 0; };
  for (std::size_t i = 0; i < stuecke.size(); ++i) {
    const bool amSeitenanfang = hier.y <= oben;
    const double abstand = amSeitenanfang ? 0 : stuecke[i].abstand;
    if (i == 0 || !stuecke[i - 1].mitNaechstem) {
      double kette = stuecke[i].hoehe;
      for (std::size_t j = i; j + 1 < stuecke.size() && stuecke[j].mitNaechstem; ++j)
        kette += stuecke[j + 1].abstand + stuecke[j + 1].hoehe;
      if (!amSeitenanfang && hier.y + abstand + kette > unten && kopfHoehe(i) + kette <= unten - oben)
        neueSeite();
    }
    if (hier.y > oben && hier.y + abstand + stuecke[i].hoehe > unten) neueSeite();
    if (hier.y <= oben) {
      // A row that begins a page has its column head above it again.
      if (stuecke[i].kopf && *stuecke[i].kopf < i) {
        plan.wiederholungen.push_back({*stuecke[i].kopf, hier});
        hier.y += kopfHoehe(i);
      }
    } else {
      hier.y += abstand;
    }
    plan.stellen.push_back(hier);
    hier.y += stuecke[i].hoehe;
  }
  plan.ende = hier;
  return plan;
}

void SeiteZeichnen(QPainter& p, const std::vector<Stueck>& stuecke, const Flussplan& plan, int seite) {
  for (const Wiederholung& w : plan.wiederholungen)
    if (w.stelle.seite == seite) stuecke[w.kopf].zeichnen(p, w.stelle.y);
  for (std::size_t k = 0; k < stuecke.size(); ++k)
    if (plan.stellen[k].seite == seite) stuecke[k].zeichnen(p, plan.stellen[k].y);
}
