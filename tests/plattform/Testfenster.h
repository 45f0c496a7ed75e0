#pragma once
// A bare form with a few controls of each kind, shown, for the tests of the platform layer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dialoge.h"
#include "Eingabe.h"
#include "plattform/Plattform.h"

class Testfenster : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetBounds(0, 0, 500, 400);
    a->SetBounds(10, 10, 80, 24);
    b->SetBounds(10, 50, 80, 24);
    c->SetBounds(10, 90, 80, 24);
    a->SetTabOrder(0);
    b->SetTabOrder(1);
    c->SetTabOrder(2);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
  }

  TForm form{"Testfenster"};
  TEdit* a = form.Create<TEdit>(&form, "A");
  TEdit* b = form.Create<TEdit>(&form, "B");
  TEdit* c = form.Create<TEdit>(&form, "C");
  std::vector<std::string> protokoll;  // what the handlers did, in order
  Dialoge dialoge;
};
