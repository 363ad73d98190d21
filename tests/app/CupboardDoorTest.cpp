// Cupboard doors and drawers of the shipped rooms: a tap opens and shuts
// them, what is behind follows after the door's delay (hidden, squeezed
// away and untouchable while shut), what was put in a drawer is still in
// its place after a restart, and the clinic cupboard's door basket follows
// its two doors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ShippedRoomFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "objects/DoorSlots.h"
#include "objects/IOBasket.h"
#include "objects/IODoor.h"
#include "objects/IODoorBasket.h"
#include "objects/IODrawer.h"
#include "objects/SimpleLight.h"
#include "engine/render/SpriteRenderer.h"

namespace {

class CupboardDoorTest : public ShippedRoomTest {
 protected:
  template <class T>
  T* Find(const std::string& name) const {
    return dynamic_cast<T*>(Named(name));
  }
  // A tap where the door can be touched now (an open door is touched by
  // its swung-out edge).
  void TapFront(Core::IObject* front) {
    const engine::Vector3 at = front->TouchCollider()->bounds().center;
    const engine::Vector3 s = Room()->Camera()->WorldToScreenPoint({at.x, at.y, front->Position().z});
    Run(nlohmann::json::array({{{"tap", {s.x, s.y}}}}));
  }
  static bool Touchable(Core::IObject* o) { return o->TouchCollider()->enabled(); }
  static bool Shown(Core::IObject* o) { return o->gameObject()->activeInHierarchy(); }
  static bool InSlot(Core::IObject* o, Game::IOBasket* b) { return o->transform()->parent() == b->Slot(); }
};

struct FrontCase {
  const char* front;        // the door or drawer
  const char* compartment;  // a basket in its slot
};

std::ostream& operator<<(std::ostream& os, const FrontCase& c) { return os << c.front << " " << c.compartment; }

class CupboardFrontTest : public CupboardDoorTest, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(CupboardFrontTest, WhatIsBehindFollowsAfterTheDelayAndStaysInItsSlotAfterARestart) {
  const FrontCase c = GetParam();
  BootToTownMap();
  Open("ModernHome01");
  Seconds(0.5);
  auto* front = Find<Game::IOCupboardFront>(c.front);
  auto* basket = Find<Game::IOBasket>(c.compartment);
  ASSERT_NE(front, nullptr);
  ASSERT_NE(basket, nullptr);
  EXPECT_EQ(front->CurrentState(), 0);
  EXPECT_FALSE(basket->MainCollider()->enabled()) << "shut from the start";

  TapFront(front);
  EXPECT_EQ(front->CurrentState(), 1);
  EXPECT_FALSE(basket->MainCollider()->enabled()) << "before the delay";
  Seconds(front->openDuration + 0.1);
  EXPECT_TRUE(basket->MainCollider()->enabled());

  DragOnto("Apple", c.compartment);
  Core::IObject* apple = Named("Apple");
  ASSERT_NE(apple, nullptr);
  ASSERT_TRUE(InSlot(apple, basket));
  EXPECT_TRUE(Touchable(apple));

  TapFront(front);
  EXPECT_EQ(front->CurrentState(), 0);
  Frames(2);
  EXPECT_TRUE(Touchable(apple)) << "before the delay";
  Seconds(front->closeDuration + Game::DoorSlots::kSlotSeconds + 0.1);
  EXPECT_FALSE(Shown(apple));
  EXPECT_FALSE(Touchable(apple));
  ExpectNear(basket->Slot()->localScale(), Game::DoorSlots::kShutSlotScale);

  LeaveToTown();
  Restart();
  Open("ModernHome01");
  Seconds(0.5);
  front = Find<Game::IOCupboardFront>(c.front);
  basket = Find<Game::IOBasket>(c.compartment);
  ASSERT_NE(front, nullptr);
  ASSERT_NE(basket, nullptr);
  EXPECT_EQ(front->CurrentState(), 0);
  ASSERT_EQ(basket->child.size(), 1u);
  apple = basket->child[0].get();
  ASSERT_NE(apple, nullptr);
  EXPECT_EQ(apple->GetName(), "Apple");
  EXPECT_TRUE(InSlot(apple, basket));
  EXPECT_FALSE(Shown(apple)) << "restored behind a shut front";

