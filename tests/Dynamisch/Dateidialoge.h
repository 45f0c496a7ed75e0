#pragma once
// Answers the next file dialog ("Öffnen", "Speichern unter") with a path, as the operator would type
// it into the dialog's name field and press Return.

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <string>

inline void BeantworteDateidialog(const std::string& pfad) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, pfad] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    dialog->selectFile(QString::fromStdString(pfad));
    QMetaObject::invokeMethod(dialog, "accept");
    timer->deleteLater();
  });
  timer->start();
}
