// The headless driver's script steps on the engine's demo scene: a drag moves
// a toy, a tap reaches a UI button, and the dump shows where things are.
#include <fstream>

#include "EngineTestFixture.h"
#include "engine/app/DemoTapCounter.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

using namespace engine;
using nlohmann::json;

namespace {

// Searches depth first, an object before its children, and returns the first match or null. The
// pointer leads into the json passed in, so that json has to outlive it.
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
  // The dump step below gives a bare file name, which lands in this folder and is read back from
  // there.
  runner.SetOutputDir(dataDir);
  std::string error;
  const json steps = json::parse(R"([
    {"wait_scene": "DemoScene", "timeout": 5},
    {"drag_object": "Ball", "to": [640, 500], "seconds": 0.25},
    {"tap_object": "TapButton"},
    {"dump": "state.json"}
  ])");
  // The load is asynchronous, so the script opens with wait_scene. The steps after it need the
  // objects of that scene.
  SceneManager::LoadSceneAsync("DemoScene", LoadSceneMode::Single);
  ASSERT_TRUE(runner.Run(steps, error)) << error;
  SceneObject* title = ScriptRunner::FindActive("Canvas/Title");
  // A fatal check, because the pointer is used on the next line.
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
  // The same screen point is turned into world space by the camera, so the dump's two kinds of
  // coordinates are checked against each other. Depth is left out, as the point's z of 0 says
  // nothing about the ball's.
  const Vector3 world = Camera::main()->ScreenToWorldPoint({640, 500, 0});
  EXPECT_NEAR((*ball)["position"][0].get<float>(), world.x, 0.02f);
  EXPECT_NEAR((*ball)["position"][1].get<float>(), world.y, 0.02f);
  // Arrays of json compare in order, so this also pins the order in which the components are
  // listed.
  EXPECT_EQ((*ball)["components"], json({"SpriteRenderer", "CircleCollider2D", "DemoDrag"}));
}

TEST_F(HeadlessDriverTest, AnObjectOffTheScreenIsNotTouched) {
  ScriptRunner runner;
  std::string error;
  SceneManager::LoadSceneAsync("DemoScene", LoadSceneMode::Single);
  ASSERT_TRUE(runner.Run(json::parse(R"([{"wait_scene": "DemoScene", "timeout": 5}])"), error)) << error;
  SceneObject* ball = ScriptRunner::FindActive("Ball");
  ASSERT_NE(ball, nullptr);
  // 400 px left of the screen's edge. Only x and y are taken over below, and the ball keeps its
  // own z.
  const Vector3 away = Camera::main()->ScreenToWorldPoint({-400, 300, 0});
  ball->transform()->SetPosition({away.x, away.y, ball->transform()->position().z});
  // The drag's end point lies on the screen, so its failure can come only from where the ball
  // starts.
  for (const char* step : {R"([{"tap_object": "Ball"}])", R"([{"drag_object": "Ball", "to": [640, 360]}])"}) {
    EXPECT_FALSE(runner.Run(json::parse(step), error)) << step;
    EXPECT_NE(error.find("off screen"), std::string::npos) << error;
  }
  EXPECT_LT(Camera::main()->WorldToScreenPoint(ball->transform()->position()).x, 0.0f);  // not dragged in
}

TEST_F(HeadlessDriverTest, AFailingStepIsNamed) {
  ScriptRunner runner;
  std::string error;
  SceneManager::LoadSceneAsync("DemoScene", LoadSceneMode::Single);
  // Steps are counted from 1 in messages: the two frames are step 1 and pass, and the missing
  // object is step 2.
  EXPECT_FALSE(runner.Run(json::parse(R"([{"frames": 2}, {"tap_object": "NoSuchThing"}])"), error));
  EXPECT_NE(error.find("step 2"), std::string::npos) << error;
  EXPECT_NE(error.find("object not found"), std::string::npos) << error;
  // DemoScene was the scene asked for, so waiting for another name can end only by the timeout,
  // kept short at 0.2 seconds.
  EXPECT_FALSE(runner.Run(json::parse(R"([{"wait_scene": "Elsewhere", "timeout": 0.2}])"), error));
  EXPECT_NE(error.find("timed out"), std::string::npos) << error;
  EXPECT_FALSE(runner.Run(json::parse(R"([{"jump": 1}])"), error));
  EXPECT_NE(error.find("unknown step"), std::string::npos) << error;
}

// Each main key runs its own step: seen by the frames it runs or the error
// only its handler gives.
struct StepCase {
  const char* step;
  // Checked only when the step succeeds, so rows that expect an error hold 0 as a filler.
  int frames;
  const char* error;  // empty: the step succeeds
};
// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter as its
// script text. It has to stay in the namespace of StepCase for that.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.step; }

class HeadlessStepTest : public EngineTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(HeadlessStepTest, TheMainKeyPicksTheStep) {
  ScriptRunner runner;
  runner.SetOutputDir(dataDir);
  std::string error;
  // The frame counter is not assumed to start at zero, so the test compares the difference.
  const int before = Time::frameCount();
  // Run takes a list of steps, so the single object is wrapped in an array.
  const bool ok = runner.Run(json::array({json::parse(GetParam().step)}), error);
  const std::string expected = GetParam().error;
  if (expected.empty()) {
    EXPECT_TRUE(ok) << error;
    EXPECT_EQ(Time::frameCount() - before, GetParam().frames);
    // The expected flag is read from the step's own text: it should be set for the quit row and
    // stay clear for the other rows that succeed.
    EXPECT_EQ(runner.quitRequested(), std::string(GetParam().step).find("quit") != std::string::npos);
  } else {
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

// Half a second is 30 frames at 1/60 s. Where two keys meet, the row shows which one wins:
// "seconds" with "drag" gives the drag's own error, so there "seconds" is a mere setting of the
// drag. Quitting and dumping succeed without running a frame.
INSTANTIATE_TEST_SUITE_P(
    Steps, HeadlessStepTest,
    ::testing::Values(StepCase{R"({"frames": 3})", 3, ""}, StepCase{R"({"seconds": 0.5})", 30, ""},
                      StepCase{R"({"seconds": 0.5, "drag": 1})", 0, "needs [[x1, y1], [x2, y2]]"},
                      StepCase{R"({"frames": 2, "tap": [10, 10]})", 2, ""},
                      StepCase{R"({"wait_scene": "Nowhere", "timeout": 0.05})", 0, "timed out"},
                      StepCase{R"({"wait_object": "Nowhere", "timeout": 0.05})", 0, "waiting for object Nowhere"},
                      StepCase{R"({"down": 1})", 0, "needs a point [x, y]"},
                      StepCase{R"({"move": [10, 10]})", 1, ""}, StepCase{R"({"up": [10, 10]})", 1, ""},
                      StepCase{R"({"tap": [10, 10]})", 2, ""},
                      StepCase{R"({"tap_object": "Nope"})", 0, "object not found"},
                      StepCase{R"({"drag_object": "Nope"})", 0, "object not found"},
                      StepCase{R"({"key": "space"})", 0, "unknown key space"},
                      StepCase{R"({"key": "back"})", 2, ""}, StepCase{R"({"pause": true})", 1, ""},
                      StepCase{R"({"resume": true})", 1, ""}, StepCase{R"({"quit": true})", 0, ""},
                      StepCase{R"({"dump": "d.json"})", 0, ""}));

}  // namespace
