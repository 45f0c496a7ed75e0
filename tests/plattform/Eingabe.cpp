#include "Eingabe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "plattform/Plattform.h"

namespace {

QWidget* Tastaturziel(TControl& control) {
  QWidget* w = control.Widget();
  return w->focusProxy() ? w->focusProxy() : w;
}

}  // namespace

void Tippe(TControl& control, std::string_view text) {
  // QTest::keyClicks knows ASCII only; the key code of a Latin-1 character is its upper case.
  for (const QChar zeichen : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) {
    QTest::sendKeyEvent(QTest::Click, Tastaturziel(control), Qt::Key(zeichen.toUpper().unicode()),
                        QString(zeichen), Qt::NoModifier);
  }
}

void Ueberschreibe(TControl& control, std::string_view text) {
  Taste(control, Qt::Key_Home);
  Taste(control, Qt::Key_End, Qt::ShiftModifier);
  if (text.empty()) {
    Taste(control, Qt::Key_Delete);
  } else {
    Tippe(control, text);
  }
}

void Taste(TControl& control, Qt::Key taste, Qt::KeyboardModifiers mit) {
  QTest::keyClick(Tastaturziel(control), taste, mit);
}

void TasteAmFokus(Qt::Key taste, Qt::KeyboardModifiers mit) {
  QWidget* fokus = QApplication::focusWidget();
  if (fokus) QTest::keyClick(fokus, taste, mit);
}

void Klicke(TControl& control) { QTest::mouseClick(control.Widget(), Qt::LeftButton); }

QRect ZeilenFeld(TListBox& liste, int zeile) {
  auto* ansicht = static_cast<QAbstractItemView*>(liste.Widget());
  return ansicht->visualRect(ansicht->model()->index(zeile, 0));
}

void KlickeZeile(TListBox& liste, int zeile, Qt::KeyboardModifiers mit) {
  auto* ansicht = static_cast<QAbstractItemView*>(liste.Widget());
  QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, mit, ZeilenFeld(liste, zeile).center());
}

void WaehleAus(TComboBox& combo, int item) {
  auto* box = static_cast<QComboBox*>(combo.Widget());
  box->showPopup();
  QAbstractItemView* liste = box->view();
  const QRect feld = liste->visualRect(liste->model()->index(item, 0));
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, feld.center());
}

void KlickePfeil(TUpDown& updown, int richtung) {
  const auto pfeile = updown.Widget()->findChildren<QToolButton*>();
  for (QToolButton* pfeil : pfeile) {
    if (pfeil->arrowType() == (richtung > 0 ? Qt::UpArrow : Qt::DownArrow))
      QTest::mouseClick(pfeil, Qt::LeftButton);
  }
}

bool Aktiviere(TForm& form) {
  form.Widget()->activateWindow();
  QApplication::setActiveWindow(form.Widget());
  return QTest::qWaitForWindowActive(form.Widget());
}

void WaehleMenue(TForm& form, TMenuItem& menue, TMenuItem& eintrag) {
  // The window is made active, after what is still pending from a message box or another window has
  // happened: an inactive window closes the menu it opens.
  QApplication::processEvents();
  if (!form.Widget()->isActiveWindow() && !Aktiviere(form)) return;
  auto* leiste = form.Widget()->findChild<QMenuBar*>();
  QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier, leiste->actionGeometry(menue.Action()).center());
  auto* liste = menue.Action()->menu<QMenu*>();
  if (!QTest::qWaitForWindowExposed(liste)) return;
  QTest::mouseClick(liste, Qt::LeftButton, Qt::NoModifier, liste->actionGeometry(eintrag.Action()).center());
  if (liste->isVisible()) liste->close();
}
