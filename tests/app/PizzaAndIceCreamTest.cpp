// The pizza shop's dough corner and the ice-cream counter, played with a
// finger: the bowl mixes only oil, water and flour, its beating adds up over
// several goes and it takes one egg; the first dough ever made shows a hint
// once; the rolling pin takes the dough through its stages to a pizza base;
// the topping machine works only with a pizza in its tray; a dough on a
// plate keeps its stage over a restart; the scoop swaps only to another
// flavour and serves into a cone, a mouth and the hungry toy.
#include <gtest/gtest.h>

#include <string>

#include "FingerRoomFixture.h"
#include "LooseItem.h"
#include "ShippedGuids.h"
#include "characters/CharacterMouth.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "hospital/IODough.h"
#include "hospital/IODoughMaker.h"
#include "hospital/IOIceCreamTub.h"
#include "hospital/IOScoop.h"
#include "hospital/IOToppingMachine.h"
#include "hospital/IObjectHolder.h"
#include "objects/IOEatable.h"
#include "props/kitchen/IOPlate.h"

namespace {

constexpr const char* kDough = "2f81e425bc07e62165ebaba08bec17c3";
constexpr const char* kStrawberry = "c01fb3640118a4be108494caa96c1a13";
constexpr const char* kChocolate = "2398cd9b35d33ab64e4b1da50162b26a";

class DoughCornerTest : public FingerRoomTest {
 protected:
  void SetUp() override {
    FingerRoomTest::SetUp();
    BootToTownMap();
    Open("PizzaShop");
    Seconds(0.5);
    ScrollTowards(12.0f);
  }
  template <class T>
  T* Fixed(const char* name) const {
    engine::Transform* t = Part(name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }
  Game::IODoughMaker* Bowl() const { return Fixed<Game::IODoughMaker>("MixingBowl"); }
  engine::Vector3 OverBowl(float up = 0.7f) const { return Bowl()->transform()->position() + engine::Vector3{0, up, 0}; }
  // A tool held over the bowl for `seconds`, then lifted away and let go on the worktop.
  void Pour(const char* tool, double seconds) {
    Core::IObject* t = Named(tool);
    ASSERT_NE(t, nullptr) << tool;
    const engine::Vector3 home = t->Position();
    PressAndGlide(t, OverBowl(), seconds);
    GlideHeld(t, home + engine::Vector3{0, 0.3f, 0}, 0.1);
    Release(t);
  }
  // All four ingredients in and beaten: the bowl's dough.
  Game::IODough* MixDough() {
    for (const char* tool : {"OilBottle", "WaterJug", "FlourBag"}) Pour(tool, 0.4);
    Pour("Beater", Game::IODoughMaker::kMixSeconds + 0.3);
    return dynamic_cast<Game::IODough*>(Bowl()->Dough());
  }
  // The rolling pin held over `dough` until it has rolled it to `stage` (or
  // past its last stage into a pizza base), then lifted and let go.
  void Roll(Game::IODough* dough, int stage) {
    Core::IObject* pin = Named("RollingPin");
    ASSERT_NE(pin, nullptr);
    engine::Ref<Game::IODough> d(dough);
    PressAndGlide(pin, dough->Position() + engine::Vector3{0, 0.3f, 0}, 0);
    EXPECT_TRUE(RunUntil([&] { return !d || d->IsPizzaSpawned() || d->Stage() >= stage; }, 6));
    NudgeHeld({0, 1.5f, 0}, 0.1);
    Release(pin);
  }
  Game::IOPlate* ShopPlate() const {
    for (auto* p : Room()->GetComponentsInChildren<Game::IOPlate>())
      if (!p->Parent()) return p;
    return nullptr;
  }
  int Events(const char* category) const {
    int n = 0;
    for (const std::string& t : EventTexts("PizzaFeature")) n += t == category ? 1 : 0;
    return n;
  }
};

TEST_F(DoughCornerTest, MixingNeedsOilWaterAndFlourAndItsTwoSecondsAddUpAcrossLifts) {
  Game::IODoughMaker* bowl = Bowl();
  ASSERT_NE(bowl, nullptr);
  // The beater alone does nothing.
  Pour("Beater", 1.0);
  EXPECT_EQ(bowl->_mixedAmount, 0);
  for (const char* tool : {"OilBottle", "WaterJug"}) Pour(tool, 0.4);
  Pour("Beater", 1.0);
  EXPECT_EQ(bowl->_mixedAmount, 0) << "still no flour";
  Pour("FlourBag", 0.4);
  EXPECT_TRUE(bowl->_isOil && bowl->_isWater && bowl->_isFlour);

  // One egg goes in; a second is refused.
  auto eggs = std::vector<Core::IObject*>{};
  for (auto& [key, o] : Room()->iObjects)
    if (o && o->GetName() == "Egg") eggs.push_back(o);
  ASSERT_EQ(eggs.size(), 2u);
  engine::Ref<Core::IObject> first(eggs[0]);
  Carry(eggs[0], OverBowl(0.5f));
  EXPECT_EQ(bowl->Egg(), eggs[0]);
  Carry(eggs[1], OverBowl(0.5f));
  EXPECT_EQ(bowl->Egg(), eggs[0]);
  EXPECT_NE(eggs[1]->Parent(), static_cast<Core::IEntity*>(bowl));

  // A while of beating, a lift, and a while more make the dough.
  Pour("Beater", 0.6);
  const float firstGo = bowl->_mixedAmount;
  EXPECT_GT(firstGo, 0.6f);
  EXPECT_LT(firstGo, Game::IODoughMaker::kMixSeconds);
  EXPECT_EQ(bowl->Dough(), nullptr);
  EXPECT_NEAR(bowl->_mixedAmount, firstGo, 1e-4f) << "kept while the beater is away";
  Pour("Beater", Game::IODoughMaker::kMixSeconds - firstGo);
  ASSERT_NE(bowl->Dough(), nullptr);
  EXPECT_TRUE(bowl->_isMixed);
  EXPECT_FALSE(first) << "the egg went into the dough";
  EXPECT_EQ(Events("Dough"), 1);
}

TEST_F(DoughCornerTest, TheHintShowsAfterTheFirstDoughOnlyAndRollingEndsInAPizzaBase) {
  Game::IODoughMaker* bowl = Bowl();
  ASSERT_NE(bowl, nullptr);
  engine::SceneObject* hint = bowl->thoughtBubble.get();
  ASSERT_NE(hint, nullptr);
  ASSERT_EQ(engine::PlayerPrefs::GetInt(Game::IODoughMaker::kHintShownKey, 0), 0);
  Game::IODough* dough = MixDough();
  ASSERT_NE(dough, nullptr);
  Seconds(1.2);
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Game::IODoughMaker::kHintShownKey, 0), 1);

