// The journal of a test report: read back as written, and offered after its window is gone only when
// it holds changes saved nowhere.

#include "pruefung/Berichtsjournal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#ifdef _WIN32
#include <process.h>
#endif
#include <filesystem>
#include <string>

#include "Berichtsbeispiel.h"
#include "pruefung/Pruefberichtsdatei.h"

namespace {

Pruefbericht Beispiel() { return std::get<Pruefbericht>(PruefberichtLesen(kDreiLasten)); }

std::string NeuerOrdner() {
#ifdef _WIN32
  // No mkdtemp on Windows: the process and a count make the name unique.
  static int zaehler = 0;
  const auto ordner = std::filesystem::temp_directory_path() /
                      ("berichtsjournal-" + std::to_string(_getpid()) + "-" + std::to_string(zaehler++));
  std::filesystem::create_directories(ordner);
  return ordner.string();
#else
  std::string vorlage = (std::filesystem::temp_directory_path() / "berichtsjournal-XXXXXX").string();
  return mkdtemp(vorlage.data());
#endif
}

TEST(Berichtsjournal, LiestZurueckWasEsSchrieb) {
  for (const std::string gespeichert : {"", "/home/a/kw3\\n.pruefbericht"}) {
    const Berichtsstand stand{Beispiel(), gespeichert};
    const auto gelesen = BerichtsjournalLesen(BerichtsjournalText(stand));
    ASSERT_TRUE(gelesen) << gespeichert;
    EXPECT_EQ(gelesen->gespeichertIn, gespeichert);
    EXPECT_EQ(PruefberichtText(gelesen->bericht), kDreiLasten);
  }
  EXPECT_FALSE(BerichtsjournalLesen(kDreiLasten));  // a report file is no journal
  const std::string text = BerichtsjournalText({Beispiel(), ""});
  EXPECT_FALSE(BerichtsjournalLesen(text.substr(0, text.size() - 20)));  // cut short: nothing offered
}

TEST(Berichtsjournal, NurUngespeicherteBerichteGegangenerFensterWerdenAngeboten) {
  const std::string ordner = NeuerOrdner();
  auto laufend = std::get<std::unique_ptr<Berichtsjournal>>(Berichtsjournal::Anlegen(ordner));
  ASSERT_FALSE(laufend->Schreiben({Beispiel(), ""}));
  EXPECT_TRUE(VerwaisteBerichte(ordner).Liste().empty());  // its window still runs

  const std::string pfad = laufend->Pfad();
  laufend.reset();  // gone without ending, as after a kill
  {
    VerwaisteBerichte verwaist(ordner);
    ASSERT_EQ(verwaist.Liste().size(), 1u);
    EXPECT_EQ(verwaist.Liste()[0].stand.bericht.punkte.size(), 3u);
    EXPECT_TRUE(VerwaisteBerichte(ordner).Liste().empty());  // held by the first finder
    ASSERT_FALSE(verwaist.Verwerfen(verwaist.Liste()[0]));
  }
  EXPECT_FALSE(std::filesystem::exists(pfad));
  EXPECT_TRUE(VerwaisteBerichte(ordner).Liste().empty());

  // Killed after saving: nothing to offer, and the next look removes it.
  auto getoetet = std::get<std::unique_ptr<Berichtsjournal>>(Berichtsjournal::Anlegen(ordner));
  ASSERT_FALSE(getoetet->Schreiben({Beispiel(), "/tmp/kw3.pruefbericht"}));
  const std::string getoetetPfad = getoetet->Pfad();
  getoetet.reset();
  EXPECT_TRUE(VerwaisteBerichte(ordner).Liste().empty());
  EXPECT_FALSE(std::filesystem::exists(getoetetPfad));

  // Saved, or ended: nothing to offer, nothing left.
  auto gespeichert = std::get<std::unique_ptr<Berichtsjournal>>(Berichtsjournal::Anlegen(ordner));
  ASSERT_FALSE(gespeichert->Schreiben({Beispiel(), "/tmp/kw3.pruefbericht"}));
  const std::string gespeichertPfad = gespeichert->Pfad();
  gespeichert->Beenden();
  gespeichert.reset();
  EXPECT_FALSE(std::filesystem::exists(gespeichertPfad));
  EXPECT_TRUE(VerwaisteBerichte(ordner).Liste().empty());
  std::filesystem::remove_all(ordner);
}

}  // namespace
