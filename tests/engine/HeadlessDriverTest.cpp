// The headless driver's script steps on the engine's demo scene: a drag moves
// a toy, a tap reaches a UI button, and the dump shows where things are.
#include <fstream>

#include "EngineTestFixture.h"
#include "engine/app/DemoTapCounter.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

using namespace engine;
using nlohmann::json;

namespace {

const json* FindByName(const json& objects, const std::string& name) {
  for (const json& o : objects) {
    if (o["name"] == name) return &o;
    if (const json* f = FindByName(o["children"], name)) return f;
  }
  return nullptr;
}

class HeadlessDriverTest : public EngineTest {};

TEST_F(HeadlessDriverTest, DragMovesAToyAndTheDumpShowsItThere) {
  ScriptRunner runner;
  runner.SetOutputDir(dataDir);
  std::string error;
  const json steps = json::parse(R"([
    {"wait_scene": "DemoScene", "timeout": 5},
    {"drag_object": "Ball", "to": [640, 500], "seconds": 0.25},
    {"tap_object": "TapButton"},
    {"dump": "state.json"}
  ])");
  SceneManager::LoadSceneAsync("DemoScene", LoadSceneMode::Single);
  ASSERT_TRUE(runner.Run(steps, error)) << error;
  SceneObject* title = ScriptRunner::FindActive("Canvas/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<DemoTapCounter>()->count(), 1);  // the tap reached the button

  std::ifstream in(dataDir + "/state.json");
  ASSERT_TRUE(in.good());
  const json dump = json::parse(in);
  EXPECT_EQ(dump["scene"], "DemoScene");
  const json* ball = FindByName(dump["objects"], "Ball");
  ASSERT_NE(ball, nullptr);
  // Dropped where the finger let go: the middle of the screen, 500 px up.
  EXPECT_NEAR((*ball)["screen"][0].get<float>(), 640.0f, 2.0f);
  EXPECT_NEAR((*ball)["screen"][1].get<float>(), 500.0f, 2.0f);
  const Vector3 world = Camera::main()->ScreenToWorldPoint({640, 500, 0});
  EXPECT_NEAR((*ball)["position"][0].get<float>(), world.x, 0.02f);
  EXPECT_NEAR((*ball)["position"][1].get<float>(), world.y, 0.02f);
  EXPECT_EQ((*ball)["components"], json({"SpriteRenderer", "CircleCollider2D", "DemoDrag"}));
}

TEST_F(HeadlessDriverTest, AFailingStepIsNamed) {
  ScriptRunner runner;
  std::string error;
  SceneManager::LoadSceneAsync("DemoScene", LoadSceneMode::Single);
  EXPECT_FALSE(runner.Run(json::parse(R"([{"frames": 2}, {"tap_object": "NoSuchThing"}])"), error));
  EXPECT_NE(error.find("step 2"), std::string::npos) << error;
  EXPECT_NE(error.find("object not found"), std::string::npos) << error;
  EXPECT_FALSE(runner.Run(json::parse(R"([{"wait_scene": "Elsewhere", "timeout": 0.2}])"), error));
  EXPECT_NE(error.find("timed out"), std::string::npos) << error;
  EXPECT_FALSE(runner.Run(json::parse(R"([{"jump": 1}])"), error));
  EXPECT_NE(error.find("unknown step"), std::string::npos) << error;
}

}  // namespace
