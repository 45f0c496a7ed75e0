#pragma once
// Inside the layer only: the frame around the control that holds the keyboard focus, drawn just
// outside the control so that it shows on the teal of the window as on any other background.

#include <QPointer>
#include <QWidget>

class Fokusrahmen : public QWidget {
 public:
  // Frames the focused controls among the children of `client`.
  explicit Fokusrahmen(QWidget* client);

  static constexpr int kBreite = 2;  // pixels of the frame, outside the control

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void Folgen(QWidget* fokus);
  void Anpassen();

  QPointer<QWidget> ziel_;
};
