// The form dialog: rows read back by name, the caller's buttons, the check on OK, and an error in a
// handler, which goes to the error report and leaves the dialog open.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>

#include "Testfenster.h"

namespace {

class FormularDialogTest : public Testfenster {
 protected:
  void SetUp() override {
    Testfenster::SetUp();
    dialog.AddText("Edit_Name", "Name:", "alt");
    dialog.AddAuswahl("ComboBox_Art", "Art:", {"eins", "zwei"}, "zwei", false);
    dialog.AddAuswahl("ComboBox_Frei", "Frei:", {"a"}, "nicht in der Liste", true);
  }
  // Runs `was` inside the dialog's event loop and returns what Execute returned.
  bool Ausfuehren(std::function<void(QDialog&)> was) {
    QTimer::singleShot(0, [was] { was(*qobject_cast<QDialog*>(QApplication::activeModalWidget())); });
    return dialog.Execute();
  }
  static void Druecke(QDialog& d, const char* name) {
    QTest::mouseClick(d.findChild<QPushButton*>(name), Qt::LeftButton);
  }

  TFormularDialog dialog{"Dialog_Test", "Test"};
};

TEST_F(FormularDialogTest, ZeilenNachNamenUndOk) {
  EXPECT_TRUE(Ausfuehren([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Test");
    QTest::keyClicks(d.findChild<QLineEdit*>("Edit_Name"), "-neu");
    d.findChild<QComboBox*>("ComboBox_Art")->setCurrentIndex(0);
    Druecke(d, "OK");
  }));
  EXPECT_EQ(dialog.Text("Edit_Name"), "alt-neu");
  EXPECT_EQ(dialog.Text("ComboBox_Art"), "eins");
  EXPECT_EQ(dialog.Text("ComboBox_Frei"), "nicht in der Liste");
  EXPECT_EQ(dialog.Text("gibt-es-nicht"), "");
}

TEST_F(FormularDialogTest, AbbrechenUndEsc) {
  EXPECT_FALSE(Ausfuehren([](QDialog& d) { Druecke(d, "Abbrechen"); }));
  EXPECT_FALSE(Ausfuehren([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }));
}

TEST_F(FormularDialogTest, PruefungUndFehlerHaltenDenDialogOffen) {
  int pruefungen = 0;
  dialog.BeiOk = [&] {
    ++pruefungen;
    if (pruefungen == 1) throw std::runtime_error("Prüfung gescheitert");
    if (pruefungen == 2) dialog.SetHinweis("noch nicht");
    return pruefungen == 3;
  };
  dialog.AddKnopf("Button_Eigen", "Eigen", [this] { protokoll.push_back("Eigen"); });
  dialoge.Antworte("OK");
  EXPECT_TRUE(Ausfuehren([this](QDialog& d) {
    Druecke(d, "OK");
    EXPECT_TRUE(d.isVisible());
    Druecke(d, "OK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(dialog.Hinweis(), "noch nicht");
    Druecke(d, "Button_Eigen");
    Druecke(d, "OK");
  }));
  EXPECT_EQ(pruefungen, 3);
  EXPECT_EQ(protokoll, std::vector<std::string>{"Eigen"});
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  EXPECT_EQ(dialoge.Gesehen()[0].text, "Prüfung gescheitert.");
}

}  // namespace