  // Out of the bowl onto the free end of the worktop: the bowl is ready again.
  Carry(dough, {15.0f, -6.0f, dough->Position().z});
  EXPECT_NE(dough->Parent(), static_cast<Core::IEntity*>(bowl));
  EXPECT_FALSE(bowl->_isMixed);
  EXPECT_FALSE(hint->activeSelf());
  Game::IODough* second = MixDough();
  ASSERT_NE(second, nullptr);
  Seconds(1.2);
  EXPECT_FALSE(hint->activeSelf()) << "once per installation";

  // Rolled: a stage a second, and past the last stage a pizza base.
  ASSERT_EQ(dough->Stage(), 0);
  Roll(dough, 1);
  EXPECT_EQ(dough->Stage(), 1);
  engine::Ref<Game::IODough> kept(dough);
  Roll(dough, 99);
  EXPECT_EQ(Events("Pizza Base"), 1);
  Seconds(0.6);
  EXPECT_FALSE(kept) << "the dough is gone in its puff";
  EXPECT_EQ(Events("Dough"), 2);
}

TEST_F(DoughCornerTest, TheToppingMachineWorksOnlyWithAPizzaInItsTrayAndThePizzaIsServed) {
  auto* machine = Fixed<Game::IOToppingMachine>("ToppingMachine");
  ASSERT_NE(machine, nullptr);
  Game::IObjectHolder* tray = machine->holder.get();
  ASSERT_NE(tray, nullptr);
  const auto toppingsOut = [&] {
    int n = 0;
    for (auto* e : Room()->GetComponentsInChildren<Game::IOEatable>())
      n += e->GetName().rfind("Topping", 0) == 0 ? 1 : 0;
    return n;
  };
  // An empty tray: nothing drops.
  TapScreen(Screen(machine->Position() + engine::Vector3{0, 0.5f, 0}));
  Seconds(1.5);
  EXPECT_EQ(toppingsOut(), 0);

  // The rolled base into the tray, then a tap: a topping on the pizza.
  Game::IODough* dough = MixDough();
  ASSERT_NE(dough, nullptr);
  Carry(dough, {15.0f, -6.0f, dough->Position().z});
  Roll(dough, 99);
  Seconds(0.6);
  Core::IObject* base = nullptr;
  for (auto* e : Room()->GetComponentsInChildren<Game::IOEatable>())
    if (e->MergeId == Core::ID::MergeID::PIZZABASE && e->Position().x > 9) base = e;
  ASSERT_NE(base, nullptr);
  Carry(base, tray->transform()->position() + engine::Vector3{0, 0.1f, 0});
  ASSERT_EQ(tray->GetHoldObject(), base);
  TapScreen(Screen(machine->Position() + engine::Vector3{0, 0.5f, 0}));
  Seconds(0.8);
  EXPECT_EQ(toppingsOut(), 0) << "a second after the tap";
  Seconds(0.4);
  ASSERT_EQ(toppingsOut(), 1);
  TapScreen(Screen(machine->Position() + engine::Vector3{0, 0.5f, 0}));
  Seconds(1.3);
  EXPECT_EQ(toppingsOut(), 2);
  for (auto* e : Room()->GetComponentsInChildren<Game::IOEatable>())
    if (e->GetName().rfind("Topping", 0) == 0) EXPECT_TRUE(e->transform()->IsChildOf(base->transform()));

  // The pizza waits in the tray, toppings and all, while the child is away.
  LeaveToTown();
  Open("PizzaShop");
  Seconds(0.5);
  machine = Fixed<Game::IOToppingMachine>("ToppingMachine");
  tray = machine->holder.get();
  ASSERT_NE(tray->GetHoldObject(), nullptr);
  base = tray->GetHoldObject();
  EXPECT_EQ(base->MergeId, Core::ID::MergeID::PIZZABASE);
  EXPECT_EQ(toppingsOut(), 2);
  ScrollTowards(12.0f);

  // Served: onto the shop's plate.
  ScrollTowards(4.0f);
  Game::IOPlate* plate = ShopPlate();
  ASSERT_NE(plate, nullptr);
  Carry(base, plate->Position() + engine::Vector3{0, 0.3f, 0});
  ASSERT_EQ(base->Parent(), plate);
}

