// The windows of the program beside the main window, on a screen with room for them (3000 × 1200, as
// tests/Dynamisch/breiter-bildschirm.json gives the offscreen platform): each opens right of the main
// window, level with its top and covering none of it; one the user moved opens where it was put the
// next time, also after it was left open at the end, but not when that place is on no screen.

#include <QScreen>
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <string>

#include "FensterTest.h"
#include "archiv/Archivwahl.h"
#include "plattform/TEinstellungen.h"

namespace {

struct Nebenfenster {
  const char* name;  // the form's
  std::function<TForm*(TForm_Haupt&, Zusaetze&)> oeffnen;
};

void PrintTo(const Nebenfenster& n, std::ostream* aus) { *aus << n.name; }

const Nebenfenster kNebenfenster[] = {
    {"Form_Pruefung",
     [](TForm_Haupt& f, Zusaetze& z) -> TForm* {
       WaehleMenue(f, *z.pruefung.Menu_Pruefung, *z.pruefung.Menu_PruefungFenster);
       return z.pruefung.Fenster();
     }},
    {"Form_Bericht",
     [](TForm_Haupt& f, Zusaetze& z) -> TForm* {
       WaehleMenue(f, *z.pruefung.Menu_Pruefung, *z.berichte.Menu_Pruefbericht);
       return z.berichte.Fenster();
     }},
    {"Form_Archiv",
     [](TForm_Haupt& f, Zusaetze& z) -> TForm* {
       WaehleMenue(f, *z.dokument.Menu_Datei, *z.archivsuche.Menu_Archiv);
       return z.archivsuche.Fenster();
     }},
    // The course of an instrument the archive holds nothing of: an empty chart, in its own window.
    {"Form_Verlauf",
     [](TForm_Haupt&, Zusaetze& z) -> TForm* {
       z.archivsuche.VerlaufZeigen("4711");
       // The course is read beside the window; its window opens when the archive has answered.
       EXPECT_TRUE(QTest::qWaitFor([&z] { return !z.archivsuche.Arbeitet(); }, 10000));
       return z.archivsuche.Verlaufsfenster();
     }},
};

const QPoint kHingestellt(40, 40);  // where the user puts the window

class Fensterplatz : public FensterTest, public testing::WithParamInterface<Nebenfenster> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner_.isValid());
    qputenv(kArchivVariable, ordner_.filePath("archiv.sqlite").toLocal8Bit());
    TSettings().WriteString(Schluessel(), "");  // no place remembered
    FensterTest::SetUp();
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 3000, 1200));
    ASSERT_EQ(F().Widget()->frameGeometry().topLeft(), QPoint(1130, 330));  // centred
  }
  void TearDown() override {
    FensterTest::TearDown();
    qunsetenv(kArchivVariable);
  }

  // Right of the main window, level with its top.
  QPoint Daneben() { return F().Widget()->frameGeometry().topRight() + QPoint(1, 0); }
  std::string Schluessel() const { return std::string("Fensterplatz/") + GetParam().name; }

  static QRect Oeffnen(TForm_Haupt& f, Zusaetze& z) {
    TForm* fenster = GetParam().oeffnen(f, z);
    if (!fenster || !QTest::qWaitForWindowExposed(fenster->Widget())) return {};
    return fenster->Widget()->frameGeometry();
  }
  static void Verschieben(TForm& fenster, QPoint ecke) {
    fenster.Widget()->move(ecke);  // as the window manager does when the user drags the window
    QTest::qWaitFor([&] { return fenster.Widget()->frameGeometry().topLeft() == ecke; });
  }
  // The next start of the program: a new main window, centred again.
  static std::unique_ptr<GanzesFenster> Neustart() {
    auto ganz = std::make_unique<GanzesFenster>();
    (*ganz)->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed((*ganz)->Widget()));
    return ganz;
  }

 private:
  QTemporaryDir ordner_;
};

TEST_P(Fensterplatz, NebenDemHauptfensterOhneEsZuVerdecken) {
  const QRect platz = Oeffnen(F(), Z());
  EXPECT_EQ(platz.topLeft(), Daneben());
  EXPECT_FALSE(platz.intersects(F().Widget()->frameGeometry()));
  EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(platz));
}

TEST_P(Fensterplatz, VerschobenUndGeschlossenKommtEsDorthinZurueck) {
  Oeffnen(F(), Z());
  TForm& fenster = *GetParam().oeffnen(F(), Z());  // opening it again shows the same window
  Verschieben(fenster, kHingestellt);
  fenster.Close();
  EXPECT_EQ(Oeffnen(F(), Z()).topLeft(), kHingestellt) << "the same window, opened again";
  const auto ganz = Neustart();
  EXPECT_EQ(Oeffnen(**ganz, ganz->zusaetze).topLeft(), kHingestellt);
}

TEST_P(Fensterplatz, AmEndeOffenGelassenKommtEsDorthinZurueck) {
  Oeffnen(F(), Z());
  Verschieben(*GetParam().oeffnen(F(), Z()), kHingestellt);
  FensterTest::TearDown();  // the program ends with the window open
  const auto ganz = Neustart();
  EXPECT_EQ(Oeffnen(**ganz, ganz->zusaetze).topLeft(), kHingestellt);
}

TEST_P(Fensterplatz, UnveraendertFolgtEsDemHauptfenster) {
  Oeffnen(F(), Z());
  GetParam().oeffnen(F(), Z())->Close();
  EXPECT_EQ(TSettings().ReadString(Schluessel()), "");
}

TEST_P(Fensterplatz, GemerkterPlatzAufKeinemBildschirmGiltNicht) {
  TSettings().WriteString(Schluessel(), "2500,40");  // its right part beyond the screen's edge
  EXPECT_EQ(Oeffnen(F(), Z()).topLeft(), Daneben());
}

INSTANTIATE_TEST_SUITE_P(Fenster, Fensterplatz, testing::ValuesIn(kNebenfenster),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
