// The program's own pictures are read in their known formats: no image format plugin is loaded to
// guess one, which would cost start-up time. In a program of its own, so that nothing else has loaded
// one before.

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <fstream>
#include <string>
#include <vector>

#include "plattform/Plattform.h"

namespace {

// The image format plugins in the process, read from its memory map (empty where there is none).
std::vector<std::string> Bildformatmodule() {
  std::vector<std::string> module;
  std::ifstream karte("/proc/self/maps");
  for (std::string zeile; std::getline(karte, zeile);)
    if (zeile.find("/imageformats/") != std::string::npos) module.push_back(zeile);
  return module;
}

}  // namespace

TEST(Bilder, LogoUndProgrammsymbolLadenKeinBildformatModul) {
  EXPECT_FALSE(QApplication::windowIcon().isNull());  // set when the application started
  TForm form("Form_Bild");
  TImage logo(&form, "Image_Logo");
  ASSERT_TRUE(logo.LoadFromFile(":/Logo.bmp"));
  EXPECT_GT(logo.PictureWidth(), 0);
  EXPECT_EQ(Bildformatmodule(), std::vector<std::string>{});
}
