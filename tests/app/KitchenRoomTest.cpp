// The kitchens of the shipped rooms, played by screen pointers: glasses fill
// at the water cooler (a glass does not pour into another), the ladle scoops soup from
// the pot into a glass or a jug, the stove cooks what is in
// the pan, the oven turns ingredients into a dish by its recipes (and keeps
// the dish with the room), a dough packet opens into a pizza base.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ShippedRoomFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/EatableState.h"
#include "objects/IELiquidDispenser.h"
#include "objects/IEStove.h"
#include "objects/IOAnimatedDoor.h"
#include "objects/IOEatable.h"
#include "objects/IOGlass.h"
#include "objects/IOLadle.h"
#include "objects/IOLiquidCarrier.h"
#include "objects/IOOven.h"
#include "objects/IOPacket.h"
#include "objects/IOUtensils.h"

namespace {

class KitchenRoomTest : public ShippedRoomTest {
 protected:
  // Every registered object of that name, nearest the left first.
  std::vector<Core::IObject*> AllNamed(const std::string& name) const {
    std::vector<Core::IObject*> out;
    for (auto& [key, o] : Room()->iObjects)
      if (Core::IEntity::ChangeObjectName(o->GetName()) == name && o->gameObject()->activeInHierarchy())
        out.push_back(o);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->Position().x < b->Position().x; });
    return out;
  }
  template <class T>
  T* First(const std::string& name) const {
    auto all = AllNamed(name);
    return all.empty() ? nullptr : dynamic_cast<T*>(all.front());
  }
  engine::Vector2 ScreenOf(engine::Vector3 world) const {
    const engine::Vector3 s = Room()->Camera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Finger down on `what`, carried so that its bottom hangs at `target`
  // (world units; a held object rides above the finger), held there for
  // `holdFrames`, then let go unless told to keep holding.
  void Carry(Core::IObject* what, engine::Vector3 target, int holdFrames = 60, bool release = true) {
    ASSERT_NE(what, nullptr);
    const engine::Vector2 start = ScreenOf(what->Position());
    const float pixelsPerUnit = engine::Screen::height() / (2 * Room()->Camera()->orthographicSize());
    engine::Vector2 end = ScreenOf(target);
    end.y += (what->Height() / 2 - what->elevationOffset) * pixelsPerUnit;
    nlohmann::json steps = nlohmann::json::array({{{"down", {start.x, start.y}}, {"id", 0}}});
    for (int i = 1; i <= 10; ++i)
      steps.push_back({{"move", {start.x + (end.x - start.x) * i / 10, start.y + (end.y - start.y) * i / 10}},
                       {"id", 0}});
    // Small moves keep the finger live while it is held there.
    for (int i = 0; i < holdFrames; ++i)
      steps.push_back({{"move", {end.x + (i % 2 ? 0.5f : -0.5f), end.y}}, {"id", 0}});
    if (release) steps.push_back({{"up", {end.x, end.y}}, {"id", 0}});
    fingerAt_ = end;
    steps.push_back({{"frames", 2}});
    Run(steps);
  }
  // Lifts the finger left down by Carry.
  void LetGo() {
    Run(nlohmann::json::array({{{"up", {fingerAt_.x, fingerAt_.y}}, {"id", 0}}, {{"frames", 60}}}));
  }
  void Drop(Core::IObject* what, engine::Vector3 target) {
    Carry(what, target);
    Seconds(1.5);
  }
  void Tap(engine::Vector3 world) { TapScreen(ScreenOf(world)); }
  static engine::Vector3 Top(Core::IEntity* e) { return {(e->Left() + e->Right()) / 2, e->Top(), 0}; }
  static void ExpectColor(engine::Color a, engine::Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-3);
    EXPECT_NEAR(a.g, b.g, 1e-3);
    EXPECT_NEAR(a.b, b.b, 1e-3);
  }
  // The home room with no adults standing about.
  void OpenEmptyHome() {
    BootToTownMap();
    NoCharactersStanding();
    Open("ModernHome01");
  }
  Game::IOOven* Oven() const { return First<Game::IOOven>("PizzaOven"); }
  Game::IEStove* Stove() const { return First<Game::IEStove>("KitchenStove"); }
  // A tap on the oven door where its touch shape is now.
  void TapDoor() {
    Game::IOAnimatedDoor* door = Oven()->ovenDoor.get();
    ASSERT_NE(door, nullptr);
    const engine::Bounds b = door->TouchCollider()->bounds();
    Tap(b.center);
    Frames(5);
  }
  // The oven's held object of that name, or null.
  engine::Vector2 fingerAt_;
  Core::IObject* InOven(const std::string& name) const {
    for (auto& r : Oven()->child)
      if (r && Core::IEntity::ChangeObjectName(r->GetName()) == name) return r.get();
    return nullptr;
  }
};

