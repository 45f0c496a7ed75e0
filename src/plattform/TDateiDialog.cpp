/*
 * Runs a modal Qt file dialog set up from the object's fields and writes the choice back only on
 * acceptance, so cancelling leaves FileName, FilterIndex and the caller's list unchanged.
 */
#include "plattform/TDateiDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "plattform/QtBruecke.h"

bool TFileDialog::Run(bool speichern, bool mehrere, std::vector<std::string>* alle) {
  QFileDialog dialog(QApplication::activeWindow(), ZuQString(Title), ZuQString(InitialDir),
                     ZuQString(Filter));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Multiple selection counts only when opening; saving also accepts a name that does not exist
  // yet.
  dialog.setFileMode(speichern ? QFileDialog::AnyFile : mehrere ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  if (!DefaultExt.empty()) dialog.setDefaultSuffix(ZuQString(DefaultExt));
  const QStringList filter = dialog.nameFilters();
  // FilterIndex counts from 0; one out of range leaves Qt's own preselection.
  if (FilterIndex >= 0 && FilterIndex < filter.size()) dialog.selectNameFilter(filter[FilterIndex]);
  if (!FileName.empty()) dialog.selectFile(ZuQString(FileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  FileName = ZuUtf8(dialog.selectedFiles().front());
  if (alle) {
    alle->clear();
    for (const QString& datei : dialog.selectedFiles()) alle->push_back(ZuUtf8(datei));
  }
  // Becomes -1 when the chosen filter is not in the list.
  FilterIndex = static_cast<int>(filter.indexOf(dialog.selectedNameFilter()));
  return true;
}
