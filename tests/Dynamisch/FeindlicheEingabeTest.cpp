// Whatever is typed or pasted, the window neither crashes nor hangs nor loses a value. These tests
// assert that each input completes and leaves the window usable with the series intact, not a speed.
//   FEINDLICH_UEBERNAHMEN=n  take-overs in a row (default 10000; `make soak` runs 100000)

#include <QClipboard>
#include <QGuiApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "FensterTest.h"
#include "Gruppen.h"

namespace {

class FeindlicheEingabe : public FensterTest {
 protected:
  void SetUp() override {
    FensterTest::SetUp();
    Ueberschreibe(*F().Edit_maxLast, "2000");
    for (const char* wert : {"999.5", "1000.5"}) {
      Ueberschreibe(*F().Edit_Messw, wert);
      Klicke(*F().Button_uebern);
    }
    reihe_ = F().ListBox_Messr->Items();
  }

  void Einfuegen(TControl& feld, const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    Taste(feld, Qt::Key_Home);
    Taste(feld, Qt::Key_End, Qt::ShiftModifier);
    Taste(feld, Qt::Key_V, Qt::ControlModifier);
  }

  // The window still works: a valid setting and one more take-over are evaluated.
  void ErwarteBenutzbar() {
    EXPECT_EQ(F().ListBox_Messr->Items(), reihe_);
    Ueberschreibe(*F().ComboBox_Einheit, "g");
    Ueberschreibe(*F().Edit_maxLast, "2000");
    Ueberschreibe(*F().Edit_Messw, "1001");
    Klicke(*F().Button_uebern);
    EXPECT_EQ(F().ListBox_Messr->Count(), static_cast<int>(reihe_.size()) + 1);
    EXPECT_EQ(F().Label_ZahlWaegZ->Caption(), std::to_string(reihe_.size() + 1));
  }

  std::vector<TControl*> Felder() {
    return {F().Edit_maxLast, F().Edit_Last, F().Edit_statAnzeige, F().Edit_Messw, F().ComboBox_Einheit};
  }

  std::vector<std::string> reihe_;
};

TEST_F(FeindlicheEingabe, EinMegabyteInJedemFeld) {
  const std::string buchstaben(1 << 20, 'x');
  const std::string ziffern(1 << 20, '9');  // beyond the double range: reported as an overflow
  const std::string winzig = "0." + std::string(1 << 20, '0') + "1";
  for (TControl* feld : Felder()) {
    SCOPED_TRACE(feld->Name());
    Einfuegen(*feld, buchstaben);
    if (feld != F().ComboBox_Einheit) dialoge.Antworte("OK");
    Einfuegen(*feld, ziffern);
    Einfuegen(*feld, winzig);
    EXPECT_EQ(F().ListBox_Messr->Items(), reihe_);
  }
  for (const GesehenerDialog& d : dialoge.Gesehen()) EXPECT_EQ(d.text, "Gleitkommaüberlauf.");
  ErwarteBenutzbar();
}

TEST_F(FeindlicheEingabe, SteuerzeichenTabulatorenUndFremdeSchriften) {
  const std::vector<std::string> eingefuegt = {"\t1.5", "1.5\t", "1\x01" "5", "\x7f", "\r\n1000", "1.5\xc2\xa0"};
  const std::vector<std::string> getippt = {"Ωμέγα", "中文", "١٢٣", "ä1.5", "1.5ß"};
  for (TControl* feld : Felder()) {
    SCOPED_TRACE(feld->Name());
    for (const std::string& text : eingefuegt) Einfuegen(*feld, text);
    for (const std::string& text : getippt) Ueberschreibe(*feld, text);
    if (feld != F().ComboBox_Einheit) {
      // Not a number the field accepts.
      EXPECT_EQ(static_cast<TEdit*>(feld)->Color(), clFuchsia);
    }
    EXPECT_EQ(F().ListBox_Messr->Items(), reihe_);
  }
  // A unit in any script passes into the lines and results untouched.
  Ueberschreibe(*F().ComboBox_Einheit, "中文");
  Ueberschreibe(*F().Edit_maxLast, "2000");
  Ueberschreibe(*F().Edit_Messw, "1000");
  Klicke(*F().Button_uebern);
  EXPECT_EQ(F().ListBox_Messr->Item(2), "      1000 中文              0 中文");
  EXPECT_EQ(F().Label_minAnzZ->Caption(), "     1000 中文");
  EXPECT_TRUE(dialoge.Gesehen().empty());
}

TEST_F(FeindlicheEingabe, VieleUebernahmenHintereinander) {
  const char* vorgabe = std::getenv("FEINDLICH_UEBERNAHMEN");
  const int anzahl = vorgabe ? std::atoi(vorgabe) : 10'000;
  Ueberschreibe(*F().Edit_Messw, "1000.5");
  for (int i = 0; i < anzahl; ++i) Klicke(*F().Button_uebern);
  EXPECT_EQ(F().ListBox_Messr->Count(), anzahl + 2);
  EXPECT_EQ(F().Label_ZahlWaegZ->Caption(), std::to_string(anzahl + 2));
  // At 0 decimals 1000.5 is taken over as 1001.
  EXPECT_EQ(F().ListBox_Messr->Item(anzahl + 1), "      1001 g              1 g");
  EXPECT_EQ(F().Label_minAnzZ->Caption(), "     1000 g");
  EXPECT_EQ(F().Label_maxAnzZ->Caption(), "     1001 g");
}

}  // namespace
