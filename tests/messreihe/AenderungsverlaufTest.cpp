// The undo history hands back the changes in reverse order, and makes them again in their order.

#include <gtest/gtest.h>

#include "messreihe/Aenderungsverlauf.h"

namespace {

using Art = Reihenaenderung::Art;

// Records small changes in a history and checks which one each undo or redo hands back. The kind
// of change and its lines identify the entry, and the two Kann queries are checked where a
// direction has run out or is open again. Undo and redo move through the same entries, so each
// test depends on the order of its calls.
Reihenaenderung Angehaengt(const char* zeile) { return {Art::angehaengt, 0, {zeile}}; }

TEST(Aenderungsverlauf, AnfangsGibtEsNichtsZuTun) {
  const Aenderungsverlauf verlauf;
  EXPECT_FALSE(verlauf.KannRueckgaengig());
  EXPECT_FALSE(verlauf.KannWiederholen());
}

TEST(Aenderungsverlauf, RueckgaengigInUmgekehrterWiederholenInUrspruenglicherFolge) {
  Aenderungsverlauf verlauf;
  verlauf.Aufnehmen(Angehaengt("a"));
  verlauf.Aufnehmen({Art::geloescht, 0, {"a"}});
  verlauf.Aufnehmen({Art::geleert, 0, {"b", "c"}});

  EXPECT_EQ(verlauf.Rueckgaengig().art, Art::geleert);
  const Reihenaenderung& geloescht = verlauf.Rueckgaengig();
  EXPECT_EQ(geloescht.art, Art::geloescht);
  EXPECT_EQ(geloescht.zeilen, std::vector<std::string>{"a"});
  EXPECT_EQ(verlauf.Rueckgaengig().art, Art::angehaengt);
  EXPECT_FALSE(verlauf.KannRueckgaengig());

  EXPECT_EQ(verlauf.Wiederholen().art, Art::angehaengt);
  EXPECT_EQ(verlauf.Wiederholen().art, Art::geloescht);
  const Reihenaenderung& geleert = verlauf.Wiederholen();
  EXPECT_EQ(geleert.zeilen, (std::vector<std::string>{"b", "c"}));
  EXPECT_FALSE(verlauf.KannWiederholen());
  EXPECT_TRUE(verlauf.KannRueckgaengig());
}

// After a, b and one undo, b could still be made again; recording c discards it. The two undos
// then give c and a, which shows that b has left the history altogether.
TEST(Aenderungsverlauf, NeueAenderungVerwirftWasWiederholtWerdenKonnte) {
  Aenderungsverlauf verlauf;
  verlauf.Aufnehmen(Angehaengt("a"));
  verlauf.Aufnehmen(Angehaengt("b"));
  verlauf.Rueckgaengig();
  ASSERT_TRUE(verlauf.KannWiederholen());
  verlauf.Aufnehmen(Angehaengt("c"));
  EXPECT_FALSE(verlauf.KannWiederholen());
  EXPECT_EQ(verlauf.Rueckgaengig().zeilen, std::vector<std::string>{"c"});
  EXPECT_EQ(verlauf.Rueckgaengig().zeilen, std::vector<std::string>{"a"});
}

}  // namespace
