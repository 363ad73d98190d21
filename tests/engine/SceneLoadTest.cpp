// Scenes from JSON: the component registry, field reading, references,
// prefabs, asynchronous loads and unloads.
#include <filesystem>
#include <fstream>

#include "EngineTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;
using testing_support::StepFrames;

namespace {

// Writes small scene and prefab files into a temporary content directory, loads them through the
// scene manager and compares the resulting objects with the JSON. A test component with plain
// fields and two kinds of reference shows how values and links are read and when they are set. The
// fixture must register that component and set the content directory before a load, since type
// names and relative paths are looked up there. Asynchronous loads advance only as the tests step
// frames.
class Spinner : public Component {
  ENGINE_COMPONENT(Spinner)
 public:
  float speed = 1;
  Color tint = Color::white();
  std::vector<Vector2> points;
  Spinner* buddy = nullptr;
  SceneObject* anchor = nullptr;
  bool awokeWithBuddy = false;
  // Records whether the reference was set at this moment; checking buddy after the load could not
  // tell whether it came before or after Awake.
  void Awake() override { awokeWithBuddy = buddy != nullptr; }
  void SerializeFields(Fields& f) override {
    f("speed", speed);
    f("tint", tint);
    f("points", points);
    f.ref("buddy", buddy);
    f.ref("anchor", anchor);
  }
};

class SceneLoadTest : public EngineTest {
 protected:
  std::string contentDir;
  void SetUp() override {
    EngineTest::SetUp();
    // Loading finds components by type name, and an unregistered name is logged and skipped, so
    // this must come before any scene is built.
    ComponentRegistry::Register<Spinner>();
    contentDir = testing_support::MakeTempDir("content");
    std::filesystem::create_directories(contentDir + "/scenes");
    std::filesystem::create_directories(contentDir + "/prefabs");
    Paths::SetContentDir(contentDir);
  }
  void TearDown() override {
    Paths::SetContentDir("");
    EngineTest::TearDown();
    // Removed last, once the content path no longer points here and the engine has been torn down.
    std::filesystem::remove_all(contentDir);
  }
  void Write(const std::string& rel, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // load reads it. A stream does not create folders, hence the ones made in SetUp.
    std::ofstream(contentDir + "/" + rel) << text;
  }
};

// A refers to its child before the child appears in the text, once by id and once by path, and the
// child refers back to A. Links can therefore be resolved only after all objects exist.
const char* kScene = R"({
  "name": "Demo",
  "objects": [
    {"name": "A", "id": 1, "transform": {"position": [1, 2, 3], "euler": [0, 0, 90]},
     "components": [
       {"type": "Spinner", "speed": 4.5, "tint": "#FF000080", "points": [[0, 0], [1, 1]], "buddy": 2,
        "anchor": "A/Child"},
       {"type": "NoSuchComponent", "x": 1}
     ],
     "children": [{"name": "Child", "id": 2, "active": false, "layer": "Layer_Touchable", "tag": "Pickup",
                   "components": [{"type": "Spinner", "speed": "fast", "buddy": 1}]}]}
  ]
})";

TEST_F(SceneLoadTest, BuildsObjectsFieldsAndReferences) {
  Write("scenes/Demo.json", kScene);
  LogCapture log;
  Scene* s = SceneManager::LoadScene("Demo");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->GetRootGameObjects().size(), 1u);
  SceneObject* a = s->GetRootGameObjects()[0];
  auto* sp = a->GetComponent<Spinner>();
  ASSERT_NE(sp, nullptr);
  EXPECT_FLOAT_EQ(sp->speed, 4.5f);
  // The last two hex digits of the tint are alpha: 80 is 128, so 128 / 255.
  EXPECT_FLOAT_EQ(sp->tint.a, 128.0f / 255.0f);
  EXPECT_EQ(sp->points.size(), 2u);
  SceneObject* child = a->Find("Child");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(sp->buddy, child->GetComponent<Spinner>());
  EXPECT_EQ(sp->anchor, child);
  EXPECT_TRUE(sp->awokeWithBuddy);  // references are resolved before Awake
  EXPECT_FALSE(child->activeSelf());
  EXPECT_EQ(child->layerName(), "Layer_Touchable");
  EXPECT_TRUE(child->CompareTag("Pickup"));
  EXPECT_FLOAT_EQ(a->transform()->position().z, 3.0f);
  // A bad field keeps its default; an unknown component is logged and skipped.
  EXPECT_FLOAT_EQ(child->GetComponent<Spinner>()->speed, 1.0f);
  EXPECT_TRUE(log.Contains("Unknown component type 'NoSuchComponent'"));
  EXPECT_TRUE(log.Contains("'speed'"));
  // The skipped component leaves no placeholder behind, so only the Spinner is counted.
  EXPECT_EQ(a->components().size(), 1u);
}

