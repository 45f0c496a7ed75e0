// The main of every GUI test program: one Qt application (offscreen unless told otherwise) for
// all tests, the platform layer initialised on it, then GoogleTest.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "plattform/TApplication.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Remembered settings and data go to folders of the run's own, never into the user's; a child
  // process started by a test shares its parent's.
  QTemporaryDir einstellungen;
  if (qEnvironmentVariableIsEmpty("DYNAMISCH_TEST_ORDNER")) {
    qputenv("DYNAMISCH_TEST_ORDNER", einstellungen.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", einstellungen.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", einstellungen.filePath(QStringLiteral("data")).toLocal8Bit());
  }
  QApplication qt(argc, argv);
  Application.Initialize();
  return RUN_ALL_TESTS();
}