// --- liquids --------------------------------------------------------------------------

TEST_F(KitchenRoomTest, AGlassFillsAtTheCoolerAndDoesNotPourIntoAnotherGlass) {
  BootToTownMap();
  Open("PizzaShop");
  auto glasses = AllNamed("Glass");
  ASSERT_EQ(glasses.size(), 2u);
  auto* a = dynamic_cast<Game::IOGlass*>(glasses[0]);
  auto* b = dynamic_cast<Game::IOGlass*>(glasses[1]);
  ASSERT_TRUE(a && b);
  EXPECT_FLOAT_EQ(a->GetFilledValue(), 0.0f);
  engine::Transform* cooler = Part("PizzaShop/WaterCooler/Dispenser");
  ASSERT_NE(cooler, nullptr);
  auto* dispenser = cooler->gameObject()->GetComponent<Game::IELiquidDispenser>();
  ASSERT_NE(dispenser, nullptr);
  const engine::Color water = dispenser->liquidColors.at(0);

  Drop(a, cooler->TransformPoint(dispenser->restPoint));
  ASSERT_EQ(a->transform()->parent(), cooler) << "the cooler did not take the glass";
  Seconds(2);
  EXPECT_TRUE(a->IsCarrierFull());
  EXPECT_GE(a->GetFilledValue(), 0.99f);
  ExpectColor(a->GetLiquidColor(), water);
  EXPECT_FALSE(dispenser->liquidFillCoroutine.IsRunning());

  // Held with its rim in the other glass: a glass is not a jug, nothing pours.
  const engine::Vector3 into{(b->Left() + b->Right()) / 2, b->Bottom() + 0.2f, 0};
  Carry(a, into, 240, false);
  EXPECT_FLOAT_EQ(b->GetFilledValue(), 0.0f);
  EXPECT_GE(a->GetFilledValue(), 0.99f);
  const float z = a->transform()->localEulerAngles().z;
  EXPECT_TRUE(z < 1 || z > 359) << "it tipped to " << z;
  LetGo();

  // Levels and colours are kept with the room.
  const float level = a->GetFilledValue();
  LeaveToTown();
  Open("PizzaShop");
  glasses = AllNamed("Glass");
  ASSERT_EQ(glasses.size(), 2u);
  bool found = false;
  for (auto* g : glasses) {
    auto* glass = dynamic_cast<Game::IOGlass*>(g);
    if (std::fabs(glass->GetFilledValue() - level) < 1e-3f) {
      found = true;
      ExpectColor(glass->GetLiquidColor(), water);
    }
  }
  EXPECT_TRUE(found) << "the filled glass came back at another level";
}

TEST_F(KitchenRoomTest, AGlassCountsAsFullFromWithinAHundredthOfTheTop) {
  BootToTownMap();
  Open("PizzaShop");
  auto* glass = First<Game::IOGlass>("Glass");
  ASSERT_NE(glass, nullptr);
  for (auto [level, full] : {std::pair{0.985f, false}, {0.99f, true}, {1.0f, true}, {0.0f, false}}) {
    glass->SetFillerPropertyBlock(level, engine::Color::white());
    EXPECT_EQ(glass->IsCarrierFull(), full) << level;
  }
}

