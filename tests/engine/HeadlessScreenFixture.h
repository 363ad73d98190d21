#pragma once
// A fresh world drawing to a small headless screen; the screen size from
// before the test comes back after it.
#include "EngineTestFixture.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"

class HeadlessScreenTest : public EngineTest {
 protected:
  void OpenScreen(int w, int h) {
    savedW_ = engine::Screen::width();
    savedH_ = engine::Screen::height();
    ASSERT_TRUE(engine::Display::Open(true, w, h, "test"));
  }
  void TearDown() override {
    EngineTest::TearDown();
    if (savedW_ > 0) engine::Display::Open(true, savedW_, savedH_, "restore");
  }

 private:
  int savedW_ = 0, savedH_ = 0;
};
