// The same face on every system, whatever other fonts it has: Qt's own widgets (menus, message boxes,
// its dialogs) and the controls' default font come in Liberation Sans, the package's sans-serif font.
// Run also with only the Liberation fonts known to fontconfig (plattform.NurLiberation), where
// fontconfig's own sans-serif choice would be Liberation Mono.

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "Testfenster.h"

namespace {

std::string Schriftart(const QWidget* widget) {
  return widget ? QFontInfo(widget->font()).family().toStdString() : "(kein Widget)";
}

}  // namespace

using SchriftTest = Testfenster;

TEST_F(SchriftTest, MenueMeldungUndStandardschriftInLiberationSans) {
  TMainMenu* menue = form.CreateMainMenu("Menue");
  TMenuItem* datei = menue->Items()->Add("Datei", "&Datei");
  datei->Add("Neu", "&Neu");
  std::string meldung;
  std::string knopf;
  dialoge.Antworte("OK", [&] {
    const QWidget* box = QApplication::activeModalWidget();
    meldung = Schriftart(box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr);
    knopf = Schriftart(box ? box->findChild<QPushButton*>() : nullptr);
  });
  MessageDlg("Schrift", mtInformation, {mbOK}, 0);

  EXPECT_EQ(Schriftart(form.Widget()->findChild<QMenuBar*>()), "Liberation Sans");
  EXPECT_EQ(Schriftart(datei->Action()->menu<QMenu*>()), "Liberation Sans");
  EXPECT_EQ(meldung, "Liberation Sans");
  EXPECT_EQ(knopf, "Liberation Sans");
  ASSERT_EQ(a->Font().Name, "MS Sans Serif");  // the controls' default font
  EXPECT_EQ(Schriftart(a->Widget()), "Liberation Sans");
}
