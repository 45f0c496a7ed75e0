#include "plattform/DeutscheDialoge.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace {

// Qt's file system model writes sizes and dates by the process locale, whatever the default locale;
// this view of it writes them in German. Names, file types and everything else pass unchanged.
class DeutscheDateiangaben : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (dateien && role == Qt::DisplayRole) {
      const QModelIndex quelle = mapToSource(index);
      if (index.column() == kGroesse && !dateien->isDir(quelle))
        return QLocale().formattedDataSize(dateien->size(quelle));
      if (index.column() == kGeaendert)
        return QLocale().toString(dateien->lastModified(quelle), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
  }

 private:
  static constexpr int kGroesse = 1;  // the columns of QFileSystemModel
  static constexpr int kGeaendert = 3;
};

// Gives every file dialog of Qt's own (the program's, the protocol's, the print dialog's) the German
// view before it is first shown.
class DateidialogeAufDeutsch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::Show) {
      auto* dialog = qobject_cast<QFileDialog*>(objekt);
      if (dialog && !dialog->proxyModel() && dialog->findChild<QFileSystemModel*>())
        dialog->setProxyModel(new DeutscheDateiangaben(dialog));
    }
    return QObject::eventFilter(objekt, ereignis);
  }
};

}  // namespace

void DialogeAufDeutsch() {
  // Qt's default locale, not the C library's: dates, sizes and the file types of shared-mime-info
  // (chosen by the default locale's languages) follow it.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QCoreApplication* qt = QCoreApplication::instance();
  const QString name = QStringLiteral("DateidialogeAufDeutsch");
  if (!qt || qt->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
  auto* filter = new DateidialogeAufDeutsch(qt);
  filter->setObjectName(name);
  qt->installEventFilter(filter);
}