  TapFront(front);
  Seconds(front->openDuration + Game::DoorSlots::kSlotSeconds + 0.1);
  EXPECT_TRUE(Shown(apple));
  EXPECT_TRUE(Touchable(apple));
  ExpectNear(basket->Slot()->localScale(), {1, 1, 1});
  int apples = 0;
  for (auto& [key, o] : Room()->iObjects) apples += o->GetName() == "Apple";
  EXPECT_EQ(apples, 1);
}

INSTANTIATE_TEST_SUITE_P(Kitchen, CupboardFrontTest,
                         ::testing::Values(FrontCase{"KitchenDoorLeft", "CupboardLeft"},
                                           FrontCase{"KitchenDrawer", "DrawerRight"}));

}  // namespace

namespace {

// The clinic cupboard is a door basket behind two doors; the thermometer
// put in its middle lies behind both.
TEST_F(CupboardDoorTest, TheClinicCupboardsContentsCanBeTouchedWhileADoorIsOpenAndAfterAVisit) {
  BootToTownMap();
  Open("Clinic");
  Seconds(0.5);
  auto* cupboard = Find<Game::IODoorBasket>("Cupboard");
  auto* left = Find<Game::IODoor>("CupboardDoorLeft");
  auto* right = Find<Game::IODoor>("CupboardDoorRight");
  ASSERT_NE(cupboard, nullptr);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  ASSERT_EQ(cupboard->doors.size(), 2u);
  EXPECT_TRUE(cupboard->CheckBothDoorsClosed());

  DragOnto("Thermometer", "Cupboard");
  Core::IObject* thermometer = Named("Thermometer");
  ASSERT_TRUE(InSlot(thermometer, cupboard));
  EXPECT_FALSE(Touchable(thermometer)) << "put in behind shut doors";
  EXPECT_FALSE(left->IsOverlappingEntity(thermometer));

  TapFront(left);
  EXPECT_EQ(left->CurrentState(), 1);
  EXPECT_FALSE(cupboard->CheckBothDoorsClosed());
  EXPECT_TRUE(Touchable(thermometer)) << "one door open";
  TapFront(right);
  TapFront(left);
  EXPECT_EQ(left->CurrentState(), 0);
  EXPECT_TRUE(Touchable(thermometer)) << "the right door is still open";
  TapFront(right);
  EXPECT_TRUE(cupboard->CheckBothDoorsClosed());
  EXPECT_FALSE(Touchable(thermometer));

  // A door left open is open again on the next visit, and shut ones hide.
  TapFront(right);
  LeaveToTown();
  const nlohmann::json saved = SavedRoom("Clinic");
  EXPECT_EQ(saved["SceneItems"]["CupboardDoorLeft"]["state"], "0");
  EXPECT_EQ(saved["SceneItems"]["CupboardDoorRight"]["state"], "1");
  Open("Clinic");
  Seconds(0.5);
  cupboard = Find<Game::IODoorBasket>("Cupboard");
  right = Find<Game::IODoor>("CupboardDoorRight");
  ASSERT_EQ(cupboard->child.size(), 1u);
  thermometer = cupboard->child[0].get();
  EXPECT_EQ(right->CurrentState(), 1);
  EXPECT_TRUE(Touchable(thermometer));
  TapFront(right);
  EXPECT_FALSE(Touchable(thermometer));
}

// Opening lifts the drawer over what it holds, one step of 2 per slot; a
// drawer restored open is not lifted twice.
TEST_F(CupboardDoorTest, AnOpenDrawerIsDrawnOverItsSlotsAndShutItGoesBack) {
  BootToTownMap();
  Open("ModernHome01");
  Seconds(0.5);
  auto* drawer = Find<Game::IODrawer>("KitchenDrawer");
  ASSERT_NE(drawer, nullptr);
  ASSERT_NE(drawer->sortingGroup.get(), nullptr);
  const int original = drawer->originalSortingOrder;
  ASSERT_EQ(drawer->slot.size(), 2u);
  int taps = 0;
  drawer->OnTapped.AddListener([&taps] { ++taps; });
  TapFront(drawer);
  Seconds(drawer->openDuration + 0.1);
  EXPECT_EQ(drawer->sortingGroup->sortingOrder(), original + 4);
  EXPECT_EQ(taps, 1);

  LeaveToTown();
  Open("ModernHome01");
  Seconds(0.5);
  drawer = Find<Game::IODrawer>("KitchenDrawer");
  EXPECT_EQ(drawer->CurrentState(), 1);
  EXPECT_EQ(drawer->sortingGroup->sortingOrder(), original + 4);
  TapFront(drawer);
  Seconds(drawer->closeDuration + 0.1);
  EXPECT_EQ(drawer->sortingGroup->sortingOrder(), original);
}

// A ledge along a shut door's foot catches what is let go above it; an
// open door lets it by.
TEST_F(CupboardDoorTest, AShutDoorsLedgeCatchesWhatFallsAndAnOpenOneDoesNot) {
  BootToTownMap();
  Open("ModernHome01");
  Seconds(0.5);
  auto* door = Find<Game::IODoor>("KitchenDoorLeft");
  ASSERT_NE(door, nullptr);
  engine::SceneObject* ledge = engine::SceneObject::Create("Ledge", door->gameObject()->scene());
  ledge->transform()->SetParent(door->transform(), false);
  ledge->transform()->SetLocalPosition({0, -0.75f, 0});
  ledge->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 0.1f});
  door->obstructCollider = ledge->GetComponent<engine::BoxCollider2D>();
  const float ledgeY = door->obstructCollider->bounds().min().y;
  Core::IObject* bun = Named("Bun");
  ASSERT_NE(bun, nullptr);
  auto releaseOverDoor = [&] {
    bun->SetPosition({door->Position().x, ledgeY + 0.8f, bun->Position().z});
    Frames(1);
    bun->OnReleased();
    Seconds(1.5);
  };
  releaseOverDoor();
  EXPECT_NEAR(bun->Bottom(), ledgeY, 1e-3);
  EXPECT_NEAR(bun->Position().z, ledge->transform()->position().z - 0.1f, 1e-3);

  TapFront(door);
  Seconds(door->openDuration + 0.1);
  releaseOverDoor();
  EXPECT_GT(std::fabs(bun->Bottom() - ledgeY), 0.05f) << "an open door stops nothing";
}

