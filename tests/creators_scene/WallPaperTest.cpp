// Wall and floor papers: pulled out of the palette, previewed over a wall,
// spread over it when dropped, and kept in the room file.
#include "BuildModeFixture.h"
#include "creators/scene/IESkinnedBG.h"
#include "creators/scene/IOCustomBgPaper.h"
#include "creators/scene/SceneCreatorPaletteData.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Drags papers out of the build-mode palette with scripted finger steps, then reads the outcome
// from the wall and floor backgrounds: paper guid, colour, sprite name and mask size. A held
// sample first shows a preview by changing the mask of the background under it; letting go starts
// a reveal, and the tests wait for that to end before they check the new paper. The order matters,
// since a background that is still revealing does not take a second paper.
class WallPaperTest : public BuildModeTest {
 protected:
  // Skips empty entries and gives null when no background has that name. The pointer is borrowed
  // from the handler's list.
  Game::IESkinnedBG* Paper(const std::string& name) const {
    for (auto& bg : Room()->Handler<Game::CreatorSystemHandler>()->skinnedBgs)
      if (bg && bg->GetName() == name) return bg.get();
    return nullptr;
  }
  static float Mask(Game::IESkinnedBG* bg) {
    return bg->Renderer()->propertyBlock().GetFloat(Game::IESkinnedBG::kMaskSize);
  }
  // A background without a sprite gives an empty name, so a comparison fails instead of
  // dereferencing null.
  static std::string SpriteName(Game::IESkinnedBG* bg) {
    auto s = bg->Renderer()->sprite();
    return s ? s->name() : "";
  }
  // Null when nothing is selected, and also when the selected object is not a paper.
  Game::IOCustomBgPaper* Held() const { return dynamic_cast<Game::IOCustomBgPaper*>(Room()->selectedIObject.get()); }
};

TEST_F(WallPaperTest, AWallTheRoomFileSaysNothingAboutIsPlainWhite) {
  BootToTownMap();
  // FloorArt has an entry whose colour cannot be parsed and Backdrop has none at all; both must
  // end up the same.
  ASSERT_TRUE(Game::StorageManager::Write("premade_rooms/Clinic.json", R"({"items":[],"SkinnedBG":{"FloorArt":{"spriteGuid":"","customColor":"not a colour"}}})"));
  Game::GameManager::LoadScene("Clinic", RoomConfig("Clinic", "Clinic", "Hospital"));
  ASSERT_TRUE(WaitScene("Clinic"));
  for (const char* name : {"Backdrop", "FloorArt"}) {
    Game::IESkinnedBG* bg = Paper(name);
    ASSERT_NE(bg, nullptr) << name;
    EXPECT_EQ(bg->customPaperGuid, Game::SceneCreatorPaletteData::whiteSpriteGuid) << name;
    EXPECT_EQ(bg->mainColor, engine::Color::white()) << name;
    EXPECT_EQ(SpriteName(bg), "white") << name;
  }
  EXPECT_TRUE(log.Contains("FloorArt: unreadable \"customColor\""));
}

