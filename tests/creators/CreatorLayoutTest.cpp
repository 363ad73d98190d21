// The creator's panel at 16:9, 4:3 and 19.5:9: every control of the
// character in hand lies on screen, clear of the editor's columns and of
// the back button, and the item cells take the sizes the layout gives.
#include <gtest/gtest.h>

#include <cstdlib>

#include "CreatorFixture.h"
#include "creators/character/RecyclingList.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

struct Size {
  const char* name;
  int w, h;
};

class CreatorLayoutTest : public CreatorTest, public testing::WithParamInterface<Size> {};

engine::Rect RectOf(engine::Transform* t) {
  auto* rt = dynamic_cast<engine::RectTransform*>(t);
  return rt ? rt->worldRect() : engine::Rect{};
}

bool Inside(const engine::Rect& a, float w, float h) {
  return a.x >= 0 && a.y >= 0 && a.x + a.width <= w + 0.5f && a.y + a.height <= h + 0.5f;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(CreatorLayoutTest, TheEditorsControlsStayOnScreenAndClearOfEachOther) {
  const Size s = GetParam();
  engine::Screen::SetSize(s.w, s.h);
  VersionResetDone();
  BootToTownMap();
  OpenCreator();
  TapSlot(0);
  // The colour column out: the columns reach furthest left.
  Tap("Category_5");
  const float W = static_cast<float>(s.w), H = static_cast<float>(s.h);
  const char* controls[] = {"NameField", "RandomButton", "ResetButton", "SaveButton",
                            "SizeSmall", "SizeMedium",   "SizeLarge"};
  const engine::Rect columns[] = {RectOf(Part("ColorPanel")), RectOf(Part("CategoryPanel")), RectOf(Part("ItemPanel"))};
  engine::Transform* back = Part("BackButton");
  for (const char* c : controls) {
    SCOPED_TRACE(c);
    const engine::Rect r = RectOf(Part(c));
    EXPECT_TRUE(Inside(r, W, H)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
    for (const engine::Rect& col : columns) EXPECT_FALSE(Overlap(r, col));
    if (back) EXPECT_FALSE(Overlap(r, RectOf(back)));
  }
  // The item cells: 180 to 230 canvas units, every row within the panel.
  Game::RecyclingList* items = Editor()->itemScrollRect.get();
  EXPECT_GE(items->cellSize.x, 180.0f);
  EXPECT_LE(items->cellSize.x, 230.0f);
  const float panel = Editor()->itemPanel->sizeDelta().x;
  EXPECT_LE(items->columns * items->cellSize.x + (items->columns + 1) * items->spacing.x, panel + 0.5f);
  if (const char* dir = std::getenv("PELK_CREATOR_SHOTS"))
    Run(json::array({{{"screenshot", std::string(dir) + "/creator-" + s.name + ".png"}}}));
}

INSTANTIATE_TEST_SUITE_P(Screens, CreatorLayoutTest,
                         testing::Values(Size{"16x9", 1280, 720}, Size{"4x3", 1024, 768}, Size{"19x9", 1560, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