TEST_F(CupboardDoorTest, TheCafeCabinetsLightIsOffWhenTheRoomOpensAndItsDoorsSwitchIt) {
  BootToTownMap();
  Open("CoffeeCafe");
  auto* left = Find<Game::IODoor>("CabinetDoorLeft");
  auto* right = Find<Game::IODoor>("CabinetDoorRight");
  ASSERT_TRUE(left && right);
  ASSERT_EQ(left->lights.size(), 1u);
  Game::SimpleLight* glow = left->lights[0].get();
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(right->lights.at(0).get(), glow) << "one light for the cabinet";
  auto* sprite = glow->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  // Off from the start, and still off once the room has settled and a door
  // has been opened (opening does not switch it).
  EXPECT_FALSE(glow->IsOn());
  EXPECT_FALSE(sprite->enabled());
  Seconds(0.5);
  TapFront(left);
  ASSERT_TRUE(RunUntil([&] { return left->CurrentState() == 1; }, 2));
  EXPECT_FALSE(glow->IsOn());
  EXPECT_FALSE(sprite->enabled());

  left->TurnOnLights();
  EXPECT_TRUE(glow->IsOn());
  EXPECT_TRUE(sprite->enabled());
  right->TurnOffLights();
  EXPECT_FALSE(glow->IsOn());
  EXPECT_FALSE(sprite->enabled());
}

}  // namespace
