#pragma once
// Test support for the main window.
//
// A test derived from FensterTest gets a fresh TForm_Haupt, shown as at start (centred, active, the
// keyboard focus in ComboBox_Einheit); Form_Haupt points to it; F() is the window. The one Qt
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
#include "Dynamisch/TForm_Haupt.h"
#include "Eingabe.h"

class FensterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fenster_ = std::make_unique<TForm_Haupt>();
    fenster_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_->Widget()));
  }
  void TearDown() override { fenster_.reset(); }

  TForm_Haupt& F() { return *fenster_; }
  TWinControl* Fokus() { return fenster_->ActiveControl(); }
  QColor FarbeBei(int x, int y) {
    return QColor(fenster_->ContainerWidget()->grab(QRect(x, y, 1, 1)).toImage().pixel(0, 0));
  }

  Dialoge dialoge;

 private:
  std::unique_ptr<TForm_Haupt> fenster_;
};
