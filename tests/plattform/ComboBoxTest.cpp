// The combo box: any typed text, picks from the list, one change event per change.

#include <QComboBox>

#include "Testfenster.h"

class ComboBoxTest : public Testfenster {
 protected:
  // The text is set before OnChange is assigned, so the log holds nothing from the preparation.
  // The set-up of the base class comes last, when the box is fully configured.
  void SetUp() override {
    combo->SetBounds(200, 10, 60, 24);
    combo->SetItems({"g", "kg", "t"});
    combo->SetText("g");
    combo->SetTabOrder(3);
    combo->OnChange = [this](TObject*) { protokoll.push_back(combo->Text()); };
    Testfenster::SetUp();
  }
  TComboBox* combo = form.Create<TComboBox>(&form, "Combo");
};

// Setting the text does not pick an item, even though "g" is the first in the list: the index
// stays at -1.
TEST_F(ComboBoxTest, StartMitTextOhneGewaehltesItem) {
  EXPECT_EQ(combo->Text(), "g");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Items(), (std::vector<std::string>{"g", "kg", "t"}));
}

TEST_F(ComboBoxTest, GetippterBuchstabeMeldetEinmalOhneErgaenzung) {
  Ueberschreibe(*combo, "k");
  EXPECT_EQ(combo->Text(), "k");  // no inline completion to "kg"
  EXPECT_EQ(protokoll, (std::vector<std::string>{"k"}));
}

TEST_F(ComboBoxTest, ReturnFuegtKeinItemHinzuUndLaesstDenText) {
  Ueberschreibe(*combo, "mg");
  Taste(*combo, Qt::Key_Return);
  EXPECT_EQ(combo->Items(), (std::vector<std::string>{"g", "kg", "t"}));
  EXPECT_EQ(combo->Text(), "mg");
}

// "KG" differs from the item "kg" only in case and must not be replaced by it on leaving. The log
// shows one event for each typed letter and none for the Tab.
TEST_F(ComboBoxTest, VerlassenBeiGrossschreibungLaesstDenText) {
  Ueberschreibe(*combo, "KG");
  TasteAmFokus(Qt::Key_Tab);
  EXPECT_EQ(combo->Text(), "KG");
  EXPECT_EQ(protokoll, (std::vector<std::string>{"K", "KG"}));
}

// Neither Tab nor Return may report a typed item again: two letters and one letter give exactly
// three events.
TEST_F(ComboBoxTest, VerlassenNachGetipptemItemMeldetNichtsMehr) {
  Ueberschreibe(*combo, "kg");
  TasteAmFokus(Qt::Key_Tab);
  Ueberschreibe(*combo, "t");
  Taste(*combo, Qt::Key_Return);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"k", "kg", "t"}));
}

// The handler logs the text it finds when called, so "kg" in the log proves that the text was set
// before the event.
TEST_F(ComboBoxTest, AuswahlAusDerListeMeldetEinmalNachDemSetzenDesTextes) {
  WaehleAus(*combo, 1);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"kg"}));
  EXPECT_EQ(combo->ItemIndex(), 1);
}

TEST_F(ComboBoxTest, AuswahlDesSchonStehendenTextesMeldetAuchEinmal) {
  WaehleAus(*combo, 0);  // the text is "g" already
  EXPECT_EQ(protokoll, (std::vector<std::string>{"g"}));
  WaehleAus(*combo, 0);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"g", "g"}));
}

TEST_F(ComboBoxTest, PfeiltasteWaehltDasNaechsteItem) {
  Taste(*combo, Qt::Key_Down);  // from no item to the first, "g": the text stays, the pick is reported
  Taste(*combo, Qt::Key_Down);
  EXPECT_EQ(combo->Text(), "kg");
  EXPECT_EQ(protokoll, (std::vector<std::string>{"g", "kg"}));
}

// A change made by code is reported like a typed one, but only if the text really differs.
TEST_F(ComboBoxTest, GleicherTextLoestNichtsAusLeererTextIstErlaubt) {
  combo->SetText("g");
  EXPECT_TRUE(protokoll.empty());
  combo->SetText("");
  EXPECT_EQ(protokoll, (std::vector<std::string>{""}));
}

// csDropDownList: only the items, picked; a text that is no item is not taken.
class ListeTest : public Testfenster {
 protected:
  // No text is set here: the test expects the box to show the first item by itself. The handler is
  // assigned after the style, so the log starts with what follows.
  void SetUp() override {
    liste->SetBounds(200, 10, 60, 24);
    liste->SetItems({"g", "kg", "t"});
    liste->SetStyle(csDropDownList);
    liste->OnChange = [this](TObject*) { protokoll.push_back(liste->Text()); };
    Testfenster::SetUp();
  }
  TComboBox* liste = form.Create<TComboBox>(&form, "Liste");
};

// Two steps down log "kg" and "t", and setting "kg" logs the third event. "lb" is no item: it
// leaves the text as it is and adds nothing to the log.
TEST_F(ListeTest, NimmtNurItems) {
  EXPECT_EQ(liste->Text(), "g");
  Taste(*liste, Qt::Key_Down);
  Taste(*liste, Qt::Key_Down);
  EXPECT_EQ(liste->Text(), "t");
  EXPECT_EQ(liste->ItemIndex(), 2);
  liste->SetText("kg");
  liste->SetText("lb");
  EXPECT_EQ(liste->Text(), "kg");
  EXPECT_EQ(protokoll, (std::vector<std::string>{"kg", "t", "kg"}));
}