TEST_F(SceneLoadTest, AsyncLoadTakesFramesAndRaisesLoaded) {
  Write("scenes/Demo.json", kScene);
  int loadedEvents = 0;
  SceneManager::AddSceneLoaded([&](Scene* s, LoadSceneMode) {
    if (s->name() == "Demo") ++loadedEvents;
  });
  auto op = SceneManager::LoadSceneAsync("Demo");
  EXPECT_TRUE(SceneManager::IsLoading());
  EXPECT_FALSE(op->isDone);
  StepFrames(1);
  EXPECT_FALSE(op->isDone);
  // The test fixes no exact frame: the load must be unfinished after one step and finished after
  // four.
  StepFrames(3);
  EXPECT_TRUE(op->isDone);
  EXPECT_FALSE(op->failed);
  EXPECT_EQ(loadedEvents, 1);
  Scene* s = SceneManager::GetSceneByName("Demo");
  ASSERT_NE(s, nullptr);

  auto un = SceneManager::UnloadSceneAsync(s);
  StepFrames(2);
  EXPECT_TRUE(un->isDone);
  EXPECT_EQ(SceneManager::GetSceneByName("Demo"), nullptr);
}

TEST_F(SceneLoadTest, ActivationCanBeHeldBack) {
  Write("scenes/Demo.json", kScene);
  auto op = SceneManager::LoadSceneAsync("Demo");
  // Must be set before frames are stepped, because a load that is not held back is done within
  // four.
  op->allowSceneActivation = false;
  StepFrames(5);
  EXPECT_FALSE(op->isDone);
  // A held load stops at 0.9 with isDone still false; once released, it needs just one more frame.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  op->allowSceneActivation = true;
  StepFrames(1);
  EXPECT_TRUE(op->isDone);
}

TEST_F(SceneLoadTest, MissingAndInvalidScenesFailWithALog) {
  Write("scenes/Broken.json", "{ not json");
  LogCapture log;
  auto missing = SceneManager::LoadSceneAsync("Nowhere");
  // A missing scene fails within the call itself, with no frame stepped, whereas broken JSON is
  // checked only after frames have run. A failed load must also report isDone, or code waiting on
  // it would never continue.
  EXPECT_TRUE(missing->isDone);
  EXPECT_TRUE(missing->failed);
  EXPECT_FALSE(SceneManager::IsSceneInBuild("../etc"));
  auto broken = SceneManager::LoadSceneAsync("Broken");
  StepFrames(2);
  EXPECT_TRUE(broken->failed);
  EXPECT_TRUE(log.Contains("not valid JSON"));
}

TEST_F(SceneLoadTest, PersistentObjectsSurviveASingleLoad) {
  Write("scenes/Demo.json", kScene);
  auto* keeper = SceneObject::Create("keeper");
  keeper->DontDestroyOnLoad();
  auto* loser = SceneObject::Create("loser");
  // These references turn false when their object is destroyed, so they can be tested after the
  // load, when the raw pointer loser would dangle.
  Ref<SceneObject> k(keeper), l(loser);
  SceneManager::LoadSceneAsync("Demo", LoadSceneMode::Single);
  StepFrames(4);
  EXPECT_TRUE(k);
  EXPECT_FALSE(l);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Demo");
}

TEST_F(SceneLoadTest, PrefabInstancesAndOverrides) {
  Write("prefabs/ball.json", R"({"name": "Ball", "components": [{"type": "Spinner", "speed": 2}],
                                 "children": [{"name": "Shadow"}]})");
  Write("scenes/WithPrefab.json", R"({"objects": [
      {"prefab": "prefabs/ball.json", "name": "Red ball", "transform": {"position": [5, 0, 0]},
       "components": [{"type": "Spinner", "speed": 7}]}]})");
  Scene* s = SceneManager::LoadScene("WithPrefab");
  ASSERT_NE(s, nullptr);
  SceneObject* ball = s->GetRootGameObjects().at(0);
  EXPECT_EQ(ball->GetName(), "Red ball");
  // The scene entry wins over the prefab: speed is 7 instead of 2, and name and position come from
  // the scene too. What the entry does not mention, such as the Shadow child, stays as in the
  // prefab.
  EXPECT_FLOAT_EQ(ball->GetComponent<Spinner>()->speed, 7.0f);
  EXPECT_NE(ball->Find("Shadow"), nullptr);
  EXPECT_FLOAT_EQ(ball->transform()->position().x, 5.0f);

  auto prefab = Assets::Load<Prefab>("prefabs/ball.json");
  ASSERT_NE(prefab, nullptr);
  SceneObject* copy = Instantiate(*prefab, ball->transform());
  // The clone takes its name from the prefab, not from the renamed instance that is its parent.
  EXPECT_EQ(copy->GetName(), "Ball (Clone)");
  EXPECT_EQ(copy->transform()->parent(), ball->transform());
}

TEST_F(SceneLoadTest, WriteThenBuildRoundTrips) {
  Write("scenes/Demo.json", kScene);
  Scene* s = SceneManager::LoadScene("Demo");
  SceneObject* a = s->GetRootGameObjects().at(0);
  nlohmann::json written = SceneLoader::Write(a);
  SceneObject* again = SceneLoader::BuildOne(written, s, nullptr);
  ASSERT_NE(again, nullptr);
  // Compares two written forms, not the source text, so the skipped component and the unreadable
  // speed do not matter. The JSON type keeps its keys sorted, which makes the dumped text
  // comparable. A field that Write leaves out both times would go unnoticed.
  EXPECT_EQ(SceneLoader::Write(again).dump(), written.dump());
}

}  // namespace
