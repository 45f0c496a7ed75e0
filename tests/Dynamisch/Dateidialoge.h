#pragma once
// Answers the next file dialog ("Öffnen", "Speichern unter") with a path, as the operator would type
// it into the dialog's name field and press Return; `ansehen` first sees the dialog as it opened.

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <functional>
#include <string>

inline void BeantworteDateidialog(const std::string& pfad,
                                  std::function<void(const QFileDialog&)> ansehen = {}) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, pfad, ansehen] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    if (ansehen) ansehen(*dialog);
    dialog->selectFile(QString::fromStdString(pfad));
    QMetaObject::invokeMethod(dialog, "accept");
    timer->deleteLater();
  });
  timer->start();
}