TEST_F(DoughCornerTest, ADoughOnAPlateKeepsItsStageOverARestart) {
  auto* dough = MakeLooseItem<Game::IODough>(Room(), kDough, {7.0f, -8.6f, 7.0f});
  ASSERT_NE(dough, nullptr);
  Seconds(0.5);
  Roll(dough, 1);
  ASSERT_EQ(dough->Stage(), 1);
  ScrollTowards(4.0f);
  Game::IOPlate* plate = ShopPlate();
  ASSERT_NE(plate, nullptr);
  Carry(dough, plate->Position() + engine::Vector3{0, 0.3f, 0});
  ASSERT_EQ(dough->Parent(), plate);

  LeaveToTown();
  Restart();
  Open("PizzaShop");
  Seconds(0.5);
  Game::IODough* back = nullptr;
  for (auto* d : Room()->GetComponentsInChildren<Game::IODough>()) back = d;
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Stage(), 1);
  ASSERT_NE(back->Parent(), nullptr);
  EXPECT_NE(dynamic_cast<Game::IOPlate*>(back->Parent()), nullptr);
}

class IceCreamCounterTest : public FingerRoomTest {
 protected:
  void SetUp() override {
    FingerRoomTest::SetUp();
    BootToTownMap();
    Open("IceCreamShop");
    Seconds(0.5);
    ScrollTowards(-2.0f);
  }
  engine::Vector3 Over(const char* name, float up) {
    engine::Transform* t = Part(name);
    EXPECT_NE(t, nullptr) << name;
    return t ? t->position() + engine::Vector3{0, up, 0} : engine::Vector3{};
  }
  Game::IOScoop* Scoop() const { return dynamic_cast<Game::IOScoop*>(Named("IceCreamScoop")); }
};

