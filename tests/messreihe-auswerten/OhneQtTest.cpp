// A build without Qt evaluates as usual but cannot draw the protocol: --pdf fails, nothing is written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Prozess.h"

namespace {

TEST(OhneQt, PdfWirdAbgelehnt) {
  const TempVerzeichnis dir;
  const std::string pdf = dir.pfad() + "/protokoll.pdf";
  const Lauf lauf = Ausfuehren(MESSREIHE_AUSWERTEN, {"--last", "1000", "--hoechstlast", "2000", "--pdf", pdf},
                               "999.5\n1000.5\n");
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.aus, "");
  EXPECT_EQ(lauf.fehler, "messreihe-auswerten: Das Protokoll konnte nicht als Datei „" + pdf +
                            "“ gespeichert werden: Das Protokoll konnte nicht erzeugt werden.\n");
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
