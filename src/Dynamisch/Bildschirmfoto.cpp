// Renders the main window as it stands at start into a PNG file (offscreen, no display needed):
//   dynamisch_bildschirmfoto <file.png>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "Dynamisch/TForm_Haupt.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <file.png>\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  Application.Initialize();
  TForm_Haupt form;
  form.Show();
  QApplication::processEvents();
  if (!form.Widget()->grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
