// The start-up sequence as the program entry runs it, and its end when the window is closed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "Dynamisch/Zusammenbau.h"

TEST(Programmstart, FensterMitFokusImEinheitenfeldSchliessenBeendetDasProgramm) {
  Application.CreateForm(Form_Haupt);
  ASSERT_NE(Form_Haupt, nullptr);
  EXPECT_EQ(Application.MainForm(), Form_Haupt);
  ZusaetzeAnhaengen(*Form_Haupt);
  bool gesehen = false;
  QTimer::singleShot(50, [&] {
    gesehen = true;
    EXPECT_TRUE(Form_Haupt->Widget()->isVisible());
    EXPECT_EQ(Form_Haupt->ActiveControl(), Form_Haupt->ComboBox_Einheit);
    Form_Haupt->ListBox_Messr->Add("      1000 g          0 g");  // closing asks nothing
    Form_Haupt->Widget()->close();
  });
  Application.Run();  // returns when the closed main window has ended the loop
  EXPECT_TRUE(gesehen);
  EXPECT_TRUE(Application.Terminated());
  EXPECT_EQ(Form_Haupt, nullptr);  // the window is destroyed with the application's forms
}
