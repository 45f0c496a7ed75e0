// Work beside the GUI thread: each job off the GUI thread, its result back on it in the order the
// jobs were started, an exception of a job in the error report, and no result for an owner gone.

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <stdexcept>

#include "Testfenster.h"

namespace {

class HintergrundTest : public Testfenster {
 protected:
  static void Abwarten(const THintergrund& hintergrund) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return hintergrund.Offen() == 0; }, 10000));
  }
};

TEST_F(HintergrundTest, ArbeitNebenherErgebnisAufDemGuiThreadInDerReihenfolge) {
  THintergrund hintergrund;
  QThread* const gui = QThread::currentThread();
  std::vector<std::string> ergebnisse;
  for (int i = 0; i < 3; ++i)
    hintergrund.Ausfuehren(
        [i, gui] {
          QThread::msleep(static_cast<unsigned long>(30 - 10 * i));  // the first job takes longest
          return std::to_string(i) + (QThread::currentThread() == gui ? " auf dem GUI-Thread" : " nebenher");
        },
        [&, gui](std::string ergebnis) {
          EXPECT_EQ(QThread::currentThread(), gui);
          ergebnisse.push_back(std::move(ergebnis));
        });
  EXPECT_EQ(hintergrund.Offen(), 3);
  Abwarten(hintergrund);
  EXPECT_EQ(ergebnisse, (std::vector<std::string>{"0 nebenher", "1 nebenher", "2 nebenher"}));
}

// While a job runs, the window goes on taking input.
TEST_F(HintergrundTest, DasFensterAntwortetWaehrendDieArbeitLaeuft) {
  THintergrund hintergrund;
  std::atomic<bool> freigegeben = false;
  bool fertig = false;
  hintergrund.Ausfuehren(
      [&] {
        while (!freigegeben) QThread::msleep(1);
        return 0;
      },
      [&](int) { fertig = true; });
  Tippe(*a, "12");
  EXPECT_EQ(a->Text(), "12");
  EXPECT_FALSE(fertig);
  freigegeben = true;
  Abwarten(hintergrund);
  EXPECT_TRUE(fertig);
}

TEST_F(HintergrundTest, AusnahmeDerArbeitImFehlerbericht) {
  THintergrund hintergrund;
  bool fertig = false;
  hintergrund.Ausfuehren([]() -> int { throw std::runtime_error("Archiv gestört"); },
                         [&](int) { fertig = true; });
  dialoge.Antworte("OK");
  Abwarten(hintergrund);
  EXPECT_FALSE(fertig);
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  EXPECT_EQ(dialoge.Gesehen()[0].text, "Archiv gestört.");
}

TEST_F(HintergrundTest, OhneBesitzerKeinErgebnis) {
  bool fertig = false;
  {
    THintergrund hintergrund;
    hintergrund.Ausfuehren([] { return 1; }, [&](int) { fertig = true; });
  }  // waits for the job, drops its result
  QCoreApplication::processEvents();
  QTest::qWait(20);
  EXPECT_FALSE(fertig);
}

}  // namespace
