// Watchers told after each event once its outermost handler has finished: an event nested in another
// (a text written by a handler) does not count, and a watcher's error goes to the error report.

#include "Testfenster.h"

class EreignisendeTest : public Testfenster {
 protected:
  void TearDown() override { Application.RemoveEventDoneWatchers(this); }
};

TEST_F(EreignisendeTest, NachDemAeusserstenHandler) {
  a->OnChange = [this](TObject*) {
    protokoll.push_back("A " + a->Text());
    b->SetText(a->Text());  // sets off B's handler, nested
  };
  b->OnChange = [this](TObject*) { protokoll.push_back("B " + b->Text()); };
  Application.AddEventDoneWatcher(this, [this] { protokoll.push_back("fertig"); });
  Tippe(*a, "12");
  EXPECT_EQ(protokoll, (std::vector<std::string>{"A 1", "B 1", "fertig", "A 12", "B 12", "fertig"}));
  Application.RemoveEventDoneWatchers(this);
  Tippe(*a, "3");
  EXPECT_EQ(protokoll.back(), "B 123");
}

TEST_F(EreignisendeTest, FehlerDesBeobachtersImFehlerbericht) {
  a->OnChange = [](TObject*) {};
  Application.AddEventDoneWatcher(this, [] { throw std::runtime_error("Beobachter gestört"); });
  dialoge.Antworte("OK");
  Tippe(*a, "1");
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  EXPECT_EQ(dialoge.Gesehen()[0].text, "Beobachter gestört.");
}
