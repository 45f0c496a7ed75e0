// The chart of values over time: whatever it is given (nothing, one point, equal values, a point
// outside its band) it draws, and only a point outside its band is marked red.

#include <QImage>
#include <cmath>
#include <limits>

#include "Testfenster.h"

namespace {

constexpr TColor kBlau = FarbeAusRGB(0x1f, 0x4e, 0x9a);
// Must equal the colour the chart marks with, since the search compares whole pixel values.
const QRgb kRot = qRgb(0xb0, 0x10, 0x20);  // the mark of a point outside its band

class VerlaufsbildTest : public Testfenster {
 protected:
  void SetUp() override {
    form.SetBounds(0, 0, 900, 700);
    bild->SetBounds(0, 130, 880, 330);
    Testfenster::SetUp();
  }
  QImage Gezeichnet() { return bild->Widget()->grab().toImage(); }
  // Looks for one pixel of exactly this colour; a pixel blended with its background does not
  // count.
  static bool Hat(const QImage& bild, QRgb farbe) {
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x)
        if (bild.pixel(x, y) == farbe) return true;
    return false;
  }
  TVerlaufsbild* bild = form.Create<TVerlaufsbild>(&form, "Verlauf");
};

// One curve and one band per diagram. A band point holds a time, the lower and the upper limit;
// either list may be empty.
TDiagramm Diagramm(std::vector<TKurvenpunkt> punkte, std::vector<TBandpunkt> band) {
  return {"Abweichung",
          "Abweichung in g",
          {{"Abweichung", kBlau, std::move(punkte)}},
          {{"zulässig", clGreen, std::move(band)}}};
}

TEST_F(VerlaufsbildTest, ZeichnetWasEsBekommtUndMarkiertNurWasAusserhalbLiegt) {
  // Times are in seconds, 86400 to the day, so the 900 days below span more than two years.
  constexpr std::int64_t t = 1780000000;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A band point holds from its time until the next. In "the limit narrowed later" the value 0.4
  // is inside ±0.5 on day 0, but on day 30 the limit of ±0.3 from day 20 applies, hence red. A
  // value without a band, or one that is NaN, is never marked.
  const struct {
    const char* was;
    std::vector<TDiagramm> diagramme;
    bool rot;
  } faelle[] = {
      {"no diagram", {}, false},
      {"no point", {Diagramm({}, {})}, false},
      {"one point inside", {Diagramm({{t, 0.2}}, {{t, -0.5, 0.5}})}, false},
      {"equal values over years", {Diagramm({{t, 1}, {t + 86400 * 900, 1}}, {})}, false},
      {"within hours", {Diagramm({{t, 0.1}, {t + 3600, 0.3}}, {{t, -0.5, 0.5}})}, false},
      {"a value that is none", {Diagramm({{t, nan}, {t + 86400, 0.1}}, {{t, -0.5, 0.5}})}, false},
      {"the limit narrowed later",
       {Diagramm({{t, 0.4}, {t + 86400 * 30, 0.4}}, {{t, -0.5, 0.5}, {t + 86400 * 20, -0.3, 0.3}})},
       true},
      {"four diagrams in two rows",
       {Diagramm({{t, 2}}, {{t, -1, 1}}), Diagramm({{t, 0}}, {}), Diagramm({{t, 0}}, {}), Diagramm({}, {})},
       true},
  };
  for (const auto& f : faelle) {
    // The same chart is reused, and each call replaces the diagrams before. After the loop it
    // still holds the last case, four diagrams in two columns, which the final checks rely on.
    bild->SetDiagramme(f.diagramme, 2);
    const QImage gezeichnet = Gezeichnet();
    EXPECT_EQ(Hat(gezeichnet, kRot), f.rot) << f.was;
    // The curve's colour appears even without a point, because the legend is drawn; only with no
    // diagram at all is there no legend to look for.
    if (!f.diagramme.empty())
      EXPECT_TRUE(Hat(gezeichnet, qRgb(0x1f, 0x4e, 0x9a))) << f.was << ": the legend shows the curve";
  }
  EXPECT_EQ(bild->Diagramme().size(), 4u);
  EXPECT_EQ(bild->Spalten(), 2);
}

}  // namespace
