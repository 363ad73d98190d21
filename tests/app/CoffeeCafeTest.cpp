// The Coffee Café as a child meets it: found by scrolling the town map and
// tapped open, it has a counter with a coffee machine, cups and cakes, two
// tables with chairs for the guests a child brings, all within view at
// every screen shape; a cup carried to the machine fills with coffee, a cake goes onto
// a table, and both are still there after a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedRoomFixture.h"
#include "app/navigation/SelectionScenePlayBtn.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/IOLiquidFiller.h"

namespace {

struct Shape {
  int w, h;
};

std::ostream& operator<<(std::ostream& os, const Shape& s) { return os << s.w << "x" << s.h; }

class CoffeeCafeTest : public ShippedRoomTest, public testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    ShippedRoomTest::SetUp();
    engine::Screen::SetSize(GetParam().w, GetParam().h);
  }
  Game::SelectionScenePlayBtn* town() const { return dynamic_cast<Game::SelectionScenePlayBtn*>(gm()->TownMap()); }

  // Scrolls the zoomed-in town map with drags, a third of the screen at a
  // time, until the building is wholly in view, then taps it.
  void OpenFromTown(const std::string& building, const std::string& scene) {
    PressPlay();
    Seconds(2);
    const float w = static_cast<float>(engine::Screen::width()), y = engine::Screen::height() * 0.6f;
    engine::Camera* cam = town()->currentCamera.get();
    auto inView = [&] {
      const engine::Bounds b = engine::ScriptRunner::FindActive(building)->GetComponent<engine::SpriteRenderer>()->bounds();
      const float half = cam->orthographicSize() * cam->aspect(), x = cam->transform()->position().x;
      return b.min().x >= x - half && b.max().x <= x + half;
    };
    for (int i = 0; i < 30 && !inView(); ++i)
      Run(nlohmann::json::array({{{"drag", {{w * 0.7f, y}, {w * 0.4f, y}}}, {"seconds", 0.3}}, {{"seconds", 0.4}}}));
    ASSERT_TRUE(inView()) << building << " never came into view";
    float x = 0, sy = 0;
    ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf(building, x, sy));
    TapScreen({x, sy});
    ASSERT_TRUE(WaitScene(scene));
    Seconds(0.5);
  }
  // The room's objects of that name.
  std::vector<Core::IObject*> AllNamed(const std::string& name) const {
    std::vector<Core::IObject*> out;
    for (auto& [key, o] : Room()->iObjects)
      if (o && o->GetName() == name) out.push_back(o);
    return out;
  }
  // Whether a world box lies wholly within the room camera's view.
  bool InView(const engine::Bounds& b) const {
    engine::Camera* cam = Room()->Camera();
    const engine::Vector3 c = cam->transform()->position();
    const float halfH = cam->orthographicSize(), halfW = halfH * cam->aspect();
    return b.min().x >= c.x - halfW - 1e-3f && b.max().x <= c.x + halfW + 1e-3f && b.min().y >= c.y - halfH - 1e-3f &&
           b.max().y <= c.y + halfH + 1e-3f;
  }
  // Carries the object with a finger until its bottom is over `target`
  // (a world point) and lets go there.
  void DragTo(Core::IObject* o, engine::Vector3 target) {
    engine::Camera* cam = Room()->Camera();
    const engine::Vector3 from = cam->WorldToScreenPoint(o->Position());
    const float pixelsPerUnit = engine::Screen::height() / (2 * cam->orthographicSize());
    engine::Vector3 to = cam->WorldToScreenPoint(target);
    to.y += (o->Height() / 2 - o->elevationOffset) * pixelsPerUnit;  // a held thing rides above the finger
    nlohmann::json steps = nlohmann::json::array({{{"down", {from.x, from.y}}, {"id", 0}}});
    for (int i = 1; i <= 10; ++i)
      steps.push_back({{"move", {from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10}}, {"id", 0}});
    steps.push_back({{"seconds", 0.5}});
    steps.push_back({{"up", {to.x, to.y}}, {"id", 0}});
    steps.push_back({{"seconds", 1}});
    Run(steps);
  }
  static engine::Bounds Art(const std::string& path) {
    return engine::ScriptRunner::FindActive(path)->GetComponent<engine::SpriteRenderer>()->bounds();
  }
};

TEST_P(CoffeeCafeTest, OpenedFromTheTownItShowsEverythingServesCoffeeAndCakeAndKeepsThemAfterARestart) {
  BootToTownMap();
  OpenFromTown("CoffeeCafe", "CoffeeCafe");

  // What the name promises, each wholly on screen.
  for (const char* part : {"CafeCounter", "CoffeeMachine", "CafeTableLeft", "CafeTableMiddle", "CafeChairLeftA",
                           "CafeChairLeftB", "CafeChairMiddleA", "CafeChairMiddleB", "CafeSign"}) {
    ASSERT_NE(Part(part), nullptr) << part;
    EXPECT_TRUE(InView(Art(part))) << part;
  }
  for (const char* item : {"Cake", "Cupcake", "CoffeeCup", "CanteenPlate", "Bun", "Book", "BookBasket", "Apple"}) {
    const auto found = AllNamed(item);
    ASSERT_FALSE(found.empty()) << item;
    for (Core::IObject* o : found)
      EXPECT_TRUE(InView(o->gameObject()->GetComponent<engine::SpriteRenderer>()->bounds())) << item;
  }
  // An empty cup from the counter, carried under the machine's spout.
  Game::IOLiquidFiller* cup = nullptr;
  for (Core::IObject* o : AllNamed("CoffeeCup"))
    if (o->Position().x > Part("CoffeeMachine")->position().x) cup = dynamic_cast<Game::IOLiquidFiller*>(o);
  ASSERT_NE(cup, nullptr);
  ASSERT_TRUE(cup->IsCarrierEmpty());
  DragTo(cup, Part("CoffeeSpout")->position());
  ASSERT_TRUE(RunUntil([&] { return cup->IsCarrierFull(); }, 10)) << "filled " << cup->GetFilledValue();
  // Coffee brown: more red than green, more green than blue.
  const engine::Color c = cup->GetLiquidColor();
  EXPECT_GT(c.r, c.g);
  EXPECT_GT(c.g, c.b);

  // The counter's cake served on the left table.
  Core::IObject* cake = nullptr;
  for (Core::IObject* o : AllNamed("Cake"))
    if (o->Position().x > Part("CafeCounter")->position().x) cake = o;
  ASSERT_NE(cake, nullptr);
  ASSERT_NE(Part("CoffeeCafe/CafeTableLeft/TableTop"), nullptr);
  DragTo(cake, Part("CoffeeCafe/CafeTableLeft/TableTop")->position() + engine::Vector3{0.4f, 0, 0});
  ASSERT_NE(HeldOne("Cake", "CafeTableLeft"), nullptr);

  // Gone and back after a restart: the full cup still stands at the machine
  // and the cake on its table.
  LeaveToTown();
  Restart();
  OpenFromTown("CoffeeCafe", "CoffeeCafe");
  auto* kept = dynamic_cast<Game::IOLiquidFiller*>(HeldOne("CoffeeCup", "CoffeeMachine"));
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->IsCarrierFull());
  EXPECT_GT(kept->GetLiquidColor().r, kept->GetLiquidColor().b);
  EXPECT_NE(HeldOne("Cake", "CafeTableLeft"), nullptr);
}

// 16:9, 4:3 and 19.5:9.
INSTANTIATE_TEST_SUITE_P(Shapes, CoffeeCafeTest, testing::Values(Shape{640, 360}, Shape{512, 384}, Shape{780, 360}));

}  // namespace
