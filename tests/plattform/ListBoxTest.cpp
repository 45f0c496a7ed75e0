// The list: lines in the order added, deletion by index, a capacity, OnClick only for the user.

#include "Testfenster.h"

class ListBoxTest : public Testfenster {
 protected:
  void SetUp() override {
    liste->SetBounds(200, 10, 200, 200);
    liste->SetTabOrder(3);
    liste->OnClick = [this](TObject*) { protokoll.push_back("Klick " + std::to_string(liste->ItemIndex())); };
    Testfenster::SetUp();
  }
  void Fuelle() {
    for (const char* zeile : {"      1000 g", "      1001 g", "       999 g"}) liste->Add(zeile);
  }
  TListBox* liste = form.Create<TListBox>(&form, "Liste");
};

TEST_F(ListBoxTest, ZeilenInDerReihenfolgeDesAnfuegens) {
  Fuelle();
  EXPECT_EQ(liste->Count(), 3);
  EXPECT_EQ(liste->Item(2), "       999 g");
  EXPECT_EQ(liste->Items(), (std::vector<std::string>{"      1000 g", "      1001 g", "       999 g"}));
  EXPECT_THROW(liste->Item(3), std::out_of_range);
  EXPECT_EQ(liste->ItemIndex(), -1);
  EXPECT_TRUE(protokoll.empty());  // program changes click nothing
}

TEST_F(ListBoxTest, LoeschenMitIndexAusserhalbLoeschtNichtsUndMeldetNichts) {
  Fuelle();
  liste->Delete(-1);
  liste->Delete(3);
  EXPECT_EQ(liste->Count(), 3);
  liste->Delete(0);
  EXPECT_EQ(liste->Items(), (std::vector<std::string>{"      1001 g", "       999 g"}));
  liste->Clear();
  EXPECT_EQ(liste->Count(), 0);
  EXPECT_TRUE(protokoll.empty());
}

TEST_F(ListBoxTest, VolleListeWirftMitDemTextFuerDenBenutzer) {
  liste->SetCapacity(2);
  liste->Add("a");
  liste->Add("b");
  try {
    liste->Add("c");
    FAIL() << "no error";
  } catch (const EListBoxVoll& fehler) {
    EXPECT_STREQ(fehler.what(), "Zeile kann nicht eingefügt werden");
  }
  EXPECT_EQ(liste->Count(), 2);
  EXPECT_EQ(TListBox::kStandardKapazitaet, 10'000'000u);
}

TEST_F(ListBoxTest, MausUndTastaturWaehlenUndLoesenOnClickAus) {
  Fuelle();
  KlickeZeile(*liste, 1);
  EXPECT_EQ(liste->ItemIndex(), 1);
  Taste(*liste, Qt::Key_Down);
  EXPECT_EQ(liste->ItemIndex(), 2);
  KlickeZeile(*liste, 2);  // the selected line again: no change of the selection
  KlickeZeile(*liste, 2, Qt::ControlModifier);
  EXPECT_EQ(liste->ItemIndex(), 2);  // Ctrl+click keeps the one selected line
  EXPECT_EQ(protokoll, (std::vector<std::string>{"Klick 1", "Klick 2"}));
}

TEST_F(ListBoxTest, LoeschenDerGewaehltenZeileHebtDieAuswahlAuf) {
  Fuelle();
  KlickeZeile(*liste, 1);
  liste->Delete(liste->ItemIndex());
  EXPECT_EQ(liste->ItemIndex(), -1);
  KlickeZeile(*liste, 0);
  liste->Delete(1);  // another line: the selection stays where it is
  EXPECT_EQ(liste->ItemIndex(), 0);
  liste->Add("neu");
  EXPECT_EQ(liste->ItemIndex(), 0);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"Klick 1", "Klick 0"}));
}

// With the focus the list's cursor rests on a line without selecting it; deleting that line, as undo
// does, selects no other.
TEST_F(ListBoxTest, LoeschenDerZeileUnterDemCursorWaehltKeineAndere) {
  Fuelle();
  for (const int zeile : {0, 1}) {
    liste->SetFocus();
    ASSERT_EQ(liste->ItemIndex(), -1);
    liste->Delete(zeile);
    EXPECT_EQ(liste->ItemIndex(), -1) << zeile;
  }
  EXPECT_TRUE(protokoll.empty());
}

// Every change of the lines is reported after it was made, by whatever means, for a watcher that keeps
// a copy of them.
TEST_F(ListBoxTest, AenderungenDerZeilenWerdenGemeldet) {
  liste->OnItemsChange = [this](const TListBox::Change& c) {
    std::string eintrag = std::to_string(c.kind) + "@" + std::to_string(c.index);
    if (c.lines)
      for (std::string_view zeile : *c.lines) (eintrag += " ") += zeile;
    protokoll.push_back(eintrag + " (" + std::to_string(liste->Count()) + ")");
  };
  liste->Add("a");
  liste->AddStrings(std::vector<std::string>{"b", "c"});
  liste->AddStrings(std::vector<std::string>{});
  liste->Insert(1, "x");
  liste->Delete(0);
  liste->Delete(7);  // nothing deleted, nothing reported
  liste->Clear();
  EXPECT_EQ(protokoll,
            (std::vector<std::string>{"0@0 a (1)", "0@1 b c (3)", "1@1 x (4)", "2@0 (3)", "3@0 (0)"}));
}

// Lines handed over whole (a series opened from a file) are reported like copied ones; below other
// lines only the new ones are reported; lines refused for the capacity stay with the caller.
TEST_F(ListBoxTest, UebergebeneZeilenWerdenGemeldet) {
  liste->OnItemsChange = [this](const TListBox::Change& c) {
    std::string eintrag = std::to_string(c.kind) + "@" + std::to_string(c.index);
    for (std::string_view zeile : *c.lines) (eintrag += " ") += zeile;
    protokoll.push_back(eintrag + " (" + std::to_string(liste->Count()) + ")");
  };
  liste->SetCapacity(3);
  Zeilenpuffer zuViele{"a", "b", "c", "d"};
  EXPECT_THROW(liste->AddStrings(std::move(zuViele)), EListBoxVoll);
  EXPECT_EQ(zuViele, (std::vector<std::string>{"a", "b", "c", "d"}));
  Zeilenpuffer zeilen{"a", "b"};
  liste->AddStrings(std::move(zeilen));
  EXPECT_TRUE(zeilen.empty());  // NOLINT: taken over, and left empty as the list says
  Zeilenpuffer weitere{"c"};
  liste->AddStrings(std::move(weitere));
  EXPECT_EQ(liste->Items(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(liste->Item(1), "b");
  EXPECT_EQ(protokoll, (std::vector<std::string>{"0@0 a b (2)", "0@2 c (3)"}));
}
