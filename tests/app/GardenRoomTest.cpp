// The garden: plots tilled with the shovel, planted from seed packets and
// grown with the can and the ground sprinkler, produce picked, the leaking
// pipe mended, and plots and plants kept across a visit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedRoomFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/IOSimpleTap.h"
#include "props/farm/AlphaOnGrow.h"
#include "props/farm/GroundSprinkler.h"
#include "props/farm/IEGrowableField.h"
#include "props/farm/IOHarvestField.h"
#include "props/farm/IOPipeLine.h"
#include "props/farm/IOPlant.h"
#include "props/farm/IOSeed.h"
#include "props/farm/WateringCan.h"

namespace {

constexpr const char* kTomatoPlant = "prefabs/garden/TomatoPlant.json";
// Tools are lined up this far above their target before they come down on it.
constexpr float kApproach = 2.2f;
constexpr const char* kTomatoPlantGuid = "a2a7e260c56409a1c328af2c663f45fa";
constexpr const char* kCarrotPlantGuid = "7d30149215bb4a76469aba492865d2db";

class GardenTest : public ShippedRoomTest {
 protected:
  void OpenGarden() {
    Open("Mansion01");
    // Saved things come back one a frame.
    Seconds(0.5);
  }
  template <class T>
  T* Find(const std::string& name) const {
    for (auto& [key, e] : Room()->iEntities)
      if (e->GetName() == name)
        if (auto* t = dynamic_cast<T*>(e)) return t;
    return nullptr;
  }
  Game::IEGrowableField* Plot(int n) const { return Find<Game::IEGrowableField>("Plot" + std::to_string(n)); }
  Game::IOPlant* PlantIn(int n) const { return dynamic_cast<Game::IOPlant*>(Plot(n)->Plant()); }

