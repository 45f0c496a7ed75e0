// The form's client area scrolls when it is smaller than the extent of the visible controls.

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include "Testfenster.h"

class FormTest : public Testfenster {
 protected:
  void Groesse(int breite, int hoehe) {
    form.SetClientSize(breite, hoehe);
    QApplication::processEvents();  // the window system reports the new size
  }
  bool Waagrecht() const { return Rollbereich()->horizontalScrollBar()->isVisible(); }
  bool Senkrecht() const { return Rollbereich()->verticalScrollBar()->isVisible(); }
  QScrollArea* Rollbereich() const { return form.Widget()->findChild<QScrollArea*>(); }
};

TEST_F(FormTest, AusdehnungZaehltNurSichtbareSteuerelemente) {
  // c: 10 + 80, 90 + 20 (the height of an edit in the default font, Liberation Sans at 11 pixels on
  // every system: a line of 12 pixels + 8)
  EXPECT_EQ(form.ScrollExtent(), (TPoint{90, 110}));
  c->SetVisible(false);
  EXPECT_EQ(form.ScrollExtent(), (TPoint{90, 70}));
}

TEST_F(FormTest, RollbalkenNurInDerRichtungDieNichtPasst) {
  Groesse(300, 300);
  EXPECT_FALSE(Waagrecht());
  EXPECT_FALSE(Senkrecht());
  Groesse(85, 300);
  EXPECT_TRUE(Waagrecht());
  EXPECT_FALSE(Senkrecht());
  Groesse(300, 100);
  EXPECT_FALSE(Waagrecht());
  EXPECT_TRUE(Senkrecht());
  c->SetVisible(false);  // the extent shrinks below the client area
  QApplication::processEvents();
  EXPECT_FALSE(Senkrecht());
}