TEST_F(KitchenRoomTest, AToppingThePileRefusesIsReportedAndLeavesTheGlassAsItWas) {
  BootToTownMap();
  Open("PizzaShop");
  auto* glass = First<Game::IOGlass>("Glass");
  auto* tomato = First<Game::IOEatable>("Tomato");
  auto* base = First<Game::IOEatable>("PizzaBase");
  ASSERT_TRUE(glass && tomato && base);
  Drop(tomato, Top(glass));
  ASSERT_EQ(glass->child.get(), tomato) << "the glass did not take the topping";
  const engine::Vector2 size = glass->MainCollider()->size();
  const engine::Vector2 offset = glass->MainCollider()->offset();

  EXPECT_FALSE(glass->OnHandleInteractee(base));
  EXPECT_EQ(glass->MainCollider()->size().y, size.y);
  EXPECT_EQ(glass->MainCollider()->offset().y, offset.y);
  EXPECT_NE(base->transform()->parent(), glass->transform());
}

// --- the ladle ---------------------------------------------------------------------------

class LadleTest : public KitchenRoomTest {
 protected:
  // The home with its ladle, soup pot and glass looked up.
  void OpenKitchen() {
    OpenEmptyHome();
    ladle = First<Game::IOLadle>("Ladle");
    pot = First<Game::IOUtensils>("SoupPot");
    glass = First<Game::IOGlass>("Glass");
    ASSERT_TRUE(ladle && pot && glass);
    ASSERT_NE(pot->fillerRenderer.get(), nullptr);
  }
  // The pot's soup made `soup`, then the ladle dipped in and let go.
  void Scoop(engine::Color soup) {
    pot->fillerRenderer->SetColor(soup);
    Drop(ladle, {pot->Position().x, pot->Top() - 0.4f, 0});
    ASSERT_FALSE(ladle->IsEmpty());
  }
  // Held with its bowl in the glass for `frames`, still held.
  void HoldInGlass(int frames) {
    Carry(ladle, {(glass->Left() + glass->Right()) / 2, glass->Top() - 0.3f, 0}, frames, false);
  }
  Game::IOLadle* ladle = nullptr;
  Game::IOUtensils* pot = nullptr;
  Game::IOGlass* glass = nullptr;
};

TEST_F(LadleTest, TheLadleScoopsSoupFromThePotPoursItIntoAGlassAndIsEmptyAfter) {
  OpenKitchen();
  // It stands by the pot and covers nothing.
  EXPECT_LT(std::fabs(ladle->Position().x - pot->Position().x), 2.0f);
  for (auto& [key, o] : Room()->iObjects) {
    if (o == ladle || !o->gameObject()->activeInHierarchy() || !o->MainCollider()) continue;
    EXPECT_FALSE(ladle->Core::IEntity::IsOverlapAABB(o)) << "the ladle covers " << o->GetName();
  }
  EXPECT_TRUE(ladle->IsEmpty());

  const engine::Color soup{0.9f, 0.45f, 0.1f, 1.0f};
  glass->SetFillerPropertyBlock(0.5f, engine::Color::white());

  // Dipped into the pot, the bowl takes the soup.
  Scoop(soup);
  ExpectColor(ladle->filler->color(), soup);
  ExpectColor(ladle->GetLiquidColor(), soup);
  // A tap is no pour: the bowl keeps its soup.
  Tap(ladle->Position());
  Seconds(0.5);
  EXPECT_FALSE(ladle->IsEmpty());

  // Held with its bowl in the glass, it pours until the glass is full.
  HoldInGlass(90);
  EXPECT_EQ(ladle->hoverInteractor.get(), glass);
  EXPECT_TRUE(glass->IsCarrierFull());
  ExpectColor(glass->GetLiquidColor(), soup);
  LetGo();
  Seconds(2.5);
  EXPECT_TRUE(ladle->IsEmpty());

  // Empty, it has nothing to pour and does not stay over the glass.
  glass->SetFillerPropertyBlock(0.5f, engine::Color::white());
  HoldInGlass(30);
  EXPECT_NE(ladle->hoverInteractor.get(), glass);
  EXPECT_FLOAT_EQ(glass->GetFilledValue(), 0.5f);
  LetGo();
}

