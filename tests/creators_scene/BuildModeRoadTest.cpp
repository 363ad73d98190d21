// A child's whole visit in build mode: from the town into the clinic, build
// mode on, a bed and a lamp pulled out of the palette, the wall and the floor
// re-papered, a chair thrown away, back to play and to the town; after the
// app is started again the clinic is as it was left.
#include "BuildModeFixture.h"
#include "creators/scene/IESkinnedBG.h"
#include "creators/scene/IETrash.h"
#include "engine/app/ScriptRunner.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

class BuildModeRoadTest : public BuildModeTest {
 protected:
  Game::IESkinnedBG* Paper(const std::string& name) const {
    for (auto& bg : Room()->Handler<Game::CreatorSystemHandler>()->skinnedBgs)
      if (bg && bg->GetName() == name) return bg.get();
    return nullptr;
  }
  void OpenClinicFromTheTown() {
    PressPlay();
    Seconds(3);
    if (engine::ScriptRunner::FindActive("CloseNewContent")) TapObject("CloseNewContent");
    Seconds(1);
    ASSERT_TRUE(OpenBuilding("Clinic", "Clinic"));
    Seconds(0.5);
  }
  // A finger on the object, carried to the world point, held there for
  // `hold` seconds and let go.
  void Carry(Core::IObject* what, engine::Vector2 to, float hold) {
    const engine::Vector3 p = what->Position();
    const engine::Vector2 from = ScreenOf({p.x, p.y}), target = ScreenOf(to);
    nlohmann::json steps = nlohmann::json::array({{{"down", {from.x, from.y}}, {"id", 0}}});
    for (int k = 1; k <= 12; ++k)
      steps.push_back({{"move", {from.x + (target.x - from.x) * k / 12, from.y + (target.y - from.y) * k / 12}}, {"id", 0}});
    steps.push_back({{"seconds", hold}});
    steps.push_back({{"up", {target.x, target.y}}, {"id", 0}});
    steps.push_back({{"seconds", 1.5}});
    Run(steps);
  }
  size_t Count(const std::string& name) const { return AllNamed(name).size(); }
};

TEST_F(BuildModeRoadTest, AClinicFurnishedAndRePaperedInBuildModeIsAsLeftAfterARestart) {
  BootToTownMap();
  OpenClinicFromTheTown();
  const size_t beds = Count("BedWithLamp"), lamps = Count("FloorLamp"), chairs = Count("WaitingChair");
  EnterBuildMode();

  Press("Category_Bedroom");
  ASSERT_EQ(Shown().at(1), "BedWithLamp");
  PullOut(1, {-2.5f, -7.0f});
  ASSERT_EQ(Count("BedWithLamp"), beds + 1);
  Press("SubCategory_Light");
  ASSERT_EQ(Shown().at(0), "FloorLamp");
  PullOut(0, {-5.5f, -6.5f});
  ASSERT_EQ(Count("FloorLamp"), lamps + 1);

  Press("Category_BGPaper");
  Game::IESkinnedBG* wall = Paper("Backdrop");
  Game::IESkinnedBG* floor = Paper("FloorArt");
  PullOut(0, {-3, -3.5f}, 1.0f);
  ASSERT_TRUE(RunUntil([&] { return !wall->IsRevealing(); }, 5));
  Press("SubCategory_FloorPaper");
  PullOut(0, {-1, -10.0f}, 1.0f);
  ASSERT_TRUE(RunUntil([&] { return !floor->IsRevealing(); }, 5));
  const std::string wallGuid = wall->customPaperGuid, floorGuid = floor->customPaperGuid;
  ASSERT_NE(wallGuid, Game::SceneCreatorPaletteData::whiteSpriteGuid);

  Press("Category_LivingRoom");
  Press("SubCategory_Chair");
  ASSERT_EQ(Shown().at(0), "WaitingChair");
  PullOut(0, {-0.5f, -7.0f});
  ASSERT_EQ(Count("WaitingChair"), chairs + 1);
  Core::IObject* chair = nullptr;
  for (Core::IObject* o : AllNamed("WaitingChair"))
    if (!o->prefabGuid.empty() && o->Position().x > -2) chair = o;
  ASSERT_NE(chair, nullptr);
  Game::IETrash* bin = Room()->Handler<Game::CreatorSystemHandler>()->trash.get();
  const engine::Vector3 binAt = bin->Position();
  Carry(chair, {binAt.x, binAt.y - chair->elevationOffset}, 1.2f);
  EXPECT_EQ(Count("WaitingChair"), chairs);
  EXPECT_EQ(EventTexts("PR_ObjectDeleted").size(), 1u);

  TapObject(Game::SceneCreatorPalette::kToggleButtonName);
  ASSERT_TRUE(RunUntil([&] { return Room()->IsPlayMode(); }, 3));
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));

  Restart();
  OpenClinicFromTheTown();
  EXPECT_EQ(Count("BedWithLamp"), beds + 1);
  EXPECT_EQ(Count("FloorLamp"), lamps + 1);
  EXPECT_EQ(Count("WaitingChair"), chairs);
  EXPECT_EQ(Paper("Backdrop")->customPaperGuid, wallGuid);
  EXPECT_EQ(Paper("FloorArt")->customPaperGuid, floorGuid);
  EXPECT_EQ(Paper("Backdrop")->Renderer()->sprite()->name(), "wall_stripes_mint");
  EXPECT_EQ(Paper("FloorArt")->Renderer()->sprite()->name(), "floor_checks_black");
}

}  // namespace
