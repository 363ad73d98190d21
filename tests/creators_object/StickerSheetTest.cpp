// The creator's table beside the design: a sticker is drawn whole above the
// shirt while held and stays above its parts once stuck; the pearl dish keeps
// nothing let go over it; the fabric swatch moves where the child puts it
// but never under the panel.
#include <gtest/gtest.h>

#include "ObjectCreatorFixture.h"
#include "creators/object/DraggablePatternItem.h"
#include "creators/object/PearlHolder.h"
#include "creators/object/Sticker.h"
#include "engine/render/Screen.h"

namespace {

class StickerSheetTest : public ObjectCreatorTest {
 protected:
  std::vector<Game::Sticker*> Stickers() const {
    std::vector<Game::Sticker*> out;
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    for (engine::SceneObject* root : s->GetRootGameObjects())
      for (auto* st : root->GetComponentsInChildren<Game::Sticker>()) out.push_back(st);
    return out;
  }
  static engine::Vector2 ScreenOf(const std::string& name) {
    float x = 0, y = 0;
    EXPECT_TRUE(engine::ScriptRunner::ScreenPointOf(name, x, y)) << name;
    return {x, y};
  }
  // Down on `from`, moved to `to`; the finger stays down.
  void Hold(engine::Vector2 from, engine::Vector2 to) {
    nlohmann::json steps = nlohmann::json::array({{{"down", {from.x, from.y}}, {"id", 0}}});
    for (int i = 1; i <= 12; ++i)
      steps.push_back({{"move", {from.x + (to.x - from.x) * i / 12, from.y + (to.y - from.y) * i / 12}}, {"id", 0}});
    steps.push_back({{"frames", 10}});
    Run(steps);
  }
  void Lift(engine::Vector2 at) { Run({{{"up", {at.x, at.y}}, {"id", 0}}, {{"frames", 10}}}); }
};

TEST_F(StickerSheetTest, StickersStayAboveTheShirtThePearlDishKeepsNoneAndTheSwatchStaysInView) {
  BootToTownMap();
  Open("ClothesShop");
  Seconds(1);
  TapObject("ShirtDisplayStand");
  ASSERT_TRUE(WaitCreator());
  auto* shirt = dynamic_cast<Game::ClothCreatorObject*>(Design());
  ASSERT_NE(shirt, nullptr);
  TapCell("Category_2");
  ASSERT_EQ(Creator()->objectCreator->currItemCategoryType, Game::ItemCategoryType::Sticker);

  // Held over the shirt: whole and above every part; stuck: still above them.
  int topPart = 0;
  for (const auto& p : shirt->Parts())
    if (p.renderer) topPart = std::max(topPart, p.renderer->sortingOrder());
  const engine::Vector3 mid = engine::Camera::main()->WorldToScreenPoint(shirt->FindPart("Shirt")->renderer->bounds().center);
  Hold(ScreenOf("Item_0"), {mid.x, mid.y});
  ASSERT_EQ(Stickers().size(), 1u);
  Game::Sticker* held = Stickers()[0];
  EXPECT_TRUE(held->IsSelected());
  EXPECT_EQ(held->spriteRenderer->maskInteraction(), engine::SpriteMaskInteraction::None);
  EXPECT_GT(held->spriteRenderer->sortingOrder(), topPart);
  Lift({mid.x, mid.y});
  ASSERT_EQ(shirt->draggableItems.size(), 1u);
  EXPECT_EQ(held->spriteRenderer->maskInteraction(), engine::SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_GT(held->spriteRenderer->sortingOrder(), topPart);

  // Let go over the pearl dish, a sticker is not kept; the pearls stay.
  engine::Transform* dish = Part("PearlDish");
  ASSERT_NE(dish, nullptr);
  auto* holder = dish->GetComponent<Game::PearlHolder>();
  ASSERT_NE(holder, nullptr);
  ASSERT_NE(holder->objectRenderer.get(), nullptr);
  const engine::Vector2 dishAt = ScreenOf("PearlDish");
  Hold(ScreenOf("Item_1"), dishAt);
  Lift(dishAt);
  // It shrinks away first.
  int shrinking = 0;
  for (Game::Sticker* st : Stickers()) shrinking += st->IsShrinking();
  EXPECT_EQ(shrinking, 1);
  ASSERT_TRUE(RunUntil([&] { return Stickers().size() == 1; }));
  EXPECT_EQ(shirt->draggableItems.size(), 1u);
  EXPECT_NE(holder->objectRenderer->sprite(), nullptr);

  // The swatch follows the finger, and let go over the panel it stays in view.
  engine::Transform* swatch = Part("PatternSwatch");
  ASSERT_NE(swatch, nullptr);
  ASSERT_NE(swatch->GetComponent<Game::DraggablePatternItem>(), nullptr);
  const engine::Vector2 from = ScreenOf("PatternSwatch");
  const engine::Vector2 near{from.x + 40, from.y - 60};
  Hold(from, near);
  Lift(near);
  EXPECT_NEAR(ScreenOf("PatternSwatch").x, near.x, 3);
  EXPECT_NEAR(ScreenOf("PatternSwatch").y, near.y, 3);
  const engine::Vector2 over{engine::Screen::width() * 0.8f, engine::Screen::height() * 0.5f};
  Hold(near, over);
  Lift(over);
  const float freeWidth = engine::Screen::width() * (1 - Creator()->panelRatio);
  EXPECT_LT(ScreenOf("PatternSwatch").x, freeWidth);
  EXPECT_GT(ScreenOf("PatternSwatch").x, 0);
}

}  // namespace
