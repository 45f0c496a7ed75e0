// Labels size themselves to their text, keep their edge by alignment, and paint opaque.

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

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

// A label nobody sees takes the size of its text only when it is shown or its geometry is read; it
// must end where a label sized at every step ends. One row per sequence of steps, applied to a
// label on a shown panel and to one on a hidden panel.
struct Schritte {
  const char* name;
  std::vector<std::function<void(TLabel&)>> schritte;
};
void PrintTo(const Schritte& s, std::ostream* os) { *os << s.name; }

class VerborgenesLabelTest : public LabelTest, public ::testing::WithParamInterface<Schritte> {
 protected:
  TLabel* Anwenden(TPanel* eltern) {
    TLabel* label = form.Create<TLabel>(eltern, "Label");
    for (const auto& schritt : GetParam().schritte) schritt(*label);
    return label;
  }
  TPanel* verborgen = form.Create<TPanel>(&form, "Verborgen");
};

namespace {
std::function<void(TLabel&)> Text(const char* text) {
  return [text](TLabel& l) { l.SetCaption(text); };
}
std::function<void(TLabel&)> Ausrichtung(TAlignment a) {
  return [a](TLabel& l) { l.SetAlignment(a); };
}
std::function<void(TLabel&)> Schrift(int hoehe) {
  return [hoehe](TLabel& l) { l.SetFont(TFont{"Arial", hoehe, fsBold, clPurple}); };
}
std::function<void(TLabel&)> Platz(int left, int width) {
  return [left, width](TLabel& l) { l.SetBounds(left, 10, width, 22); };
}
}  // namespace

TEST_P(VerborgenesLabelTest, EndetWoEinGezeigtesEndet) {
  verborgen->SetBounds(100, 320, 390, 60);
  verborgen->SetVisible(false);
  TLabel* gezeigt = Anwenden(panel);
  TLabel* versteckt = Anwenden(verborgen);
  // Read while hidden, and again once shown.
  const auto geometrie = [](const TLabel* l) {
    return std::vector<int>{l->Left(), l->Top(), l->Width(), l->Height()};
  };
  EXPECT_EQ(geometrie(versteckt), geometrie(gezeigt));
  TLabel* gezeigtSpaeter = Anwenden(verborgen);
  verborgen->SetVisible(true);
  EXPECT_EQ(geometrie(gezeigtSpaeter), geometrie(gezeigt));
  EXPECT_EQ(gezeigtSpaeter->Widget()->geometry(), gezeigt->Widget()->geometry());
}

INSTANTIATE_TEST_SUITE_P(
    Folgen, VerborgenesLabelTest,
    ::testing::Values(
        // as the window makes its result figures: font, alignment, text, then the place
        Schritte{"ZahlRechtsbuendig",
                 {Schrift(-19), Ausrichtung(taRightJustify), Text("0"), Platz(350, 11), Text("     1000.00"),
                  Text("1")}},
        Schritte{"EinheitLinksbuendig", {Schrift(-16), Text("g"), Platz(164, 10), Text("kg"), Schrift(-13)}},
        // the alignment changes between texts: each run of one alignment keeps its own edge
        Schritte{"AusrichtungWechselt",
                 {Schrift(-19), Platz(200, 40), Text("12.5"), Ausrichtung(taRightJustify), Text("3"),
                  Text("345"), Ausrichtung(taLeftJustify), Text("12345"), Ausrichtung(taRightJustify),
                  Schrift(-21)}},
        Schritte{"PlatzZwischenTexten",
                 {Ausrichtung(taRightJustify), Text("abc"), Platz(200, 50), Text("x"), Platz(250, 5), Text("xyz")}},
        Schritte{"Zentriert", {Schrift(-19), Platz(100, 101), Ausrichtung(taCenter), Text("mitte"), Text("m")}}),
    [](const ::testing::TestParamInfo<Schritte>& info) { return std::string(info.param.name); });