  engine::Vector2 Screen(engine::Vector3 world) const {
    const engine::Vector3 s = Room()->Camera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  float PixelsPerUnit() const { return engine::Screen::height() / (2 * Room()->Camera()->orthographicSize()); }
  void Pointer(const char* step, engine::Vector2 p) { Run({{{step, {p.x, p.y}}, {"id", 0}}}); }

  // Picks `tool` up, lines its working end up just above `target`, then
  // brings it down onto the target and holds it there for `seconds`; the
  // finger stays down (LetGo ends the hold).
  void HoldOver(Core::IObject* tool, Core::IEntity* target, double seconds) {
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(target, nullptr);
    const engine::Vector3 at = target->transform()->position();
    const engine::Vector3 above = at + engine::Vector3{0, kApproach, 0};
    finger_ = Screen(tool->transform()->position());
    Pointer("down", finger_);
    const engine::Vector2 goal = Screen(above);
    const engine::Vector2 start = finger_;
    for (int i = 1; i <= 6; ++i) {
      finger_ = {start.x + (goal.x - start.x) * i / 6, start.y + (goal.y - start.y) * i / 6};
      Pointer("move", finger_);
    }
    // Let the tool catch up and float above the finger, then line it up.
    for (int pass = 0; pass < 2; ++pass) {
      Frames(40);
      const engine::Bounds end = tool->InteracteeCollider()->bounds();
      finger_.x += (above.x - end.center.x) * PixelsPerUnit();
      finger_.y += (above.y - end.center.y) * PixelsPerUnit();
      Pointer("move", finger_);
    }
    Frames(40);
    finger_.y -= kApproach * PixelsPerUnit();
    Pointer("move", finger_);
    Seconds(seconds);
  }
  // Lets go of the held tool over the floor at world x.
  void LetGo(float worldX = 6.0f) {
    finger_ = Screen({worldX, -8.6f, 0});
    Pointer("move", finger_);
    Frames(30);
    Pointer("up", finger_);
    Frames(60);
  }
  // Drags an object by its centre to the floor at world x and lets go.
  void PickAway(Core::IObject* o, float worldX) {
    engine::Vector2 p = Screen(o->transform()->position());
    Pointer("down", p);
    const engine::Vector2 goal = Screen({worldX, -8.8f, 0});
    for (int i = 1; i <= 6; ++i) Pointer("move", {p.x + (goal.x - p.x) * i / 6, p.y + (goal.y - p.y) * i / 6});
    Frames(30);
    Pointer("up", goal);
    Frames(2);
  }
  // A plant (a tomato unless told) put straight into a tilled plot.
  Game::IOPlant* PlantDirectly(int n, const char* guid = kTomatoPlantGuid) {
    Game::IEGrowableField* plot = Plot(n);
    plot->isFieldReady = true;
    auto* plant = dynamic_cast<Game::IOPlant*>(Room()->GenerateIObject({{"guid", guid}}));
    if (!plant || !plot->OnHandleInteractee(plant)) return nullptr;
    Frames(10);
    return plant;
  }
  engine::Vector2 finger_;
};

TEST_F(GardenTest, APlotIsTilledPlantedGrownInStagesAndUntilledAfterItsLastProduceIsPicked) {
  BootToTownMap();
  NoCharactersStanding();
  OpenGarden();
  Game::IEGrowableField* plot = Plot(1);
  ASSERT_NE(plot, nullptr);
  ASSERT_FALSE(plot->IsFieldReady());

  // The shovel tills after 0.4 s over the plot.
  HoldOver(Named("Shovel"), plot, 0.25);
  EXPECT_FALSE(plot->IsFieldReady()) << "tilled too soon";
  Seconds(0.45);
  EXPECT_TRUE(plot->IsFieldReady());
  EXPECT_EQ(plot->fieldRenderer->sprite(), plot->cultivated);
  LetGo(4.4f);

  // The packet tips and a seedling flies into the plot.
  HoldOver(Named("TomatoSeeds"), plot, 1.0);
  Game::IOPlant* plant = PlantIn(1);
  ASSERT_NE(plant, nullptr);
  EXPECT_TRUE(plant->IsStatic());
  EXPECT_EQ(plant->currentState, 0);
  LetGo(4.7f);
  ASSERT_EQ(plant->StageCount(), 3);

  // Held over the plot, the can brings a stage per interval (1.5 to 2.2 s
  // of watering), and the produce on the interval after the last stage.
  HoldOver(Named("WateringCan"), plot, 0.0);
  std::vector<double> stageAt;
  double t = 0;
  while (t < 12 && !plant->GrowthCompleted()) {
    const int before = plant->currentState;
    Frames(1);
    t += 1.0 / 60;
    if (plant->currentState != before || (plant->GrowthCompleted() && stageAt.size() == 3)) stageAt.push_back(t);
  }
  ASSERT_EQ(stageAt.size(), 4u) << "three stages and the produce";
  for (size_t i = 1; i < stageAt.size(); ++i) {
    EXPECT_GE(stageAt[i] - stageAt[i - 1], 1.45) << "interval " << i;
    EXPECT_LE(stageAt[i] - stageAt[i - 1], 2.3) << "interval " << i;
  }
  EXPECT_FALSE(plot->fieldRenderer->enabled()) << "the plant covers its soil";
  EXPECT_EQ(plant->plantRenderer->sprite(), plant->growthStateSprites.back());
  LetGo(5.8f);
  Seconds(1.5);
  std::vector<Core::IObject*> produce = plant->GetEatableOutput();
  ASSERT_EQ(produce.size(), 3u);

  // Picked one by one: the plant stays until the last is gone.
  engine::Ref<Game::IOPlant> plantRef(plant);
  PickAway(produce[0], 4.4f);
  PickAway(produce[1], 5.2f);
  Frames(60);
  EXPECT_EQ(PlantIn(1), plant);
  // The last one leaves as the finger takes it.
  const engine::Vector2 last = Screen(produce[2]->transform()->position());
  Pointer("down", last);
  EXPECT_EQ(plot->Plant(), nullptr);
  Seconds(0.45);
  EXPECT_TRUE(plot->IsFieldReady()) << "untilled too soon";
  Seconds(0.1);
  EXPECT_FALSE(plot->IsFieldReady());
  EXPECT_EQ(plot->fieldRenderer->sprite(), plot->nonCultivated);
  EXPECT_TRUE(plot->fieldRenderer->enabled());
  Pointer("up", last);
  Seconds(1.0);
  EXPECT_FALSE(plantRef) << "the plant is gone";
}

// The leak's water lands where the wall meets the floor behind it and goes
// no lower: it does not fall through the floor.
TEST_F(GardenTest, TheLeakingPipesWaterStopsAtTheFloor) {
  BootToTownMap();
  NoCharactersStanding();
  OpenGarden();
  auto* pipe = Find<Game::IOPipeLine>("WaterPipe");
  ASSERT_NE(pipe, nullptr);
  engine::ParticleSystem* leak = pipe->waterParticles.get();
  ASSERT_NE(leak, nullptr);
  auto* floor = Find<Core::IEntity>("Floor");
  ASSERT_NE(floor, nullptr);
  const float floorLine = floor->Top();
  ASSERT_TRUE(RunUntil([&] { return leak->particleCount() > 5; }, 5)) << "the pipe leaks";
  float lowest = 1e9f;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    lowest = std::min(lowest, leak->bounds().min().y + leak->startSize / 2);
  }
  EXPECT_GE(lowest, floorLine - 0.05f);
  EXPECT_LT(lowest, floorLine + 0.3f) << "it still reaches the floor";
}

TEST_F(GardenTest, TheMendedPipeStartsTheGroundSprinklerWhichWithTheCanGrowsAPlotTwiceAsFast) {
  BootToTownMap();
  NoCharactersStanding();
  OpenGarden();
  auto* pipe = Find<Game::IOPipeLine>("WaterPipe");
  auto* sprinkler = Find<Game::GroundSprinkler>("GroundSprinkler");
  auto* valve = Find<Game::IOSimpleTap>("SprinklerValve");
  ASSERT_NE(pipe, nullptr);
  ASSERT_NE(sprinkler, nullptr);
  ASSERT_NE(valve, nullptr);
  ASSERT_EQ(pipe->SegmentCount(), 3);
  const float leak = pipe->waterParticles->emissionRate;
  ASSERT_GT(leak, 0);
  EXPECT_NEAR(Find<Game::ScaleOnGrow>("Bush")->transform()->localScale().x, Game::ScaleOnGrow::kSmallest, 1e-4)
      << "grows before it is watered";

  // Before the pipe is mended the valve does nothing.
  TapObject("SprinklerValve");
  EXPECT_FALSE(sprinkler->isON);

  // One segment per tap, at most one a second.
  const std::vector<float> expected = {leak * 2 / 3, leak / 3, 0};
  TapObject("WaterPipe");
  TapObject("WaterPipe");
  EXPECT_EQ(pipe->index, 1) << "a second tap while mending";
  for (int i = 0; i < 3; ++i) {
    if (i > 0) TapObject("WaterPipe");
    EXPECT_NEAR(pipe->waterParticles->emissionRate, expected[static_cast<size_t>(i)], 1e-3) << "segment " << i + 1;
    EXPECT_FALSE(sprinkler->isON) << "running before the pipe is whole, segment " << i + 1;
    Seconds(1.05);
  }
  EXPECT_TRUE(sprinkler->isON);
  EXPECT_EQ(valve->CurrentState(), 1);
  EXPECT_TRUE(sprinkler->sprinkleEffect->isPlaying());
  ASSERT_EQ(sprinkler->sprinkler.growingFields().size(), 5u) << "its three plots and two decorations";

  // The sprinkler alone waters once a frame; with the can, twice.
  Game::IOPlant* plant = PlantDirectly(2);
  ASSERT_NE(plant, nullptr);
  plant->nextGrowthTime = 100;  // no stage gets in the way of the count
  float before = plant->growthTime;
  Frames(60);
  EXPECT_NEAR(plant->growthTime - before, 1.0f, 0.02f);
  HoldOver(Named("WateringCan"), Plot(2), 0.3);
  before = plant->growthTime;
  Frames(60);
  EXPECT_NEAR(plant->growthTime - before, 2.0f, 0.04f);
  LetGo(5.8f);

  // Its decorations grow in, by size and by fading in.
  auto* bush = Find<Game::ScaleOnGrow>("Bush");
  auto* tulips = Find<Game::AlphaOnGrow>("Tulips");
  ASSERT_NE(bush, nullptr);
  ASSERT_NE(tulips, nullptr);
  EXPECT_GT(bush->transform()->localScale().x, 0.3f);
  EXPECT_GT(tulips->spriteRenderer->color().a, 0.3f);

  // A valve tap that leaves it closed stops it.
  TapObject("SprinklerValve");
  EXPECT_FALSE(sprinkler->isON);
  before = plant->growthTime;
  Frames(30);
  EXPECT_EQ(plant->growthTime, before);
}

TEST_F(GardenTest, APlantWithNothingToBearMakesWayAndItsPlotIsUntilled) {
  BootToTownMap();
  NoCharactersStanding();
  OpenGarden();
  Game::IOPlant* plant = PlantDirectly(1);
  ASSERT_NE(plant, nullptr);
  plant->flowers.clear();
  plant->currentState = plant->StageCount();
  plant->nextGrowthTime = 0.1f;
  HoldOver(Named("WateringCan"), Plot(1), 0.3);
  EXPECT_EQ(Plot(1)->Plant(), nullptr);
  LetGo(5.8f);
  EXPECT_FALSE(Plot(1)->IsFieldReady());
}

TEST_F(GardenTest, AReadyRootVegetableIsPulledOutByTheFingerThatTouchesIt) {
  BootToTownMap();
  NoCharactersStanding();
  OpenGarden();
  Game::IOPlant* carrot = PlantDirectly(1, kCarrotPlantGuid);
  ASSERT_NE(carrot, nullptr);
  EXPECT_EQ(carrot->currentState, -1);
  carrot->nextGrowthTime = 0.1f;
  HoldOver(Named("WateringCan"), Plot(1), 7.0);
  LetGo(5.8f);
  ASSERT_TRUE(carrot->GrowthCompleted());
  EXPECT_EQ(carrot->currentState, carrot->StageCount() - 1);

  // The touch takes the vegetable, not the leaves, and the leaves leave.
  engine::Ref<Game::IOPlant> leaves(carrot);
  const engine::Vector2 at = Screen(carrot->transform()->position() + engine::Vector3{0, 0.5f, 0});
  Pointer("down", at);
  EXPECT_EQ(Plot(1)->Plant(), nullptr);
  Core::IObject* pulled = Named("Carrot");
  ASSERT_NE(pulled, nullptr);
  EXPECT_TRUE(pulled->IsSelected());
  const engine::Vector2 to = Screen({4.4f, -8.8f, 0});
  Pointer("move", to);
  Frames(30);
  Pointer("up", to);
  Seconds(1.5);
  EXPECT_FALSE(leaves);
  EXPECT_FALSE(Plot(1)->IsFieldReady());
  EXPECT_NEAR(pulled->transform()->position().x, 4.4f, 0.5f);
}

// What a seed bears at its bloom positions from the templates it has.
struct BloomCase {
  bool multi;
  int templates;  // entries of `flowers` (each the daisy)
  bool single;    // `flower` set
  size_t expected;
};

std::ostream& operator<<(std::ostream& os, const BloomCase& c) {
  return os << (c.multi ? "multi " : "single ") << c.templates << (c.single ? " +flower" : "");
}

class SeedBloomTest : public GardenTest, public ::testing::WithParamInterface<BloomCase> {};

TEST_P(SeedBloomTest, ASeedInADugBedGrowsWhileSprinkledAndBearsAtEachBloomPosition) {
  const BloomCase c = GetParam();
  BootToTownMap();
  NoCharactersStanding();
  OpenGarden();
  auto* bed = Find<Game::IOHarvestField>("SeedBed1");
  ASSERT_NE(bed, nullptr);
  HoldOver(Named("Shovel"), bed, 0.8);
  LetGo(4.4f);
  ASSERT_EQ(bed->currentState, 1) << "dug";

  auto* seed = dynamic_cast<Game::IOSeed*>(Named("FlowerSeed"));
  ASSERT_NE(seed, nullptr);
  const std::string daisy = seed->flower;
  ASSERT_EQ(seed->bloomPos.size(), 2u);
  seed->haveMultiFruits = c.multi;
  seed->flowers.assign(static_cast<size_t>(c.templates), daisy);
  if (!c.single) seed->flower.clear();
  ASSERT_TRUE(bed->OnHandleInteractee(seed));
  Frames(30);
  seed->nextGrowthTime = 0.1f;

  HoldOver(Named("HandSprinkler"), bed, 4.0);
  EXPECT_EQ(seed->CurrentState(), seed->StageCount());
  EXPECT_EQ(bed->currentState, 0) << "the soil closes over the sprout";
  // A seed with nothing to bear is destroyed on its way out: look at it
  // only while it lives.
  engine::Ref<Game::IOSeed> alive(seed);
  LetGo(5.2f);
  Seconds(1.2);
  size_t bloomed = 0;
  if (Game::IOSeed* s = alive.get())
    for (auto& f : s->fruitsSpawned) bloomed += f ? 1 : 0;
  EXPECT_EQ(bloomed, c.expected);
  if (c.expected == 0) {
    Seconds(1.2);
    EXPECT_FALSE(bed->seed) << "a seed with nothing to bear leaves its bed";
  } else {
    ASSERT_NE(alive.get(), nullptr);
    EXPECT_TRUE(alive->flowerBloomed);
    EXPECT_EQ(bed->seed.get(), alive.get());
  }
}

INSTANTIATE_TEST_SUITE_P(Templates, SeedBloomTest,
                         ::testing::Values(BloomCase{false, 0, true, 2}, BloomCase{true, 1, true, 2},
                                           BloomCase{true, 1, false, 1}, BloomCase{true, 0, false, 0}));

// A plot's saved plant, as it may stand in the room's file.
struct SavedPlantCase {
  const char* guid;
  int savedState;
  int restoredState;
  size_t produce;
  bool ready;
  int sprite;  // stage sprite shown, -1: the seedling's own
};

std::ostream& operator<<(std::ostream& os, const SavedPlantCase& c) {
  return os << (c.guid == kTomatoPlantGuid ? "tomato" : "carrot") << " saved " << c.savedState;
}

class GardenRestoreTest : public GardenTest, public ::testing::WithParamInterface<SavedPlantCase> {};

TEST_P(GardenRestoreTest, APlotsPlantComesBackAtItsStageWithinItsStageSprites) {
  const SavedPlantCase c = GetParam();
  BootToTownMap();
  NoCharactersStanding();
  nlohmann::json plant = {{"guid", c.guid},
                          {"localPos", {0, 0, -0.001}},
                          {"CurrentState", c.savedState}};
  nlohmann::json room = {{"items", nlohmann::json::array()},
                         {"SceneItems", {{"Plot3", {{"name", "Plot3"}, {"child", plant}}}}}};
  ASSERT_TRUE(Game::StorageManager::Write("premade_rooms/Mansion01.json", room.dump()));
  OpenGarden();
  Game::IOPlant* restored = PlantIn(3);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->currentState, c.restoredState);
  EXPECT_TRUE(restored->IsStatic());
  Seconds(1.5);
  EXPECT_EQ(restored->GrowthCompleted(), c.ready);
  if (!c.ready || c.produce > 0) EXPECT_EQ(restored->GetEatableOutput().size(), c.produce);
  if (c.sprite >= 0)
    EXPECT_EQ(restored->plantRenderer->sprite(), restored->growthStateSprites[static_cast<size_t>(c.sprite)]);

