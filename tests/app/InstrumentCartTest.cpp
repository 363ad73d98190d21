// The check-up room's instrument cart: what is put on its top rides along
// when the cart is wheeled away, and is still on it after the room reopens.
#include <gtest/gtest.h>

#include "ShippedRoomFixture.h"

namespace {

class InstrumentCartTest : public ShippedRoomTest {
 protected:
  bool OnCart(const char* object) { return HeldOne(object, "InstrumentCart") != nullptr; }
};

TEST_F(InstrumentCartTest, WhatLiesOnTheCartRidesAlongAndStaysOnIt) {
  BootToTownMap();
  NoCharactersStanding();
  OpenHospitalRoom("CheckupRoom");
  ASSERT_NE(Named("InstrumentCart"), nullptr);
  DragOnto("Glasses", "CartTop");
  ASSERT_TRUE(OnCart("Glasses"));

  Core::IObject* glasses = Named("Glasses");
  const float before = glasses->Position().x;
  float x = 0, y = 0;
  ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("InstrumentCart", x, y));
  nlohmann::json steps = nlohmann::json::array({{{"down", {x, y - 20}}, {"id", 0}}});
  for (int i = 1; i <= 10; ++i) steps.push_back({{"move", {x - 25.0f * i, y - 20}}, {"id", 0}});
  steps.push_back({{"frames", 30}});
  steps.push_back({{"up", {x - 250.0f, y - 20}}, {"id", 0}});
  Run(steps);
  ASSERT_TRUE(RunUntil([&] { return !Named("InstrumentCart")->IsSelected(); }, 5));
  Seconds(1.5);
  EXPECT_TRUE(OnCart("Glasses"));
  EXPECT_LT(Named("Glasses")->Position().x, before - 1.0f) << "rode along with the cart";

  LeaveToTown();
  Restart();
  NoCharactersStanding();
  OpenHospitalRoom("CheckupRoom");
  EXPECT_TRUE(OnCart("Glasses")) << "still on the cart after reopening";
}

}  // namespace
