// The window at its first showing: focus, tab cycle, up-down limits, scrolling, pictures.

#include <QFile>
#include <QScrollArea>
#include <QScrollBar>

#include "FensterTest.h"

// On the 800-pixel desktop a left edge of 30 leaves 740 for the window's width, and a top edge of
// 130 leaves 540 for its height. The last check compares Qt's own frame with the wrapper's Left
// and Top, so the two views of the position cannot drift apart.
TEST_F(FensterTest, ZentriertAufDemDesktop) {
  // The offscreen desktop is 800 x 800.
  EXPECT_EQ(F().Left(), 30);
  EXPECT_EQ(F().Top(), 130);
  EXPECT_EQ(F().Widget()->frameGeometry().topLeft(), QPoint(30, 130));
}

// Hidden controls are skipped, so at the start the cycle has three stops. Each key goes to
// whatever holds the focus, so every step builds on the one before. Shift+Tab at the end shows
// that the wrap-around works backwards too.
TEST_F(FensterTest, TabKreislaufAmStart) {
  EXPECT_EQ(Fokus(), F().ComboBox_Einheit);
  TasteAmFokus(Qt::Key_Tab);
  EXPECT_EQ(Fokus(), F().Edit_NkStellen);
  TasteAmFokus(Qt::Key_Tab);
  EXPECT_EQ(Fokus(), F().Edit_maxLast);
  TasteAmFokus(Qt::Key_Tab);
  EXPECT_EQ(Fokus(), F().ComboBox_Einheit);
  TasteAmFokus(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Fokus(), F().Edit_maxLast);
}

// Starts with the focus in ComboBox_Einheit. The casts give the braced list one element type,
// without which the loop could not deduce it.
TEST_F(FensterTest, TabFolgeMitAllenSteuerelementen) {
  for (TControl* c :
       {static_cast<TControl*>(F().Edit_statAnzeige), static_cast<TControl*>(F().Edit_Last),
        static_cast<TControl*>(F().ListBox_Messr), static_cast<TControl*>(F().Edit_Kopfzeile),
        static_cast<TControl*>(F().Edit_Messw), static_cast<TControl*>(F().Button_uebern),
        static_cast<TControl*>(F().Button_WertLoe), static_cast<TControl*>(F().Button_alleMesswLoe),
        static_cast<TControl*>(F().Button_Protokoll), static_cast<TControl*>(F().Panel_Ergebnisse)})
    c->SetVisible(true);
  // Edit_Kopfzeile and Panel_Ergebnisse are shown above but are not stops. ComboBox_Einheit stands
  // last because the walk starts in it, so reaching it closes the circle after eleven Tabs.
  const std::vector<TWinControl*> erwartet{F().Edit_NkStellen,   F().Edit_maxLast,    F().Edit_statAnzeige,
                                           F().Edit_Last,        F().ListBox_Messr,   F().Edit_Messw,
                                           F().Button_uebern,    F().Button_WertLoe,  F().Button_alleMesswLoe,
                                           F().Button_Protokoll, F().ComboBox_Einheit};
  for (TWinControl* naechstes : erwartet) {
    TasteAmFokus(Qt::Key_Tab);
    EXPECT_EQ(Fokus(), naechstes) << "expected " << naechstes->Name();
  }
}

// The header line is disabled, so a click leaves the focus where it was, and keys sent straight to
// the widget change nothing.
TEST_F(FensterTest, KopfzeileNimmtWederFokusNochEingabe) {
  F().Edit_Kopfzeile->SetVisible(true);
  Klicke(*F().Edit_Kopfzeile);
  EXPECT_EQ(Fokus(), F().ComboBox_Einheit);
  Tippe(*F().Edit_Kopfzeile, "x");
  Taste(*F().Edit_Kopfzeile, Qt::Key_Delete);
  EXPECT_EQ(F().Edit_Kopfzeile->Text(), "       Messwert:                Abweichung:");
  EXPECT_FALSE(F().Edit_Kopfzeile->Widget()->isEnabled());
}

// From 0, nine of the eleven clicks reach 9 and two are surplus. The Down key then has to give 8:
// a position that had silently counted on to 11 would show up here.
TEST_F(FensterTest, UpDownHaeltBei0Und9) {
  KlickePfeil(*F().UpDown_NkStellen, -1);
  EXPECT_EQ(F().Edit_NkStellen->Text(), "0");
  for (int i = 0; i < 11; ++i) KlickePfeil(*F().UpDown_NkStellen, +1);
  EXPECT_EQ(F().Edit_NkStellen->Text(), "9");
  EXPECT_EQ(F().UpDown_NkStellen->Position(), 9);
  Taste(*F().Edit_NkStellen, Qt::Key_Down);
  EXPECT_EQ(F().Edit_NkStellen->Text(), "8");
}

