// The sticker sheet beside the design: a drag up the sheet scrolls it and
// pulls nothing out; a drag sideways from a sticker pulls that sticker out,
// larger, and the finger carries it onto the shirt, where it sticks.
#include <gtest/gtest.h>

#include <cmath>

#include "ObjectCreatorFixture.h"
#include "creators/object/ObjectCreatorSwipeHandler.h"
#include "creators/object/Sticker.h"
#include "engine/ui/RectTransform.h"

namespace {

using StickerSheetSwipeTest = ObjectCreatorTest;

TEST_F(StickerSheetSwipeTest, AnUpwardDragScrollsTheSheetAndASidewaysOnePullsAStickerOntoTheShirt) {
  BootToTownMap();
  Open("ClothesShop");
  Seconds(1);
  TapObject("ShirtDisplayStand");
  ASSERT_TRUE(WaitCreator());
  auto* shirt = dynamic_cast<Game::ClothCreatorObject*>(Design());
  ASSERT_NE(shirt, nullptr);
  Game::ObjectCreatorSwipeHandler* sheet = Creator()->stickerSheet.get();
  ASSERT_NE(sheet, nullptr);
  ASSERT_TRUE(sheet->gameObject()->activeInHierarchy());
  ASSERT_NE(Part("Sheet_star"), nullptr);

  // Up the sheet: it scrolls, nothing comes out.
  float x = 0, y = 0;
  ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("Sheet_heart", x, y));
  const float before = sheet->content()->anchoredPosition().y;
  Run({{{"drag", {{x, y}, {x, y + 80}}}, {"seconds", 0.4}}, {{"frames", 5}}});
  EXPECT_GT(sheet->content()->anchoredPosition().y, before + 20);
  Seconds(1);  // the sheet settles
  EXPECT_TRUE(shirt->draggableItems.empty());

  // Back to the top, then the star sideways onto the shirt.
  Run({{{"drag", {{x, y}, {x, y - 200}}}, {"seconds", 0.4}}});
  Seconds(1);
  ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("Sheet_star", x, y));
  const engine::Vector3 mid = engine::Camera::main()->WorldToScreenPoint(shirt->FindPart("Shirt")->renderer->bounds().center);
  nlohmann::json steps = nlohmann::json::array({{{"down", {x, y}}, {"id", 0}}});
  for (int i = 1; i <= 12; ++i)
    steps.push_back({{"move", {x + (mid.x - x) * i / 12, y + (mid.y - y) * i / 12}}, {"id", 0}});
  steps.push_back({{"frames", 30}});
  Run(steps);
  ASSERT_NE(sheet->_itemInstantiated.get(), nullptr);
  Game::DraggableCreatorItem* held = sheet->_itemInstantiated.get();
  EXPECT_NEAR(held->transform()->localScale().x, Game::ObjectCreatorSwipeHandler::kPulledScale, 1e-3);
  Run({{{"up", {mid.x, mid.y}}, {"id", 0}}, {{"frames", 10}}});
  ASSERT_EQ(shirt->draggableItems.size(), 1u);
  EXPECT_EQ(shirt->draggableItems[0]->spriteGuid, "39e7fd83763e476cbeece68306321f47");  // the star's picture
}

}  // namespace

namespace {

// A larger sheet sticker on a hat comes back at its size when the hat is
// opened again.
TEST_F(StickerSheetSwipeTest, ASheetStickerOnAHatKeepsItsSizeWhenTheHatIsReopened) {
  BootToTownMap();
  Open("ClothesShop");
  Seconds(1);
  TapObject("HatDisplayStand");
  ASSERT_TRUE(WaitCreator());
  auto* hat = dynamic_cast<Game::HatCreatorObject*>(Design());
  ASSERT_NE(hat, nullptr);
  TapCell("Item_2");
  float x = 0, y = 0;
  ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("Sheet_heart", x, y));
  const engine::Vector3 mid = engine::Camera::main()->WorldToScreenPoint(hat->HatRenderer()->bounds().center);
  Run({{{"drag", {{x, y}, {mid.x, mid.y}}}, {"seconds", 0.6}}, {{"frames", 10}}});
  ASSERT_EQ(hat->draggableItems.size(), 1u);
  const float size = hat->draggableItems[0]->transform()->localScale().x;
  EXPECT_GT(std::fabs(size - 1), 0.05f);
  Back();
  ASSERT_TRUE(WaitScene("ClothesShop"));
  Game::GameManager::LoadScene("ObjectCreator", ObjectCreatorInteractiveSystem::MakeConfig(Game::EntityType::Hat, "ObjectCreator/Hat/Hat_0"));
  ASSERT_TRUE(WaitCreator());
  auto* again = dynamic_cast<Game::HatCreatorObject*>(Design());
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(again->draggableItems.size(), 1u);
  EXPECT_NEAR(again->draggableItems[0]->transform()->localScale().x, size, 1e-3);
}

}  // namespace