TEST_F(LadleTest, TheLadlePoursItsSoupIntoTheJugWhichTakesOnItsColourButKeepsOnlyItsPlace) {
  OpenKitchen();
  auto* jug = First<Game::IOLiquidCarrier>("Jug");
  ASSERT_NE(jug, nullptr);
  ASSERT_NE(jug->filler.get(), nullptr);
  EXPECT_FLOAT_EQ(jug->filler->color().a, 0.0f);  // it comes empty

  const engine::Color soup{0.9f, 0.45f, 0.1f, 1.0f};
  Scoop(soup);
  // Held with its bowl in the jug, the bowl empties into it.
  Carry(ladle, {(jug->Left() + jug->Right()) / 2, jug->Top() - 0.3f, 0}, 30, false);
  EXPECT_EQ(ladle->hoverInteractor.get(), jug);
  LetGo();
  ASSERT_TRUE(RunUntil([&] { return std::fabs(jug->filler->color().r - soup.r) < 1e-3f; }, 5));
  ExpectColor(jug->filler->color(), soup);
  EXPECT_FLOAT_EQ(jug->filler->color().a, 1.0f);
  ASSERT_TRUE(RunUntil([&] { return ladle->IsEmpty(); }, 5));
  // An empty ladle has nothing more to pour.
  Carry(ladle, {(jug->Left() + jug->Right()) / 2, jug->Top() - 0.3f, 0}, 30, false);
  EXPECT_NE(ladle->hoverInteractor.get(), jug);
  LetGo();

  // Carried across the kitchen, it is found there again; what it held is
  // not kept with the room.
  Drop(jug, {-3.0f, -8.6f, 0});
  const engine::Vector3 at = jug->Position();
  LeaveToTown();
  const nlohmann::json room = SavedRoom("ModernHome01");
  bool saved = false;
  for (const auto& r : room["items"])
    if (r.value("name", "") == "Jug") saved = std::fabs(r["pos"][0].get<float>() - at.x) < 1e-3f;
  EXPECT_TRUE(saved) << "the jug is not where it was left in the saved room";
  Restart();
  Open("ModernHome01");
  jug = First<Game::IOLiquidCarrier>("Jug");
  ASSERT_NE(jug, nullptr);
  ExpectNear(jug->Position(), at);
  EXPECT_FLOAT_EQ(jug->filler->color().a, 0.0f);
}

TEST_F(LadleTest, TheLadleKeepsItsSoupAndItsPlaceWithTheRoom) {
  OpenKitchen();
  const engine::Color soup{0.2f, 0.7f, 0.3f, 1.0f};
  Scoop(soup);
  const engine::Vector3 at = ladle->Position();

  LeaveToTown();
  const nlohmann::json room = SavedRoom("ModernHome01");
  ASSERT_TRUE(room.contains("items"));
  bool saved = false;
  for (const auto& r : room["items"])
    if (r.value("name", "") == "Ladle") saved = r.contains("liquid");
  EXPECT_TRUE(saved) << "the ladle's soup is not in the saved room";
  Restart();
  Open("ModernHome01");
  ladle = First<Game::IOLadle>("Ladle");
  ASSERT_NE(ladle, nullptr);
  ExpectNear(ladle->Position(), at);
  EXPECT_FALSE(ladle->IsEmpty());
  ExpectColor(ladle->filler->color(), soup);
  ExpectColor(ladle->GetLiquidColor(), soup);
}

