// The up-down control beside its edit: limits, arrows, arrow keys, position from the text.

#include "Testfenster.h"

// `bisher` is the position before, which is kept when the text is not a whole number.
struct PositionFall {
  const char* text;
  int bisher;
  int position;
};

class PositionAusText : public ::testing::TestWithParam<PositionFall> {};

TEST_P(PositionAusText, GanzeZahlBegrenztSonstDieBisherige) {
  const PositionFall& f = GetParam();
  // The limits are 0 and 9. A whole number outside them is clamped: "10" gives 9, "-1" gives 0,
  // and even twenty digits, too many for a 64-bit integer, give 9 and not the previous position.
  // Blanks around the number are allowed, blanks inside it are not.
  EXPECT_EQ(UpDownPositionAusText(f.text, 0, 9, f.bisher), f.position) << '"' << f.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texte, PositionAusText,
                         ::testing::Values(PositionFall{"0", 5, 0}, PositionFall{"7", 0, 7},
                                           PositionFall{" 3 ", 0, 3}, PositionFall{"+4", 0, 4},
                                           PositionFall{"10", 2, 9},
                                           PositionFall{"99999999999999999999", 2, 9},
                                           PositionFall{"-1", 5, 0}, PositionFall{"", 4, 4},
                                           PositionFall{"abc", 4, 4}, PositionFall{"2,5", 4, 4},
                                           PositionFall{"1 2", 4, 4}, PositionFall{"-", 4, 4}));

class UpDownTest : public Testfenster {
 protected:
  void SetUp() override {
    a->SetText("0");
    a->SetBounds(10, 10, 80, 24);
    updown->SetBounds(0, 0, 15, 24);
    updown->SetRange(0, 9);
    updown->Associate(a);
    // Attached after the text is set and the control associated, so the log holds only what
    // happens later.
    a->OnChange = [this](TObject*) { protokoll.push_back(a->Text()); };
    Testfenster::SetUp();
  }
  TUpDown* updown = form.Create<TUpDown>(&form, "UpDown");
};

TEST_F(UpDownTest, StehtRechtsAmEditInDessenHoehe) {
  // Associate overrides the position 0, 0 given in SetUp: the left edge is the edit's 10 plus its
  // width of 80, while the control's own width of 15 stays.
  EXPECT_EQ(updown->Left(), 90);
  EXPECT_EQ(updown->Top(), 10);
  EXPECT_EQ(updown->Width(), 15);
  EXPECT_EQ(updown->Height(), a->Height());
  EXPECT_FALSE(updown->TabStop());
}

TEST_F(UpDownTest, PfeileSchreibenDiePositionUndHaltenBei0) {
  // At the lower limit the arrow changes nothing, so the edit's OnChange must not run either.
  KlickePfeil(*updown, -1);
  EXPECT_EQ(updown->Position(), 0);
  EXPECT_TRUE(protokoll.empty());
  KlickePfeil(*updown, 1);
  KlickePfeil(*updown, 1);
  EXPECT_EQ(updown->Position(), 2);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"1", "2"}));
}

TEST_F(UpDownTest, PfeilHochHaeltBei9) {
  a->SetText("9");
  // Drops whatever setting the text has logged, so that only the arrow's effect is checked.
  protokoll.clear();
  KlickePfeil(*updown, 1);
  EXPECT_EQ(a->Text(), "9");
  EXPECT_TRUE(protokoll.empty());
}

TEST_F(UpDownTest, PfeiltastenImEditBewegenDiePosition) {
  // The keys go to the edit, which keeps the focus; the associated control turns them into steps.
  Taste(*a, Qt::Key_Up);
  Taste(*a, Qt::Key_Up);
  Taste(*a, Qt::Key_Down);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"1", "2", "1"}));
}

TEST_F(UpDownTest, PfeilNachUngueltigemTextGehtVonDerLetztenPositionAus) {
  a->SetText("4");
  EXPECT_EQ(updown->Position(), 4);
  // "x" is no number, so the position stays 4 and the next step up writes 5. "12" is clamped to 9,
  // so the step down writes 8.
  Ueberschreibe(*a, "x");
  EXPECT_EQ(updown->Position(), 4);
  KlickePfeil(*updown, 1);
  EXPECT_EQ(a->Text(), "5");
  a->SetText("12");
  KlickePfeil(*updown, -1);
  EXPECT_EQ(a->Text(), "8");
}
