// A build without Qt evaluates as usual but refuses --pdf, before it writes anything.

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
  EXPECT_EQ(lauf.fehler,
            "messreihe-auswerten: --pdf: dieses Programm ist ohne das Protokoll gebaut (ohne Qt); keine "
            "PDF-Datei geschrieben.\n");
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
