// The protocol tests need a QApplication (fonts, widgets) and run without a display. They run under
// a German locale, so a number that slipped through locale formatting would show a decimal comma.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // Remembered settings go to a folder of the run's own, never into the user's.
  QTemporaryDir einstellungen;
  qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