  // And it is kept as it now is across another visit.
  LeaveToTown();
  EXPECT_EQ(SavedRoom("Mansion01")["SceneItems"]["Plot3"]["child"]["CurrentState"], c.restoredState);
  EXPECT_FALSE(SavedRoom("Mansion01")["SceneItems"]["Plot1"].contains("child"));
  OpenGarden();
  restored = PlantIn(3);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->currentState, c.restoredState);
  EXPECT_EQ(PlantIn(1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stages, GardenRestoreTest,
                         ::testing::Values(SavedPlantCase{kTomatoPlantGuid, 2, 2, 0, false, 1},
                                           SavedPlantCase{kTomatoPlantGuid, 3, 3, 3, true, 2},
                                           SavedPlantCase{kTomatoPlantGuid, 99, 3, 3, true, 2},
                                           SavedPlantCase{kTomatoPlantGuid, -4, 0, 0, false, -1},
                                           SavedPlantCase{kCarrotPlantGuid, -1, -1, 0, false, -1},
                                           SavedPlantCase{kCarrotPlantGuid, 1, 1, 0, false, 1},
                                           SavedPlantCase{kCarrotPlantGuid, 2, 2, 0, true, 2},
                                           SavedPlantCase{kCarrotPlantGuid, 7, 2, 0, true, 2}));

}  // namespace