// Scroll bars follow the layout, so the events are processed before each check. At exactly 409 x
// 345 neither bar is needed; one pixel less in width brings the horizontal one. The height of 500
// leaves room for that bar, so it does not force a vertical one in turn.
TEST_F(FensterTest, RollbereichAmStart409x345) {
  EXPECT_EQ(F().ScrollExtent(), (TPoint{409, 345}));
  auto* rollbereich = F().Widget()->findChild<QScrollArea*>();
  F().SetClientSize(409, 345);
  QApplication::processEvents();
  EXPECT_FALSE(rollbereich->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(rollbereich->verticalScrollBar()->isVisible());
  F().SetClientSize(408, 500);
  QApplication::processEvents();
  EXPECT_TRUE(rollbereich->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(rollbereich->verticalScrollBar()->isVisible());
}

// The cast is unchecked: it needs each component of the window to be a TControl.
TEST_F(FensterTest, RollbereichMitAllenSteuerelementen715x505) {
  for (int i = 0; i < F().ComponentCount(); ++i) static_cast<TControl*>(F().Components(i))->SetVisible(true);
  EXPECT_EQ(F().ScrollExtent(), (TPoint{715, 505}));
}

TEST_F(FensterTest, ErgebnisPanelVerdecktDasLogo) {
  // Gives the point (182, 318), used for all three samples: silver, then the panel's colour, then
  // silver again once the panel is hidden.
  const int x = 144 + 38, y = 288 + 30;  // a point of the balance's silver post
  EXPECT_EQ(FarbeBei(x, y), QColor(192, 192, 192));
  F().Panel_Ergebnisse->SetVisible(true);
  EXPECT_EQ(FarbeBei(x, y), QColor(0, 255, 255));
  F().Panel_Ergebnisse->SetVisible(false);
  EXPECT_EQ(FarbeBei(x, y), QColor(192, 192, 192));
}

// The picture covers x 144 to 263 and y 288 to 342. The samples at (264, 298) and (154, 344) lie
// just outside it, so a stretched picture would replace the window's colour there.
TEST_F(FensterTest, LogoUnskaliertMitFensterfarbeImRest) {
  EXPECT_EQ(F().Image_Logo->PictureWidth(), 120);
  EXPECT_EQ(F().Image_Logo->PictureHeight(), 55);
  EXPECT_EQ(FarbeBei(144 + 120, 288 + 10), QColor(0, 128, 128));  // the right-most column
  EXPECT_EQ(FarbeBei(144 + 10, 288 + 56), QColor(0, 128, 128));   // the bottom rows
}

namespace {

// A file that cannot be opened gives an empty array, so callers check the size before they read
// from it.
QByteArray Datei(const char* pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Reads n bytes, at most 4, with the lowest byte first, by starting at the last one: the bytes 18
// 00 in hexadecimal give 24. The cast to quint8 keeps bytes from 0x80 up from being sign-extended.
// The range is not checked here.
quint32 Wort(const QByteArray& b, int at, int n) {
  quint32 w = 0;
  for (int i = n - 1; i >= 0; --i) w = w << 8 | static_cast<quint8>(b[at + i]);
  return w;
}

}  // namespace

TEST(Bilder, LogoIst120x55Mit24BitUnkomprimiert) {
  const QByteArray bmp = Datei(":/Logo.bmp");
  // The two BMP headers take 14 + 40 bytes; the reads below stay within them.
  ASSERT_GE(bmp.size(), 54);
  EXPECT_EQ(bmp.left(2), "BM");
  EXPECT_EQ(Wort(bmp, 18, 4), 120u);
  EXPECT_EQ(Wort(bmp, 22, 4), 55u);
  EXPECT_EQ(Wort(bmp, 28, 2), 24u);  // bits per pixel
  EXPECT_EQ(Wort(bmp, 30, 4), 0u);   // no compression
}

TEST(Bilder, SymbolIst32x32Mit16FarbenOhneTransparenz) {
  const QByteArray ico = Datei(":/MAINICON.ico");
  // Directory 6 + 16, header 40, palette 16 x 4, pixels 32 x 32 / 2, mask 32 x 32 / 8: 766 bytes
  // together.
  ASSERT_EQ(ico.size(), 22 + 40 + 64 + 512 + 128);
  EXPECT_EQ(Wort(ico, 4, 2), 1u);                    // one image
  EXPECT_EQ(Wort(ico, 6, 1), 32u);                   // width
  EXPECT_EQ(Wort(ico, 7, 1), 32u);                   // height
  EXPECT_EQ(Wort(ico, 8, 1), 16u);                   // colours
  EXPECT_EQ(Wort(ico, 22 + 14, 2), 4u);              // bits per pixel
  EXPECT_EQ(ico.right(128), QByteArray(128, '\0'));  // the AND mask: every pixel opaque
  EXPECT_FALSE(QApplication::windowIcon().isNull());
}
