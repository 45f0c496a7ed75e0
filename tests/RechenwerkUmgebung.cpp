// Linked into every core suite: before any test, the arithmetic must run in its mode (with the x87:
// 64-bit precision, rounding to nearest); otherwise no expected text would mean anything.

#include <gtest/gtest.h>

#include "Unit_fuer_ALLE/Rechenmodus.h"

namespace {

class Rechenwerk : public testing::Environment {
 public:
  void SetUp() override {
    if (const auto fehler = Rechenmodus::RechenwerkPruefen()) GTEST_FAIL() << *fehler;
  }
};

[[maybe_unused]] const testing::Environment* const kRechenwerk = testing::AddGlobalTestEnvironment(new Rechenwerk);

}  // namespace
