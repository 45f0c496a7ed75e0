// Labels size themselves to their text, keep their edge by alignment, and paint opaque.

#include <QImage>
#include <QWidget>

#include "Testfenster.h"

class LabelTest : public Testfenster {
 protected:
  TLabel* Neu(const char* text, TAlignment ausrichtung, int left, int width) {
    TLabel* label = form.Create<TLabel>(panel, text);
    label->SetFont(TFont{"Arial", -19, fsBold, clPurple});
    label->SetAlignment(ausrichtung);
    label->SetCaption(text);
    label->SetBounds(left, 10, width, 22);
    return label;
  }
  void SetUp() override {
    panel->SetBounds(100, 100, 390, 200);
    panel->SetColor(clAqua);
    Testfenster::SetUp();
  }
  TPanel* panel = form.Create<TPanel>(&form, "Panel");
};

TEST_F(LabelTest, RechtsbuendigBehaeltDieRechteKante) {
  TLabel* wert = Neu("0", taRightJustify, 350, 11);
  EXPECT_EQ(wert->Width(), 11);  // "0" in Liberation Sans bold, 19 pixels
  wert->SetCaption("     1000.00");
  EXPECT_GT(wert->Width(), 11);
  EXPECT_EQ(wert->Left() + wert->Width(), 361);
  wert->SetCaption("1");
  EXPECT_EQ(wert->Left() + wert->Width(), 361);
}

TEST_F(LabelTest, LinksbuendigBehaeltDieLinkeKante) {
  TLabel* einheit = Neu("g", taLeftJustify, 164, 10);
  const int breiteG = einheit->Width();
  einheit->SetCaption("kg");
  EXPECT_EQ(einheit->Left(), 164);
  EXPECT_GT(einheit->Width(), breiteG);
  EXPECT_EQ(einheit->Height(), 22);  // the line height of the font
}

TEST_F(LabelTest, LeererTextHatDieBreiteEinesLeerzeichens) {
  TLabel* leer = Neu("", taLeftJustify, 10, 50);
  TLabel* blank = Neu(" ", taLeftJustify, 10, 50);
  EXPECT_EQ(leer->Width(), blank->Width());
  EXPECT_EQ(leer->Width(), 6);  // a blank in Liberation Sans bold, 19 pixels
}

TEST_F(LabelTest, UndZeichenMarkiertDenFolgendenBuchstaben) {
  EXPECT_EQ(Neu("&kg", taLeftJustify, 10, 50)->Width(), Neu("kg", taLeftJustify, 10, 50)->Width());
  // "a&&b" shows a&b: 11 + 14 + 11 pixels wide; "a&b" shows ab, b underlined.
  EXPECT_EQ(Neu("a&&b", taLeftJustify, 10, 50)->Width(), 36);
  EXPECT_EQ(Neu("a&b", taLeftJustify, 10, 50)->Width(), Neu("ab", taLeftJustify, 10, 50)->Width());
}

TEST_F(LabelTest, HintergrundIstDieFarbeDesElternteils) {
  TLabel* label = Neu("i", taLeftJustify, 10, 5);
  const QImage bild = label->Widget()->grab().toImage();
  EXPECT_EQ(QColor(bild.pixel(bild.width() - 1, bild.height() - 1)), QColor(0, 255, 255));
}

TEST_F(LabelTest, LiegtUnterFensterelementenDesselbenElternteils) {
  // An edit created before the label still lies above it.
  TEdit* edit = form.Create<TEdit>(panel, "Edit");
  edit->SetBounds(0, 0, 40, 24);
  TLabel* label = Neu("Langer Text unter dem Edit", taLeftJustify, 10, 5);
  const QWidget* oben = panel->Widget()->childAt(20, 12);
  EXPECT_TRUE(oben == edit->Widget() || edit->Widget()->isAncestorOf(oben));
  EXPECT_EQ(panel->Widget()->childAt(100, 12), label->Widget());
}
