// Qt's dialogs speak German whatever the process locale: the file dialog of "Öffnen…" shows the
// size, type and date of a file in German. The program runs under the locale CTest gives it
// (C.UTF-8 and de_DE.UTF-8, see CMakeLists.txt); the C library's locale stays the process's.

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <clocale>

#include "FensterTest.h"

namespace {

struct Dateiangaben {
  std::string groesse, typ, geaendert;
};

// Opens "Öffnen…", shows the folder in the dialog's detail view with the files of values, reads the row of
// the file as the operator sees it once the dialog has looked the file up, and closes the dialog.
Dateiangaben ImDateidialog(TForm_Haupt& f, Reihendokument& dokument, const QString& ordner,
                           const QString& name) {
  Dateiangaben angaben;
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [&angaben, timer, ordner, name, runden = 0]() mutable {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    if (++runden > 6000) {  // the file never showed: the dialog is closed all the same
      dialog->reject();
      timer->deleteLater();
      return;
    }
    if (dialog->directory().absolutePath() != ordner) {
      dialog->setViewMode(QFileDialog::Detail);
      dialog->setDirectory(ordner);
      dialog->selectNameFilter(dialog->nameFilters().filter(QStringLiteral("*.txt")).value(0));
      return;
    }
    auto* ansicht = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    const QAbstractItemModel* modell = ansicht->model();
    for (int zeile = 0; zeile < modell->rowCount(ansicht->rootIndex()); ++zeile) {
      const auto spalte = [&](int s) {
        return modell->index(zeile, s, ansicht->rootIndex()).data().toString().toStdString();
      };
      if (spalte(0) != name.toStdString() || spalte(1).empty() || spalte(2).empty()) continue;
      angaben = {spalte(1), spalte(2), spalte(3)};
      dialog->reject();
      timer->deleteLater();
      return;
    }
  });
  timer->start();
  WaehleMenue(f, *dokument.Menu_Datei, *dokument.Menu_Oeffnen);
  return angaben;
}

TEST_F(FensterTest, DateidialogZeigtGroesseTypUndDatumDeutsch) {
  QTemporaryDir ordner;
  QFile datei(ordner.filePath(QStringLiteral("werte.txt")));
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  datei.write(QByteArray(1567, '1'));
  datei.flush();  // the time is set after the last write
  ASSERT_TRUE(
      datei.setFileTime(QDateTime(QDate(2025, 3, 4), QTime(9, 5)), QFileDevice::FileModificationTime));
  datei.close();

  const Dateiangaben angaben = ImDateidialog(F(), Z().dokument, ordner.path(), QStringLiteral("werte.txt"));
  EXPECT_EQ(angaben.groesse, "1,53 KiB");
  EXPECT_EQ(angaben.typ, "Einfaches Textdokument");
  EXPECT_EQ(angaben.geaendert, "04.03.25 09:05");
}

// The number text never goes through the C library's locale; German dialogs must not make it German.
TEST_F(FensterTest, ClibGebietsschemaBleibtDasDesProzesses) {
  EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), qgetenv("LANG").toStdString());
  EXPECT_EQ(F().Edit_maxLast->Text(), "     0.00");
}

}  // namespace
