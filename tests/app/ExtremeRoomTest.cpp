// Extreme but valid rooms and hostile input: very deep and very wide holders
// in a saved room, pointers far off the screen, and back while a long room
// load runs. The real game, headless.
#include <gtest/gtest.h>

#include <filesystem>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/storage/StorageManager.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kHome = "premade_rooms/ModernHome01";
constexpr const char* kBall = "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a03";
constexpr const char* kDustbin = "8fc912ff44dd29a2ea17391ebfe3cc62";

nlohmann::json Ball(float x) { return {{"name", "Ball"}, {"guid", kBall}, {"pos", {x, -8.4, 7}}, {"rot", {0, 0, 0, 1}}}; }

nlohmann::json Dustbin(nlohmann::json children) {
  return {{"name", "Dustbin"}, {"guid", kDustbin}, {"pos", {0, -8, 7}}, {"rot", {0, 0, 0, 1}},
          {"children", std::move(children)}};
}

std::string RoomFile() { return std::string(kHome) + ".json"; }

class ExtremeRoomTest : public AppShellTest {
 protected:

  void SaveRoom(const nlohmann::json& items) {
    ASSERT_TRUE(Game::StorageManager::Write(RoomFile(), nlohmann::json{{"items", items}}.dump()));
  }
  // Starts opening the home and runs until its file is being read in.
  // What the room looks like is not under test here: its camera is turned
  // off, or drawing thousands of objects each frame would make it slow.
  void StartOpeningHome() {
    // Without the home's characters: only the room file's objects are counted.
    ASSERT_TRUE(Game::StorageManager::Write("SystemTabs.json", "{}"));
    Game::GameManager::LoadScene("ModernHome01", HomeConfig());
    ASSERT_TRUE(RunUntil([&] { return Room() && Room()->IsRoomLoading() && Room()->sceneId == kHome; }));
    if (engine::Camera* cam = Room()->Camera()) cam->SetEnabled(false);
  }
};

// A chain of dustbins, each inside the one before. Ten thousand deep is past
// the file's nesting limit: the room opens as the scene has it and the file
// is kept aside. Within the limits every level comes back.
struct DeepCase {
  const char* name;
  int depth;
  bool keptAside;
};

class DeepDustbinTest : public ExtremeRoomTest, public ::testing::WithParamInterface<DeepCase> {};