TEST_F(WallPaperTest, ThePreviewGrowsAtRestShrinksWhileMovingAndTheDropSpreadsAt40) {
  OpenRoom();
  EnterBuildMode();
  Press("SubCategory_WallPaper");
  ASSERT_FALSE(Shown().empty());
  Game::IESkinnedBG* wall = Paper("Backdrop");
  ASSERT_NE(wall, nullptr);
  const std::string before = wall->customPaperGuid;

  // Out of the strip and over the wall, high above the floor.
  const engine::Vector2 from = ThumbAt(0);
  const float u = PixelsPerUnit();
  const engine::Vector2 over = ScreenOf({-3, -3.5f});
  nlohmann::json steps = nlohmann::json::array({{{"down", {from.x, from.y}}, {"id", 0}}});
  // Twelve equal moves, the last landing exactly on the target. No "up" follows, so the finger
  // stays down and the sample stays held.
  for (int k = 1; k <= 12; ++k)
    steps.push_back({{"move", {from.x + (over.x - from.x) * k / 12, from.y + (over.y - from.y) * k / 12}}, {"id", 0}});
  Run(steps);
  Game::IOCustomBgPaper* sample = Held();
  ASSERT_NE(sample, nullptr);
  ASSERT_TRUE(RunUntil([&] { return sample->currentBg.get() == wall; }, 3));
  EXPECT_EQ(sample->hintRenderer->sprite(), sample->wallBrush);

  // Resting: after 0.4 s the preview grows by 42 a second.
  Seconds(0.6);
  // Read only after 0.6 s, when the 0.4 s delay is over, so the next half second is pure growth:
  // 42 * 0.5 = 21.
  const float m0 = Mask(wall);
  Seconds(0.5);
  EXPECT_NEAR(Mask(wall) - m0, 42 * 0.5f, 1.0f);
  // Moving on: it shrinks by 60 a second, down to 1.2.
  const float m1 = Mask(wall);
  // Jumps between 1.5 units right and left of the target, so no frame counts as rest.
  auto wiggle = [&](int frames) {
    for (int k = 1; k <= frames; ++k)
      Run({{{"move", {over.x + (k % 2 ? 1.5f : -1.5f) * u, over.y}}, {"id", 0}}, {{"frames", 1}}});
  };
  const float t1 = engine::Time::time();
  wiggle(12);
  // Twelve frames at 60 a second take off about 12. One frame of growth in place of shrinking
  // shifts that by (42 + 60) / 60 = 1.7, hence the tolerance below.
  const float m2 = Mask(wall);
  // (the first frame of the move still counts as rest: one frame's growth)
  EXPECT_NEAR(m1 - m2, 60 * (engine::Time::time() - t1), (42 + 60) / 60.0f + 0.05f);
  wiggle(60);
  EXPECT_NEAR(Mask(wall), 1.2f, 0.05f);

  // Let go: the new paper spreads from there at 40 a second.
  Run({{{"up", {over.x, over.y}}, {"id", 0}}});
  ASSERT_TRUE(wall->IsRevealing());
  const float r0 = Mask(wall), t2 = engine::Time::time();
  Frames(6);
  EXPECT_NEAR(Mask(wall) - r0, 40 * (engine::Time::time() - t2), 0.2f);
  ASSERT_TRUE(RunUntil([&] { return !wall->IsRevealing(); }, 5));
  // A finished reveal leaves the mask at 0, not at its largest size.
  EXPECT_EQ(Mask(wall), 0.0f);
  EXPECT_NE(wall->customPaperGuid, before);
  EXPECT_EQ(SpriteName(wall), "wall_stripes_mint");
  // Comparing the whole list checks the name and also that just one event was sent.
  EXPECT_EQ(EventTexts("PR_ObjectSpawned"), (std::vector<std::string>{"wall_stripes_mint"}));
}

TEST_F(WallPaperTest, APaperDroppedWhileAnotherSpreadsIsGoneAndCountsForNothing) {
  OpenRoom();
  EnterBuildMode();
  Game::IESkinnedBG* wall = Paper("Backdrop");
  PullOut(0, {-3, -3.5f}, 0.1f);
  ASSERT_TRUE(wall->IsRevealing() || wall->customPaperGuid != "");
  // A second one at once, while the first still spreads.
  PullOut(1, {-2, -3.5f}, 0.0f);
  ASSERT_TRUE(RunUntil([&] { return !wall->IsRevealing(); }, 5));
  // Slot 0's paper wins, and the single event below shows the refused one was not reported.
  EXPECT_EQ(SpriteName(wall), "wall_stripes_mint");
  EXPECT_EQ(EventTexts("PR_ObjectSpawned").size(), 1u);
}

TEST_F(WallPaperTest, AColourPaperOnTheFloorIsTintedAndNamedByItsColour) {
  OpenRoom();
  EnterBuildMode();
  Press("SubCategory_ColorPaper");
  Game::IESkinnedBG* floor = Paper("FloorArt");
  ASSERT_NE(floor, nullptr);
  PullOut(0, {-2, -10.0f}, 1.0f);
  ASSERT_TRUE(RunUntil([&] { return !floor->IsRevealing(); }, 5));
  EXPECT_EQ(floor->customPaperGuid, Game::SceneCreatorPaletteData::whiteSpriteGuid);
  // A plain floor has the white guid too, so only the colour tells that the paper was applied.
  EXPECT_NE(floor->mainColor, engine::Color::white());
  const auto texts = EventTexts("PR_ObjectSpawned");
  ASSERT_EQ(texts.size(), 1u);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(texts[0].rfind("RGBA(", 0), 0u) << texts[0];
}

}  // namespace
