// The menu bar: order, insertion before a menu, entries chosen by mouse and by their keys, the
// menu's OnClick before it opens, and removing entries again.

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "Testfenster.h"

class MenuTest : public Testfenster {
 protected:
  // The menu is built first and the base class called last, because the base shows the form and
  // waits until its window is active.
  void SetUp() override {
    menue = form.CreateMainMenu("Menue");
    bearbeiten = menue->Items()->Add("Bearbeiten", "&Bearbeiten");
    rueckgaengig = bearbeiten->Add("Rueckgaengig", "&Rückgängig");
    rueckgaengig->SetShortCut(scUndo);
    // Ctrl+Z is also the undo key of an edit, which takes it first while it has typed text to
    // undo. The second key chooses the entry without that conflict.
    rueckgaengig->AddSecondaryShortCut("Ctrl+Alt+U");
    rueckgaengig->OnClick = [this](TObject*) { protokoll.push_back("Rückgängig"); };
    Testfenster::SetUp();
  }
  TMainMenu* menue = nullptr;
  TMenuItem* bearbeiten = nullptr;
  TMenuItem* rueckgaengig = nullptr;
};

TEST_F(MenuTest, EinMenueLaesstSichDavorEinfuegen) {
  // Inserting at 0 moves the existing menu to index 1. Its pointer stays valid, as the last check
  // shows.
  menue->Items()->Insert(0, "Datei", "&Datei");
  const QList<QAction*> leiste = form.Widget()->findChild<QMenuBar*>()->actions();
  ASSERT_EQ(leiste.size(), 2);
  EXPECT_EQ(leiste[0]->text().toStdString(), "&Datei");
  EXPECT_EQ(leiste[1]->text().toStdString(), "&Bearbeiten");
  EXPECT_EQ(menue->Items()->Items(1), bearbeiten);
}

TEST_F(MenuTest, EintragPerMausUndPerTasten) {
  bearbeiten->OnClick = [this](TObject*) { protokoll.push_back("Bearbeiten öffnet"); };
  // Choosing by mouse opens the menu first, so the menu's handler logs before the entry's. The key
  // after it calls the entry alone, without opening the menu.
  WaehleMenue(form, *bearbeiten, *rueckgaengig);
  Taste(*a, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
  // A disabled entry ignores its key as well: the press below adds nothing, and the log stays at
  // three lines.
  rueckgaengig->SetEnabled(false);
  Taste(*b, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"Bearbeiten öffnet", "Rückgängig", "Rückgängig"}));
}

TEST_F(MenuTest, StrgZGehtErstAnDasGetippteImFeld) {
  Tippe(*a, "12");
  // The first Ctrl+Z takes back the whole "12" in one step and does not reach the menu. With
  // nothing left to undo in the field, the second one chooses the entry.
  Taste(*a, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(a->Text(), "");
  EXPECT_TRUE(protokoll.empty());
  Taste(*a, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(protokoll, std::vector<std::string>{"Rückgängig"});
}

TEST_F(MenuTest, TrennerUndLeeren) {
  TMenuItem* zuletzt = bearbeiten->Add("Zuletzt", "Zuletzt geöffnet");
  // The caption "-" turns an entry into a separator, which still counts as an item and has index 0
  // here.
  zuletzt->Add("Trenner", "-");
  zuletzt->Add("Datei1", "a.txt");
  EXPECT_TRUE(zuletzt->Items(0)->Action()->isSeparator());
  zuletzt->Clear();
  EXPECT_EQ(zuletzt->Count(), 0);
  // Count and the Qt menu are checked separately, since both have to be empty after Clear.
  EXPECT_TRUE(zuletzt->Action()->menu<QMenu*>()->actions().isEmpty());
}

// A separator is a line across the menu, with nothing written at its left.
TEST_F(MenuTest, TrennerOhneSchrift) {
  TMenuItem* trenner = bearbeiten->Add("Trenner", "-");
  bearbeiten->Add("Wiederholen", "&Wiederholen");
  EXPECT_TRUE(trenner->Action()->text().isEmpty());
  auto* liste = bearbeiten->Action()->menu<QMenu*>();
  liste->popup(form.Widget()->mapToGlobal(QPoint(0, 0)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(liste));
  const QImage zeile = liste->grab(liste->actionGeometry(trenner->Action())).toImage();
  liste->close();
  int dunkel = 0;  // text is drawn in the window text colour, the line in a light grey
  for (int y = 0; y < zeile.height(); ++y)
    for (int x = 0; x < zeile.width(); ++x) dunkel += QColor(zeile.pixel(x, y)).lightness() < 128;
  EXPECT_EQ(dunkel, 0);
}

// A menu or an entry without a handler opens and is chosen without a word.
TEST_F(MenuTest, OhneHandlerGeschiehtNichts) {
  TMenuItem* ohne = bearbeiten->Add("Ohne", "Ohne");
  WaehleMenue(form, *bearbeiten, *ohne);
  EXPECT_TRUE(dialoge.Gesehen().empty());
  EXPECT_TRUE(protokoll.empty());
}

TEST_F(MenuTest, HakenWechseltBeimWaehlenVorDemHandler) {
  TMenuItem* haken = bearbeiten->Add("Haken", "Beim Speichern prüfen");
  // With AutoCheck the mark flips before OnClick runs, so the handler reads the new state: checked
  // at the start, the first choice logs "aus", the second "an". Entries that don't ask for it keep
  // AutoCheck off, as the last line checks.
  haken->SetAutoCheck(true);
  haken->SetChecked(true);
  haken->OnClick = [&](TObject*) { protokoll.push_back(haken->Checked() ? "an" : "aus"); };
  WaehleMenue(form, *bearbeiten, *haken);
  WaehleMenue(form, *bearbeiten, *haken);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"aus", "an"}));
  EXPECT_FALSE(rueckgaengig->AutoCheck());
}

// The notice stands in the bar beside the menus; the form's client area keeps its size.
TEST_F(MenuTest, HinweisInDerLeisteLaesstDenClientbereich) {
  // Measured before the notice exists, to compare with the height once it is shown.
  const int hoehe = form.ClientHeight();
  EXPECT_EQ(menue->Hinweis(), "");
  menue->SetHinweis("Archiv: 3 Datensätze warten", "Das Archiv ist nicht erreichbar.");
  // Lets Qt handle the pending layout and show events, so that the checks of visibility and height
  // see the settled window.
  QCoreApplication::processEvents();
  EXPECT_EQ(menue->Hinweis(), "Archiv: 3 Datensätze warten");
  EXPECT_EQ(menue->HinweisErklaerung(), "Das Archiv ist nicht erreichbar.");
  auto* label = form.Widget()->findChild<QMenuBar*>()->findChild<QLabel*>("Hinweis");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->text().toStdString(), "Archiv: 3 Datensätze warten");
  EXPECT_EQ(form.ClientHeight(), hoehe);
  // An empty text hides the label but does not delete it, so the pointer found above can still be
  // asked.
  menue->SetHinweis("");
  EXPECT_EQ(menue->Hinweis(), "");
  EXPECT_FALSE(label->isVisible());
}
