#pragma once
// The window's control groups, each shown and hidden as a whole, and the colours of its number fields,
// read off the real controls.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

#include "Dynamisch/Hauptfenster/TForm_Haupt.h"

struct Gruppenzustand {
  bool last, statAnzeige, messreihe, uebern, ergebnisse, standardAbw, wertLoe;
  bool operator==(const Gruppenzustand&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Gruppenzustand& g) {
  return os << "Last " << g.last << ", statAnzeige " << g.statAnzeige << ", Messreihe " << g.messreihe
            << ", uebern " << g.uebern << ", Ergebnisse " << g.ergebnisse << ", StandardAbw "
            << g.standardAbw << ", WertLoe " << g.wertLoe;
}

// The visibility of a group; members that disagree fail the test.
inline bool Gruppe(std::initializer_list<TControl*> mitglieder) {
  const bool sichtbar = (*mitglieder.begin())->Visible();
  for (TControl* c : mitglieder) EXPECT_EQ(c->Visible(), sichtbar) << c->Name();
  return sichtbar;
}

// The labels of s stand on the result panel and are visible themselves at start, hidden with the
// panel; from the first evaluation on they follow the protocol button.
inline bool StandardAbw(TForm_Haupt& f) {
  if (!f.Panel_Ergebnisse->Visible()) return f.Button_Protokoll->Visible();
  return Gruppe({f.Label_StandardAbw, f.Label_StandardAbwZ, f.Label_StandardAbwProz, f.Button_Protokoll});
}

inline Gruppenzustand Gruppen(TForm_Haupt& f) {
  EXPECT_TRUE(Gruppe({f.Panel_Titel, f.Image_Logo, f.Label_Einheit, f.ComboBox_Einheit, f.Label_NkStellen,
                      f.Edit_NkStellen, f.UpDown_NkStellen, f.Label_maxLast, f.Edit_maxLast,
                      f.Label_maxLastEinh}));
  return {Gruppe({f.Label_Last, f.Edit_Last, f.Label_LastEinh}),
          Gruppe({f.Label_statAnzeige, f.Edit_statAnzeige, f.Label_statAnzEinh}),
          Gruppe({f.Label_Messreihe, f.Edit_Kopfzeile, f.ListBox_Messr, f.Label_nMessw, f.Edit_Messw,
                  f.Label_MesswEing}),
          f.Button_uebern->Visible(),
          Gruppe({f.Panel_Ergebnisse, f.Button_alleMesswLoe}),
          StandardAbw(f),
          f.Button_WertLoe->Visible()};
}