TEST_F(LadleTest, AHeldLadleGoesByItsBowlAndKeepsItsSoupOverAFullGlass) {
  OpenKitchen();
  Scoop({0.6f, 0.3f, 0.6f, 1.0f});
  const engine::Color carried = ladle->filler->color();
  glass->SetFillerPropertyBlock(1.0f, engine::Color::white());

  HoldInGlass(30);
  // Held, what it is over is decided by the bowl alone.
  const engine::Bounds hover = ladle->InteracteeCollider()->bounds();
  const engine::Bounds bowl = ladle->spoonCollider->bounds();
  EXPECT_NEAR(hover.center.x, bowl.center.x, 1e-3);
  EXPECT_NEAR(hover.center.y, bowl.center.y, 1e-3);
  EXPECT_NEAR(hover.extents.y, bowl.extents.y, 1e-3);
  EXPECT_EQ(glass->GetLiquidColor(), engine::Color::white());
  LetGo();
  Seconds(2.5);
  ExpectColor(ladle->filler->color(), carried);
  // Let go, it is its whole self again.
  const engine::Bounds whole = ladle->TouchCollider()->bounds();
  EXPECT_NEAR(ladle->InteracteeCollider()->bounds().extents.y, whole.extents.y, 1e-3);
  EXPECT_NEAR(ladle->InteracteeCollider()->bounds().center.y, whole.center.y, 1e-3);
}

TEST_F(LadleTest, AnUnreadableLadleLiquidIsIgnored) {
  OpenKitchen();
  ladle->FromJSON({{"liquid", {0.5, 0.25, 0.0, 1.0}}});
  ExpectColor(ladle->filler->color(), {0.5f, 0.25f, 0.0f, 1.0f});
  for (const nlohmann::json& bad : {nlohmann::json("soup"), nlohmann::json::array({1, 0, 0}),
                                   nlohmann::json::array({2, 0, 0, 1}), nlohmann::json::array({"a", 0, 0, 1})}) {
    ladle->FromJSON({{"liquid", bad}});
    ExpectColor(ladle->filler->color(), {0.5f, 0.25f, 0.0f, 1.0f});
    ExpectColor(ladle->GetLiquidColor(), {0.5f, 0.25f, 0.0f, 1.0f});
  }
}

// --- the stove ---------------------------------------------------------------------------

TEST_F(KitchenRoomTest, TheStoveCooksWhatIsInThePanUntilItsKnobPutsTheGasOut) {
  BootToTownMap();
  Open("ModernHome01");
  Game::IEStove* stove = Stove();
  ASSERT_NE(stove, nullptr);
  ASSERT_NE(stove->utensil.get(), nullptr) << "the pan is not on the stove";
  EXPECT_TRUE(stove->isGasOn);  // a stove holding a pan is lit
  Game::IOUtensils* pan = stove->utensil.get();
  auto* tomato = First<Game::IOEatable>("Tomato");
  ASSERT_NE(tomato, nullptr);

  Drop(tomato, pan->transform()->TransformPoint(pan->basePoint));
  ASSERT_EQ(tomato->transform()->parent(), pan->transform()) << "the pan did not take the tomato";
  Seconds(2);
  EXPECT_GT(tomato->eatableState, Game::EatableState::Raw);

  Tap(stove->TouchCollider()->bounds().center);
  Frames(5);
  EXPECT_FALSE(stove->isGasOn);
  const int reached = tomato->eatableState;
  Seconds(3);
  EXPECT_EQ(tomato->eatableState, reached);

  // The pan keeps its food with the room and the stove lights again.
  LeaveToTown();
  Open("ModernHome01");
  ASSERT_NE(Stove()->utensil.get(), nullptr);
  EXPECT_TRUE(Stove()->isGasOn);
  EXPECT_EQ(Stove()->utensil->eatables.size(), 1u);
}

// --- the oven ----------------------------------------------------------------------------

