// The build-mode dustbin: it comes out once things have been held for a
// while, deletes what is dropped into it, tosses characters back and takes
// pets.
#include "BuildModeFixture.h"
#include "characters/PaletteObject.h"
#include "creators/scene/IETrash.h"

namespace {

class BuildTrashTest : public BuildModeTest {
 protected:
  Game::IETrash* Bin() const { return Room()->Handler<Game::CreatorSystemHandler>()->trash.get(); }
  // A finger on `what`, carried so that the object hangs over the world
  // point, held there and let go.
  // `grabAt` (0..1 of its touch area's height, from the bottom) is where
  // the finger goes down.
  void Carry(Core::IObject* what, engine::Vector2 to, double hold, float grabAt = 0.5f) {
    const engine::Vector3 p = what->Position();
    const engine::Bounds b = what->TouchCollider()->bounds();
    const engine::Vector2 grab{b.center.x, b.min().y + b.size().y * grabAt};
    const engine::Vector2 from = ScreenOf(grab);
    const engine::Vector2 target = ScreenOf({to.x + grab.x - p.x, to.y + grab.y - p.y - what->elevationOffset});
    nlohmann::json steps = nlohmann::json::array({{{"down", {from.x, from.y}}, {"id", 0}}});
    for (int k = 1; k <= 12; ++k)
      steps.push_back({{"move", {from.x + (target.x - from.x) * k / 12, from.y + (target.y - from.y) * k / 12}}, {"id", 0}});
    steps.push_back({{"seconds", hold}});
    steps.push_back({{"up", {target.x, target.y}}, {"id", 0}});
    steps.push_back({{"seconds", 1.5}});
    Run(steps);
  }
  engine::Vector2 BinPoint() const {
    const engine::Vector3 b = Bin()->Position();
    return {b.x, b.y};
  }
};

TEST_F(BuildTrashTest, TheBinComesOutAfterHoldingThingsForLongerThanItsTimeInAll) {
  OpenRoom();
  EnterBuildMode();
  Core::IObject* bed = AllNamed("Teddy").at(0);
  ASSERT_TRUE(RunUntil([&] { return Bin()->state == Core::Palette::State::Hidden; }, 3));
  const float before = Bin()->HeldFor();
  // Half a second: not yet.
  Carry(bed, {-4.0f, -7.0f}, 0.3);
  EXPECT_EQ(Bin()->state, Core::Palette::State::Hidden);
  EXPECT_GT(Bin()->HeldFor(), before + 0.4f);
  // Another half second, and the time held before counts too.
  const engine::Vector3 p = bed->Position();
  const engine::Vector2 at = ScreenOf({p.x, p.y});
  Run({{{"down", {at.x, at.y}}, {"id", 0}}, {{"move", {at.x + 5, at.y}}, {"id", 0}}, {{"seconds", 0.5}}});
  EXPECT_EQ(Bin()->state, Core::Palette::State::Visible);
  EXPECT_EQ(Heard("trash transition"), 1);
  Run({{{"up", {at.x + 5, at.y}}, {"id", 0}}, {{"seconds", 0.5}}});
  EXPECT_EQ(Bin()->state, Core::Palette::State::Hidden);
}

TEST_F(BuildTrashTest, AChairThrownAwayLeavesItsSeatedAdultStandingInTheRoom) {
  OpenRoom();
  EnterBuildMode();
  Press("Category_LivingRoom");
  Press("SubCategory_Chair");
  PullOut(0, {-0.5f, -7.0f});
  Core::IObject* chair = nullptr;
  for (Core::IObject* o : AllNamed("WaitingChair"))
    if (!o->prefabGuid.empty() && o->Position().x > -2) chair = o;
  ASSERT_NE(chair, nullptr);
  Core::IObject* boy = AllNamed("Boy").at(0);
  Carry(boy, {chair->Position().x, chair->Position().y + 0.5f}, 0.3);
  ASSERT_TRUE(boy->transform()->IsChildOf(chair->transform())) << "the adult sits on the chair";
  const engine::Ref<Core::IObject> chairRef(chair);

  // By its legs, below the adult.
  Carry(chair, BinPoint(), 1.2, 0.1f);
  Seconds(1);
  EXPECT_FALSE(chairRef);
  ASSERT_TRUE(boy->IsAlive());
  EXPECT_FALSE(boy->transform()->IsChildOf(Bin()->transform()));
  EXPECT_EQ(dynamic_cast<Game::PaletteObject*>(boy)->CurrentStateName(), "Stand");
  EXPECT_GT(boy->Position().x, BinPoint().x + 5);
  EXPECT_EQ(EventTexts("PR_ObjectDeleted"), (std::vector<std::string>{"WaitingChair"}));
}

TEST_F(BuildTrashTest, APetDroppedIntoTheBinIsThrownAway) {
  OpenRoom("PetClinic", "PetClinic", "PetShop");
  EnterBuildMode();
  Game::PaletteObject* pet = nullptr;
  for (const char* guid : {"1cf679124c5718c0c187a2fcbe430c5f", "b07bf6ebc9f3e1fcd2907fcb9a5d1426"})
    if (Game::PaletteObject* p = Placed(guid); p && p->id == Core::ID::PETCHARACTER) pet = p;
  ASSERT_NE(pet, nullptr);
  // The strip covers the pet: the arrow slides it away.
  TapObject(Game::SceneCreatorPalette::kArrowButtonName);
  ASSERT_TRUE(RunUntil([&] { return Palette()->paletteVisibility < 0.001f; }, 3));
  const engine::Ref<Core::IObject> petRef(pet);
  const std::string name = pet->GetName();
  Carry(pet, BinPoint(), 1.2);
  Seconds(1);
  EXPECT_FALSE(petRef);
  EXPECT_EQ(EventTexts("PR_ObjectDeleted"), (std::vector<std::string>{name}));
}

}  // namespace