TEST_P(DeepDustbinTest, OpensWithoutRunningOutOfStack) {
  const DeepCase c = GetParam();
  // Written as text: building (or copying) a tree this deep as JSON values
  // would itself recurse.
  std::string bin = Dustbin(nlohmann::json::array()).dump();
  const std::string open = bin.substr(0, bin.find("[]") + 1);
  const std::string close = bin.substr(bin.find("[]") + 1);
  std::string text = R"({"items":[)";
  for (int i = 0; i < c.depth; ++i) text += open;
  for (int i = 0; i < c.depth; ++i) text += close;
  text += "]}";
  ASSERT_TRUE(Game::StorageManager::Write(RoomFile(), text));
  BootToTownMap();
  StartOpeningHome();
  ASSERT_TRUE(WaitScene("ModernHome01", c.depth / 60.0 + 60));
  EXPECT_EQ(std::filesystem::exists(Game::StorageManager::ExternalLocation() + RoomFile() + ".corrupt"), c.keptAside);

  // Down to the innermost bin.
  engine::Transform* t = nullptr;
  for (engine::Transform* child : Room()->transform()->children())
    if (child->GetName() == "Dustbin") t = child;
  if (c.keptAside) {
    EXPECT_EQ(t, nullptr);
    return;
  }
  ASSERT_NE(t, nullptr);
  auto innerBin = [](engine::Transform* bin) -> engine::Transform* {
    for (engine::Transform* child : bin->children())
      if (child->GetName() == "Dustbin") return child;
    return nullptr;
  };
  int depth = 1;
  while (engine::Transform* inner = innerBin(t)) {
    t = inner;
    ++depth;
  }
  EXPECT_EQ(depth, c.depth);
  const engine::Vector3 p = t->position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  // The deepest one turns off and on with the room.
  Room()->gameObject()->SetActive(false);
  EXPECT_FALSE(t->gameObject()->activeInHierarchy());
  Room()->gameObject()->SetActive(true);
  EXPECT_TRUE(t->gameObject()->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Cases, DeepDustbinTest,
                         ::testing::Values(DeepCase{"TenThousandDeep", 10000, true},
                                           DeepCase{"WithinTheLimits", 12, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExtremeRoomTest, AHolderRestoresItsChildrenOneAFrameAllOfThemInOrder) {
  constexpr int kChildren = 2000;
  nlohmann::json children = nlohmann::json::array();
  for (int i = 0; i < kChildren; ++i) {
    nlohmann::json ball = Ball(0);
    ball["localPos"] = {i * 0.001, 0.7, 0};
    children.push_back(std::move(ball));
  }
  // The holder's children come before the next saved item.
  SaveRoom(nlohmann::json::array({Dustbin(std::move(children)), Ball(3)}));
  BootToTownMap();
  StartOpeningHome();

  const int start = engine::Time::frameCount();
  size_t before = Room()->iObjects.size();
  bool grewByMoreThanOne = false;
  while (Room()->IsRoomLoading() && engine::Time::frameCount() - start < kChildren + 600) {
    Frames(1);
    const size_t now = Room()->iObjects.size();
    grewByMoreThanOne |= now > before + 1;
    before = now;
  }
  ASSERT_FALSE(Room()->IsRoomLoading());
  EXPECT_FALSE(grewByMoreThanOne);
  EXPECT_GE(engine::Time::frameCount() - start, kChildren);

  Core::IObject* bin = Named("Dustbin");
  ASSERT_NE(bin, nullptr);
  int balls = 0;
  float lastX = -1;
  bool ordered = true;
  for (engine::Transform* c : bin->transform()->children()) {
    if (c->GetName() != "Ball") continue;
    ordered &= c->localPosition().x > lastX;
    lastX = c->localPosition().x;
    ++balls;
  }
  EXPECT_EQ(balls, kChildren);
  EXPECT_TRUE(ordered);
}

// Screen points that are far off the screen or no number at all.
class FarPointerTest : public ExtremeRoomTest, public ::testing::WithParamInterface<float> {};

TEST_P(FarPointerTest, ADragThereLeavesTheBallSomewhereAndTheFileHoldsNumbers) {
  SaveRoom(nlohmann::json::array({Ball(0)}));
  BootToTownMap();
  Game::GameManager::LoadScene("ModernHome01", HomeConfig());
  ASSERT_TRUE(WaitScene("ModernHome01"));
  float x = 0, y = 0;
  ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("Ball", x, y));
  const float far = GetParam();
  Run(nlohmann::json::array({{{"down", {x, y}}, {"id", 0}},
                             {{"move", {x + 20, y + 20}}, {"id", 0}},
                             {{"move", {far, far}}, {"id", 0}},
                             {{"frames", 30}},
                             {{"move", {-far, far}}, {"id", 0}},
                             {{"frames", 30}},
                             {{"up", {far, -far}}, {"id", 0}},
                             {{"frames", 90}},
                             {{"drag", {{x, y}, {far, far}}}, {"seconds", 0.2}},
                             {{"frames", 90}},
                             {{"pause", true}}}));
  Core::IObject* ball = Named("Ball");
  ASSERT_NE(ball, nullptr);
  const engine::Vector3 p = ball->Position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));

  // The ball may have come to rest on a holder (the table top, say), whose
  // record then carries it: every record in the file holds numbers, and the
  // ball is in it once.
  const nlohmann::json saved = nlohmann::json::parse(Game::StorageManager::ReadNow(RoomFile(), "{}"));
  ASSERT_TRUE(saved["items"].is_array());
  for (const auto& item : saved["items"])
    for (const char* key : {"pos", "localPos", "rot"}) {
      SCOPED_TRACE(item.dump());
      ASSERT_TRUE(item[key].is_array()) << key;
    }
  int balls = 0;
  std::vector<const nlohmann::json*> open{&saved};
  while (!open.empty()) {
    const nlohmann::json* j = open.back();
    open.pop_back();
    if (j->is_object()) {
      balls += j->value("guid", "") == kBall;
      for (const char* key : {"pos", "localPos", "rot"})
        if (j->contains(key)) {
          SCOPED_TRACE(j->dump());
          ASSERT_TRUE((*j)[key].is_array()) << key;
          for (const auto& v : (*j)[key]) EXPECT_TRUE(v.is_number()) << key;
        }
    }
    if (j->is_structured())
      for (const auto& v : *j) open.push_back(&v);
  }
  EXPECT_EQ(balls, 1);
}

INSTANTIATE_TEST_SUITE_P(OffScreen, FarPointerTest,
                         ::testing::Values(1e38f, std::numeric_limits<float>::max(),
                                           std::numeric_limits<float>::infinity(),
                                           std::numeric_limits<float>::quiet_NaN()));

// Back pressed this many frames into a long room load.
class BackDuringLoadTest : public ExtremeRoomTest, public ::testing::WithParamInterface<int> {};

TEST_P(BackDuringLoadTest, LeavesTheRoomAndKeepsItsFile) {
  constexpr int kItems = 2000;
  nlohmann::json items = nlohmann::json::array();
  for (int i = 0; i < kItems; ++i) items.push_back(Ball(-8 + (i % 40) * 0.4f));
  // A holder in the middle of it, with children of its own.
  items[3] = Dustbin(nlohmann::json::array({Ball(0), Ball(0), Ball(0)}));
  SaveRoom(items);
  const std::string text = Game::StorageManager::ReadNow(RoomFile(), "");
  BootToTownMap();
  StartOpeningHome();
  Frames(GetParam());
  ASSERT_TRUE(Room()->IsRoomLoading());
  Back();
  // Well before the load could have ended.
  ASSERT_TRUE(WaitScene("LevelSelectionScene", 10));
  EXPECT_EQ(Game::StorageManager::ReadNow(RoomFile(), ""), text);

  // The room opens whole again afterwards.
  StartOpeningHome();
  ASSERT_TRUE(WaitScene("ModernHome01", kItems / 60.0 + 30));
  int balls = 0;
  for (auto& [key, o] : Room()->iObjects) balls += o->GetName() == "Ball";
  EXPECT_EQ(balls, kItems - 1 + 3);
}

INSTANTIATE_TEST_SUITE_P(Frames, BackDuringLoadTest, ::testing::Values(1, 3, 200));

}  // namespace
