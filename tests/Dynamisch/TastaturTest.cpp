// Entering a series with the keyboard alone: Return takes over, the field is ready for the next
// value, the keypad's decimal key types a point, the new line stays in sight, Delete in the list.

#include <QAbstractItemView>

#include "FensterTest.h"
#include "Gruppen.h"
#include "Punkte.h"

namespace {

class Tastatur : public FensterTest {
 protected:
  // With the keyboard alone from the start: Tab to the maximum capacity, type it, Tab on to the
  // measured value (static indication, load and list come between).
  void ZumMesswertMitTab(std::string_view hoechstlast) {
    TasteAmFokus(Qt::Key_Tab);
    TasteAmFokus(Qt::Key_Tab);
    ASSERT_EQ(Fokus(), F().Edit_maxLast);
    Tippe(*Fokus(), hoechstlast);
    for (int i = 0; i < 4; ++i) TasteAmFokus(Qt::Key_Tab);
    ASSERT_EQ(Fokus(), F().Edit_Messw);
  }
  void Dezimaltaste(TControl& feld, const char* text) {
    QTest::sendKeyEvent(QTest::Click, feld.Widget(), text[0] == ',' ? Qt::Key_Comma : Qt::Key_Period,
                        QString::fromLatin1(text), Qt::KeypadModifier);
  }
};

TEST_F(Tastatur, DreissigWerteNurMitTippenUndReturn) {
  ZumMesswertMitTab("2000");
  for (int i = 0; i < 30; ++i) {
    const std::string wert = std::to_string(990 + i);
    Tippe(*Fokus(), wert);
    TasteAmFokus(Qt::Key_Return);
    ASSERT_EQ(Fokus(), F().Edit_Messw) << i;
    ASSERT_EQ(F().Edit_Messw->SelText(), F().Edit_Messw->Text()) << i;
  }
  // Each value stands alone in its line: none was appended to the one before.
  EXPECT_EQ(F().ListBox_Messr->Count(), 30);
  EXPECT_EQ(F().ListBox_Messr->Item(0), Blanks("·······990·g············-10·g"));
  EXPECT_EQ(F().ListBox_Messr->Item(1), Blanks("·······991·g·············-9·g"));
  EXPECT_EQ(F().ListBox_Messr->Item(29), Blanks("······1019·g·············19·g"));
  EXPECT_EQ(F().Label_ZahlWaegZ->Caption(), "30");
  EXPECT_EQ(F().Edit_Messw->Text(), Blanks("······1019"));
}

struct Tastenfall {
  const char* name;
  const char* getippt;  // over the selected text of the measured-value field
  Qt::Key taste;
  int zeilen;            // lines in the list afterwards
  const char* messwert;  // the field's text afterwards
};

class ReturnFaelle : public Tastatur, public testing::WithParamInterface<Tastenfall> {};

TEST_P(ReturnFaelle, ReturnWieDerKnopf) {
  const Tastenfall& fall = GetParam();
  ZumMesswertMitTab("2000");
  Tippe(*F().Edit_Messw, fall.getippt);
  QTest::keyClick(F().Edit_Messw->Widget(), fall.taste,
                  fall.taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  EXPECT_EQ(F().ListBox_Messr->Count(), fall.zeilen);
  EXPECT_EQ(F().Edit_Messw->Text(), Blanks(fall.messwert));
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, ReturnFaelle,
    testing::Values(Tastenfall{"Return", "999", Qt::Key_Return, 1, "·······999"},
                    Tastenfall{"EnterAufDemZiffernblock", "1001", Qt::Key_Enter, 1, "······1001"},
                    // The button is hidden for an invalid value: Return does nothing.
                    Tastenfall{"KommaBleibtUngueltig", "1,5", Qt::Key_Return, 0, "1,5"},
                    Tastenfall{"NullIstKeinMesswert", "0", Qt::Key_Return, 0, "0"}),
    [](const testing::TestParamInfo<Tastenfall>& info) { return std::string(info.param.name); });

TEST_F(Tastatur, NachDerUebernahmeErsetztTippenDenAltenWert) {
  ZumMesswertMitTab("2000");
  Tippe(*Fokus(), "100");
  Klicke(*F().Button_uebern);  // by mouse as well
  EXPECT_EQ(Fokus(), F().Edit_Messw);
  Tippe(*Fokus(), "1002");
  EXPECT_EQ(F().Edit_Messw->Text(), "1002");
  TasteAmFokus(Qt::Key_Return);
  EXPECT_EQ(F().ListBox_Messr->Item(1), Blanks("······1002·g··············2·g"));
}

TEST_F(Tastatur, KlickInsFeldSetztDieSchreibmarkeTabMarkiertAlles) {
  ZumMesswertMitTab("2000");
  TasteAmFokus(Qt::Key_Backtab, Qt::ShiftModifier);
  Klicke(*F().Edit_Messw);
  EXPECT_EQ(F().Edit_Messw->SelText(), "");
  TasteAmFokus(Qt::Key_Backtab, Qt::ShiftModifier);
  TasteAmFokus(Qt::Key_Tab);
  EXPECT_EQ(F().Edit_Messw->SelText(), F().Edit_Messw->Text());
}

TEST_F(Tastatur, DezimaltasteDesZiffernblocksTipptEinenPunkt) {
  ZumMesswertMitTab("2000");
  for (TEdit* feld : {F().Edit_maxLast, F().Edit_Last, F().Edit_statAnzeige, F().Edit_Messw}) {
    SCOPED_TRACE(feld->Name());
    Ueberschreibe(*feld, "1");
    Dezimaltaste(*feld, ",");  // a German layout
    Tippe(*feld, "5");
    Dezimaltaste(*feld, ".");
    EXPECT_EQ(feld->Text(), "1.5.");
    Ueberschreibe(*feld, "1,5");  // the comma key of the main block stays a comma
    EXPECT_EQ(feld->Text(), "1,5");
  }
}

TEST_F(Tastatur, NeueZeileBleibtImBlick) {
  ZumMesswertMitTab("2000");
  auto* liste = static_cast<QAbstractItemView*>(F().ListBox_Messr->Widget());
  for (int i = 0; i < 60; ++i) {
    Tippe(*Fokus(), "1000");
    TasteAmFokus(Qt::Key_Return);
    const QRect zeile = ZeilenFeld(*F().ListBox_Messr, i);
    ASSERT_TRUE(liste->viewport()->rect().contains(zeile)) << i;
  }
}

TEST_F(Tastatur, EntfInDerListeLoeschtDieGewaehlteZeile) {
  ZumMesswertMitTab("2000");
  for (const char* wert : {"998", "999", "1001"}) {
    Tippe(*Fokus(), wert);
    TasteAmFokus(Qt::Key_Return);
  }
  Taste(*F().ListBox_Messr, Qt::Key_Delete);  // nothing selected: nothing happens
  EXPECT_EQ(F().ListBox_Messr->Count(), 3);
  KlickeZeile(*F().ListBox_Messr, 1);
  Taste(*F().ListBox_Messr, Qt::Key_Delete);
  EXPECT_EQ(F().ListBox_Messr->Items(), (std::vector<std::string>{Blanks("·······998·g·············-2·g"),
                                                                  Blanks("······1001·g··············1·g")}));
  EXPECT_FALSE(F().Button_WertLoe->Visible());
  EXPECT_EQ(F().Label_ZahlWaegZ->Caption(), "2");
}

}  // namespace