struct OvenCase {
  std::vector<const char*> ingredients;
  const char* dish;  // "" for none
};

std::ostream& operator<<(std::ostream& os, const OvenCase& c) {
  for (const char* i : c.ingredients) os << i << " ";
  return os << "-> " << (*c.dish ? c.dish : "nothing");
}

class KitchenOvenTest : public KitchenRoomTest, public ::testing::WithParamInterface<OvenCase> {};

TEST_P(KitchenOvenTest, TheShutOvenMakesTheRecipesDishTwoSecondsLaterAndKeepsIt) {
  const OvenCase c = GetParam();
  BootToTownMap();
  Open("PizzaShop");
  Game::IOOven* oven = Oven();
  ASSERT_NE(oven, nullptr);
  EXPECT_FALSE(oven->isOn);
  TapDoor();
  ASSERT_TRUE(oven->isOn) << "the door did not open";

  std::vector<Core::IObject*> used;
  for (const char* name : c.ingredients) {
    Core::IObject* piece = nullptr;
    for (Core::IObject* o : AllNamed(name))
      if (std::find(used.begin(), used.end(), o) == used.end()) piece = o;
    ASSERT_NE(piece, nullptr) << name;
    used.push_back(piece);
    Drop(piece, {oven->Position().x, oven->Slot()->position().y + 0.1f, 0});
    ASSERT_EQ(piece->transform()->parent(), oven->Slot()) << name << " did not go in";
  }
  TapDoor();
  ASSERT_FALSE(oven->isOn);
  Seconds(1.8);
  EXPECT_EQ(oven->eatables.size(), c.ingredients.size()) << "a dish came before its time";
  Seconds(0.4);

  if (!*c.dish) {
    EXPECT_EQ(EventsNamed("PizzaFeature").size(), 0u);
    EXPECT_EQ(oven->eatables.size(), c.ingredients.size());
    EXPECT_EQ(InOven("RoastTomatoes"), nullptr);
    return;
  }
  Core::IObject* dish = InOven(c.dish);
  ASSERT_NE(dish, nullptr);
  EXPECT_TRUE(oven->eatables.empty());
  EXPECT_EQ(EventTexts("PizzaFeature"), (std::vector<std::string>{std::string(c.dish) + "_PizzaShop"}));
  // Open, the dish can be taken out.
  TapDoor();
  EXPECT_TRUE(dish->TouchCollider()->enabled());

  LeaveToTown();
  Open("PizzaShop");
  ASSERT_NE(InOven(c.dish), nullptr) << "the dish was not kept with the room";
  EXPECT_EQ(InOven(c.dish)->transform()->parent(), Oven()->Slot());
}

INSTANTIATE_TEST_SUITE_P(Recipes, KitchenOvenTest,
                         ::testing::Values(OvenCase{{"PizzaBase", "Tomato", "Cheese"}, "Pizza"},
                                           OvenCase{{"Tomato", "Tomato"}, "RoastTomatoes"},
                                           // One tomato is not the two the recipe asks for.
                                           OvenCase{{"Tomato", "Cheese"}, ""}));

// --- the packet --------------------------------------------------------------------------

TEST_F(KitchenRoomTest, ATappedPacketVanishesAndItsFoodDropsOutAMomentLater) {
  BootToTownMap();
  Open("PizzaShop");
  auto* packet = First<Game::IOPacket>("DoughPacket");
  ASSERT_NE(packet, nullptr);
  const size_t bases = AllNamed("PizzaBase").size();
  const engine::Vector3 at = packet->Position();
  Tap(at);
  Frames(2);
  EXPECT_TRUE(packet->IsOpening());
  EXPECT_EQ(AllNamed("PizzaBase").size(), bases);
  Seconds(1);
  EXPECT_EQ(First<Game::IOPacket>("DoughPacket"), nullptr);
  auto made = AllNamed("PizzaBase");
  ASSERT_EQ(made.size(), bases + 1);
}

}  // namespace
