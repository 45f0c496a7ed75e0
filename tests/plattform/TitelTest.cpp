/*
 * Checks two calculations that need no window: the program's title from the path of its
 * executable, and the position that centres a window on the desktop. Each runs through a table of
 * cases, and a single test compares the running application's title with its file name.
 */
#include <gtest/gtest.h>

#include "plattform/TApplication.h"
#include "plattform/TForm.h"

// The first letter keeps its case and the rest becomes small: "DYNAMISCH" gives "Dynamisch",
// "dynamisch" stays. A name that starts with a dot leaves an empty title.
struct TitelFall {
  const char* pfad;
  const char* titel;
};

class TitelAusPfad : public ::testing::TestWithParam<TitelFall> {};

TEST_P(TitelAusPfad, NameOhneVerzeichnisBisZumErstenPunktDanachKlein) {
  EXPECT_EQ(TitleFromExecutablePath(GetParam().pfad), GetParam().titel);
}

INSTANTIATE_TEST_SUITE_P(
    Pfade, TitelAusPfad,
    ::testing::Values(TitelFall{"/usr/bin/Dynamisch", "Dynamisch"},
                      TitelFall{"/opt/x/DYNAMISCH", "Dynamisch"}, TitelFall{"dynamisch", "dynamisch"},
                      TitelFall{"/a.b/Waage.Version.2", "Waage"},  // the directory's dot counts not
                      TitelFall{"/usr/bin/ÄRGER.exe", "Ärger"}, TitelFall{"/usr/bin/.versteckt", ""}));

TEST(Titel, DasTestprogrammHeisstNachSeinerDatei) { EXPECT_EQ(Application.Title(), "test_plattform"); }

// Half the difference per axis, at least 0: 1024 - 740 = 284 gives 142, 768 - 539 = 229 gives 114.
struct ZentrierFall {
  int desktopBreite, desktopHoehe;
  TPoint erwartet;
};

class Zentrierung : public ::testing::TestWithParam<ZentrierFall> {};

TEST_P(Zentrierung, FensterVon740x539MittigNegativWirdNull) {
  const ZentrierFall& f = GetParam();
  EXPECT_EQ(DesktopCenterPosition(f.desktopBreite, f.desktopHoehe, 740, 539), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Desktops, Zentrierung,
                         ::testing::Values(ZentrierFall{1024, 768, {142, 114}},
                                           ZentrierFall{800, 600, {30, 30}}, ZentrierFall{640, 480, {0, 0}},
                                           ZentrierFall{2560, 1024, {910, 242}},  // two monitors side by side
                                           ZentrierFall{741, 540, {0, 0}},        // halves truncated
                                           ZentrierFall{739, 538, {0, 0}}));      // -1 div 2 is 0, not -1
