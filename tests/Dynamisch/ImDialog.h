#pragma once
// A dialog of the platform layer's own (not a message box), answered by the test while it is open:
// plan the steps before the action that opens it.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <string>

inline void ImDialog(const std::string& name, const std::function<void(QDialog&)>& schritte) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, name, schritte] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->objectName().toStdString() != name || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    schritte(*dialog);
  });
  timer->start();
}
