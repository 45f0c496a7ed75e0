#pragma once
// Test support for the main window.
//
// A test derived from FensterTest gets a fresh TForm_Haupt with all its additions, as the program puts
// it together, shown as at start (centred, active, the keyboard focus in ComboBox_Einheit); Form_Haupt
// points to it; F() is the window, Z() its additions (Zusammenbau.h). The one Qt
// application (offscreen unless QT_QPA_PLATFORM says otherwise) comes from the GUI test main,
// tests/plattform/GuiTestMain.cpp (link plattform_testhilfe).
//
// Input as a user makes it (tests/plattform/Eingabe.h):
//   Tippe(*F().Edit_maxLast, "300")          types at the cursor, one key press per character
//   Ueberschreibe(*F().Edit_Last, "12,5")    selects the whole text and types over it ("" deletes)
//   Taste(*F().Edit_NkStellen, Qt::Key_Up)   one key to a control; TasteAmFokus(Qt::Key_Tab)
//   Klicke(*F().Button_uebern)               KlickeZeile(*F().ListBox_Messr, 0)
//   WaehleAus(*F().ComboBox_Einheit, 1)      KlickePfeil(*F().UpDown_NkStellen, +1)
// Modal boxes (tests/plattform/Dialoge.h): plan the answer before the action that opens the box,
//   dialoge.Antworte("&Ja");  Klicke(*F().Button_alleMesswLoe);  dialoge.Gesehen()[0].titel ...
// and a box nobody planned an answer for fails the test and is closed as by Esc. The error
// report is such a box too (caption the application title, QMessageBox::Critical, button "OK").
// Fokus() is the control with the keyboard focus; FarbeBei(x, y) the colour the window shows at a
// point of its client area.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>

#include "Dialoge.h"
#include "Dynamisch/Zusammenbau.h"
#include "Eingabe.h"

// A main window with all its additions, as the program puts it together; not yet shown.
struct GanzesFenster {
  std::unique_ptr<TForm_Haupt> fenster = std::make_unique<TForm_Haupt>();
  Zusaetze zusaetze = ZusaetzeAnhaengen(*fenster);

  TForm_Haupt* operator->() const { return fenster.get(); }
  TForm_Haupt& operator*() const { return *fenster; }
};

class FensterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ganz_ = std::make_unique<GanzesFenster>();
    F().Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F().Widget()));
  }
  void TearDown() override { ganz_.reset(); }

  TForm_Haupt& F() { return **ganz_; }
  Zusaetze& Z() { return ganz_->zusaetze; }
  TWinControl* Fokus() { return F().ActiveControl(); }
  QColor FarbeBei(int x, int y) {
    return QColor(F().ContainerWidget()->grab(QRect(x, y, 1, 1)).toImage().pixel(0, 0));
  }

  Dialoge dialoge;

 private:
  std::unique_ptr<GanzesFenster> ganz_;
};
