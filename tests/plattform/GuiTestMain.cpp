// The main of every GUI test program: one Qt application (offscreen unless told otherwise) for
// all tests, the platform layer initialised on it, then GoogleTest.

#include <gtest/gtest.h>

#include <QApplication>

#include "plattform/TApplication.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  Application.Initialize();
  return RUN_ALL_TESTS();
}
