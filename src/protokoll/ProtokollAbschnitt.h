#pragma once
// The body of a series' protocol laid out on pages: settings and results, the verdict and the chart,
// flowing over as many pages as they need after the pieces that open it, then the whole series as a
// table, continued likewise. Worked out before anything is drawn, so that the pages can be counted.
// The protocol draws one; the test report one per series. Lengths are in device pixels.

#include <QPainter>
#include <memory>
#include <vector>

#include "protokoll/ProtokollDaten.h"
#include "protokoll/ProtokollFluss.h"
#include "protokoll/ProtokollSatz.h"

class Protokollabschnitt {
 public:
  // The content runs from `oben` to `unten` on every page; `davor` opens the first page (the
  // identification, a title). With `mitUnterschrift` the last page closes with lines for date and
  // signature. `s` and `d` must outlive the object.
  Protokollabschnitt(const Satzbau::Satz& s, const ProtokollDaten& d, std::vector<Stueck> davor, double oben,
                     double unten, bool mitUnterschrift);
  ~Protokollabschnitt();

  int seiten() const;
  // The content of page `seite` (0-based within the section), without head or foot.
  void seiteZeichnen(QPainter& p, int seite) const;

 private:
  struct Plan;
  std::unique_ptr<Plan> plan_;
};
