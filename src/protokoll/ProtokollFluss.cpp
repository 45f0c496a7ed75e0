#include "protokoll/ProtokollFluss.h"

Flussplan FlussPlanen(const std::vector<Stueck>& stuecke, double oben, double unten) {
  Flussplan plan;
  Stelle hier{0, oben};
  const auto neueSeite = [&] { hier = {hier.seite + 1, oben}; };
  for (std::size_t i = 0; i < stuecke.size(); ++i) {
    const bool amSeitenanfang = hier.y <= oben;
    const double abstand = amSeitenanfang ? 0 : stuecke[i].abstand;
    if (i == 0 || !stuecke[i - 1].mitNaechstem) {
      double kette = stuecke[i].hoehe;
      for (std::size_t j = i; j + 1 < stuecke.size() && stuecke[j].mitNaechstem; ++j)
        kette += stuecke[j + 1].abstand + stuecke[j + 1].hoehe;
      if (!amSeitenanfang && hier.y + abstand + kette > unten && kette <= unten - oben) neueSeite();
    }
    if (hier.y > oben && hier.y + abstand + stuecke[i].hoehe > unten) neueSeite();
    hier.y += hier.y <= oben ? 0 : abstand;
    plan.stellen.push_back(hier);
    hier.y += stuecke[i].hoehe;
  }
  plan.ende = hier;
  return plan;
}