TEST_F(IceCreamCounterTest, AScoopSwapsOnlyToAnotherFlavourAndServesIntoAConeAMouthAndTheToy) {
  Game::IOScoop* scoop = Scoop();
  ASSERT_NE(scoop, nullptr);
  PressAndGlide(scoop, Over("TubStrawberry", 0.5f), 0.3);
  ASSERT_NE(scoop->Carried(), nullptr);
  EXPECT_EQ(scoop->Carried()->PrefabGuid(), kStrawberry);
  engine::Ref<Game::IOEatable> firstBall(scoop->Carried());
  // Up and into the same tub again: the same ball.
  NudgeHeld({0, 1.5f, 0});
  NudgeHeld({0, -1.5f, 0});
  EXPECT_EQ(scoop->Carried(), firstBall.get());
  // Another flavour swaps it.
  NudgeHeld({0, 1.5f, 0});
  GlideHeld(scoop, Over("TubChocolate", 0.5f), 0.3);
  ASSERT_NE(scoop->Carried(), nullptr);
  EXPECT_EQ(scoop->Carried()->PrefabGuid(), kChocolate);
  Frames(2);
  EXPECT_FALSE(firstBall);

  // Into a cone, taken down from the shelf first.
  NudgeHeld({0, 2.5f, 0});
  GlideHeld(scoop, {1.5f, -8.4f, scoop->Position().z}, 0.1);
  Release(scoop);
  auto* cone = dynamic_cast<Game::IOEatable*>(Named("IceCreamCone"));
  ASSERT_NE(cone, nullptr);
  Carry(cone, {-1.0f, -8.5f, cone->Position().z});
  PressAndGlide(scoop, scoop->Position() + engine::Vector3{0, 0.5f, 0}, 0.1);
  engine::Ref<Game::IOEatable> ball(scoop->Carried());
  // Up above the tubs, across, and down onto the cone.
  NudgeHeld({0, 2.0f, 0});
  GlideHeld(scoop, {cone->Position().x, scoop->Position().y, scoop->Position().z}, 0.1);
  GlideHeld(scoop, cone->Position() + engine::Vector3{0, 0.75f, 0}, 0.3);
  ASSERT_TRUE(ball);
  EXPECT_EQ(scoop->Carried(), nullptr);
  EXPECT_TRUE(ball->transform()->IsChildOf(cone->transform()));
  NudgeHeld({0, 2.0f, 0});
  GlideHeld(scoop, {2.0f, -8.4f, scoop->Position().z}, 0.1);
  Release(scoop);

  // A grown-up eats from the scoop.
  Game::PaletteObject* girl = testing_support::DragOutOfPalette(Room(), Palette(), kGirl, {0.5f, -8.4f, 8.0f});
  ASSERT_NE(girl, nullptr);
  Seconds(1.5);
  auto* mouth = girl->GetComponentInChildren<Game::CharacterMouth>();
  ASSERT_NE(mouth, nullptr);
  PressAndGlide(scoop, Over("TubStrawberry", 2.5f), 0.1);
  GlideHeld(scoop, Over("TubStrawberry", 0.5f), 0.3);
  engine::Ref<Game::IOEatable> treat(scoop->Carried());
  ASSERT_TRUE(treat);
  NudgeHeld({0, 2.0f, 0});
  GlideHeld(scoop, mouth->transform()->position() + engine::Vector3{0, 1.0f, 0}, 0.1);
  GlideHeld(scoop, mouth->transform()->position(), 0.3);
  EXPECT_EQ(scoop->Carried(), nullptr);
  Seconds(1.1);
  EXPECT_FALSE(treat) << "eaten a second later";
  NudgeHeld({0, 2.0f, 0});
  Release(scoop);

  // The cone with its ice cream goes to the hungry toy across the shop.
  engine::Ref<Game::IOEatable> served(cone);
  Carry(cone, {3.0f, -8.5f, cone->Position().z});
  ScrollTowards(6.0f);
  Carry(cone, Over("ToyMonster", 0.0f));
  Seconds(0.4);
  EXPECT_FALSE(served) << "the toy ate it";
}

}  // namespace
