// Renders the main window into PNG files (offscreen, no display needed), at start and along one
// session: valid settings, three values with their results, a fuchsia field with its tooltip, the
// print dialog (in German, as Qt's own dialogs are), and the error report when the maximum capacity
// reads 0.
//   dynamisch_bildschirmfoto <folder>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <cstdio>

#include "Dynamisch/Zusammenbau.h"

namespace {

bool Speichern(QWidget* widget, const QDir& ordner, const char* name) {
  QApplication::processEvents();
  const QString datei = ordner.filePath(QString::fromLatin1(name));
  if (widget->grab().save(datei, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
  return false;
}

// The window with the tooltip that the mouse resting on the control shows; the tooltip is a window
// of its own, so it is painted into the picture where it stands.
bool MitHinweisSpeichern(TForm& form, TControl& control, const QDir& ordner, const char* name) {
  QWidget* feld = control.Widget();
  QToolTip::showText(feld->mapToGlobal(feld->rect().center()), feld->toolTip(), feld);
  QApplication::processEvents();
  QPixmap bild = form.Widget()->grab();
  for (QWidget* fenster : QApplication::topLevelWidgets()) {
    if (!fenster->isVisible() || !fenster->inherits("QTipLabel")) continue;
    QPainter maler(&bild);
    maler.drawPixmap(fenster->pos() - form.Widget()->mapToGlobal(QPoint(0, 0)), fenster->grab());
  }
  QToolTip::hideText();
  const QString datei = ordner.filePath(QString::fromLatin1(name));
  if (bild.save(datei, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window as at a first start, with settings and journals in folders of this run's own: the
  // series typed here must never be offered back to the user's next window.
  QTemporaryDir eigeneOrdner;
  qputenv("XDG_CONFIG_HOME", eigeneOrdner.filePath(QStringLiteral("config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", eigeneOrdner.filePath(QStringLiteral("data")).toLocal8Bit());
  QApplication qt(argc, argv);
  Application.Initialize();
  const QDir ordner(QString::fromLocal8Bit(argv[1]));
  TForm_Haupt form;
  const Zusaetze zusaetze = ZusaetzeAnhaengen(form);
  form.Show();
  bool ok = Speichern(form.Widget(), ordner, "start.png");

  // Program writes set off the same handlers as typing.
  form.Edit_maxLast->SetText("2000");
  form.UpDown_NkStellen->Step(+1);
  form.Edit_Last->SetText("1000");
  ok &= Speichern(form.Widget(), ordner, "einstellungen.png");

  for (const char* wert : {"999.5", "1000.5", "1001"}) {
    form.Edit_Messw->SetText(wert);
    form.Button_uebern->Click();
  }
  ok &= Speichern(form.Widget(), ordner, "drei-werte.png");

  // The verdict window beside it: two criteria passed, the minimum number of weighings not reached.
  zusaetze.pruefung.Einstellungen = {
      .klasse = "XIII(1)", .eichwert = "0.5", .pruefart = Pruefart::erst, .mindestzahl = "5"};
  zusaetze.pruefung.FensterZeigen();
  ok &= Speichern(zusaetze.pruefung.Fenster()->Widget(), ordner, "pruefung.png");
  zusaetze.pruefung.Fenster()->Close();

  // A test report of two series beside it.
  Pruefkennung& kennung = zusaetze.dokument.Zustand().Kennung;
  kennung.pruefling = "Kontrollwaage KW-3";
  kennung.seriennummer = "4711";
  kennung.pruefer = "A. Muster";
  zusaetze.berichte.ReiheHinzufuegen("nahe Max/2");
  zusaetze.berichte.ReiheHinzufuegen("nahe Max, 60 m/min");
  zusaetze.berichte.FensterZeigen();
  ok &= Speichern(zusaetze.berichte.Fenster()->Widget(), ordner, "bericht.png");
  zusaetze.berichte.Fenster()->Close();

  form.Edit_Messw->SetText("1,5");
  ok &= MitHinweisSpeichern(form, *form.Edit_Messw, ordner, "fuchsia-hinweis.png");
  form.Edit_Messw->SetText("1000");

  QPrinter drucker;
  QPrintDialog druckdialog(&drucker, form.Widget());
  druckdialog.show();
  ok &= Speichern(&druckdialog, ordner, "druckdialog.png");
  druckdialog.reject();

  // The error report is modal: photograph it from inside its own event loop, then close it.
  form.Edit_maxLast->SetText("0");
  QTimer::singleShot(200, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ok &= Speichern(box, ordner, "fehlerbericht.png");
      box->accept();
    }
  });
  form.Button_uebern->Click();
  return ok ? 0 : 1;
}
