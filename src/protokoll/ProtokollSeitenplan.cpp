/*
 * Plans the pages in one pass: each turn of the loop lays out one page and either ends the plan
 * there, because the remaining rows and the signature both fit, or takes some rows and leaves the
 * rest to the next turn. A single column is tried before two balanced ones. BloeckeSetzen turns
 * the chosen range of rows into one or two blocks.
 */
#include "protokoll/ProtokollSeitenplan.h"

#include <algorithm>
#include <cmath>

namespace {

void BloeckeSetzen(Seitenplan& seite, int erste, int anzahl, int spalten, int proBlock) {
  if (anzahl <= 0) return;
  // Two columns are balanced, so a short last page does not leave one column nearly empty.
  const int links = spalten == 2 ? std::min(proBlock, (anzahl + 1) / 2) : anzahl;
  seite.bloecke.push_back({erste, links, 0});
  if (anzahl > links) seite.bloecke.push_back({erste + links, anzahl - links, 1});
}

}  // namespace

std::vector<Seitenplan> SeitenPlanen(int zeilen, const Tabellenmass& m) {
  std::vector<Seitenplan> seiten;
  int naechste = 0;
  for (bool erste = true;; erste = false) {
    Seitenplan seite;
    seite.ersteSeite = erste;
    seite.tabelleOben = erste ? m.ersteOben : m.folgeOben;
    const int rest = zeilen - naechste;
    const double frei = m.seitenHoehe - seite.tabelleOben;
    int proBlock = std::max(0, static_cast<int>(std::floor((frei - m.kopfHoehe) / m.zeilenHoehe)));
    if (erste && proBlock < kMindestZeilenErsteSeite && rest > proBlock) proBlock = 0;
    if (!erste) proBlock = std::max(proBlock, 1);  // a continuation page always makes progress

    auto hoehe = [&](int z) { return z == 0 ? 0.0 : m.kopfHoehe + z * m.zeilenHoehe; };
    auto mitUnterschrift = [&](int z) { return z <= proBlock && hoehe(z) + m.unterschriftHoehe <= frei; };

    // A later page with no rows left ends the plan whatever the signature needs; the steps below
    // would take a row that does not exist.
    if (mitUnterschrift(rest) || (rest == 0 && !erste)) {
      BloeckeSetzen(seite, naechste, rest, 1, proBlock);
      seite.unterschriftOben = seite.tabelleOben + hoehe(rest);
      seiten.push_back(seite);
      return seiten;
    }
    const int links = (rest + 1) / 2;
    if (m.spalten == 2 && mitUnterschrift(links)) {
      BloeckeSetzen(seite, naechste, rest, 2, proBlock);
      seite.unterschriftOben = seite.tabelleOben + hoehe(links);
      seiten.push_back(seite);
      return seiten;
    }
    int nimm = std::min(rest, m.spalten * proBlock);
    // All rows fit but the signature does not, so some are held back: with 20 rows left and room
    // for 20, 15 stay here and 5 go on. A continuation page keeps at least one.
    if (nimm == rest) nimm = std::max(erste ? 0 : 1, rest - kZeilenZurUnterschrift);
    BloeckeSetzen(seite, naechste, nimm, m.spalten, proBlock);
    seiten.push_back(seite);
    naechste += nimm;
  }
}
