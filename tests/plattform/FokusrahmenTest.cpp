// The yellow frame around the control with the keyboard focus: it follows the focus from control to
// control, and goes when no control is left to hold the focus.

#include <QImage>
#include <QTest>

#include "Testfenster.h"

namespace {

const QColor kGelb(255, 255, 0);

class FokusrahmenTest : public Testfenster {
 protected:
  // Whether the frame rings `control`: each side's middle, just outside the control, is yellow.
  bool Umrahmt(const TControl& control) {
    QTest::qWait(20);  // the window repaints from the event loop
    const QImage bild = control.Widget()->parentWidget()->grab().toImage();
    const QRect r = control.Widget()->geometry();
    const QPoint mitte = r.center();
    for (const QPoint p : {QPoint(r.left() - 1, mitte.y()), QPoint(r.right() + 1, mitte.y()),
                           QPoint(mitte.x(), r.top() - 1), QPoint(mitte.x(), r.bottom() + 1)}) {
      if (bild.pixelColor(p) != kGelb) return false;
    }
    return true;
  }
};

TEST_F(FokusrahmenTest, FolgtDemFokusMitTab) {
  a->SetFocus();
  EXPECT_TRUE(Umrahmt(*a));
  EXPECT_FALSE(Umrahmt(*b));
  TasteAmFokus(Qt::Key_Tab);
  EXPECT_FALSE(Umrahmt(*a));
  EXPECT_TRUE(Umrahmt(*b));
}

// The last control that could hold the focus is hidden: no control is left to frame.
TEST_F(FokusrahmenTest, GehtMitDemLetztenControl) {
  a->SetVisible(false);
  c->SetVisible(false);
  b->SetFocus();
  ASSERT_TRUE(Umrahmt(*b));
  b->SetVisible(false);
  QTest::qWait(20);
  const QImage bild = form.Widget()->grab().toImage();
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) ASSERT_NE(bild.pixelColor(x, y), kGelb) << x << "," << y;
  b->SetVisible(true);
  b->SetFocus();
  EXPECT_TRUE(Umrahmt(*b));
}

}  // namespace
