// The room root: registration, a broken entity, the saved record, the lava
// toggle, and the small camera helpers.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "RoomFixture.h"
#include "app/GameRegistration.h"
#include "core/IOScrollingObject.h"
#include "core/samples/SampleObject.h"
#include "engine/app/ScriptRunner.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/JsonMath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

using Core::SampleObject;
using engine::Vector3;
using nlohmann::json;

namespace {

// Checks how a room's root tracks its entities and touch ids, survives an entity that throws,
// writes records and runs its lava toggle. The Room tests take their scene, log capture and room
// pointer from the shared fixture and look objects up by name, so the names here must match that
// scene. The Lava test builds its own small room from inline JSON instead. Tests often set fields
// directly and then read the room's tables back.
class Room : public RoomTest {};

TEST_F(Room, EntityWhoseInitThrowsIsLoggedAndTheRoomGoesOn) {
  // Registration has already run by the time the body starts, so the message must be in the log
  // before the test acts.
  EXPECT_EQ(log.Count("!!!!!!!!!!!!!!!!!!!! Handled Exception !!!!!!!!!!!!!!!!!!!!!!!!!!Faulty"), 1);
  // Registration went on as if it had succeeded, and so did everything else.
  auto* faulty = Find("Faulty")->GetComponent<Core::IEntity>();
  EXPECT_EQ(room->GetIEntityByInstanceId(faulty->GetInstanceID()), faulty);
  for (const char* name : {"Apple", "Plate", "Ball", "Bun", "Patty"}) {
    SCOPED_TRACE(name);
    auto* o = Get<SampleObject>(name);
    EXPECT_EQ(o->inits, 1);
    // The touch table is keyed by the touchable's instance id, whereas the lookup above uses the
    // entity's own id.
    EXPECT_EQ(room->iObjects.count(o->GetTouchableInstanceID()), 1u);
  }
  auto* apple = Get<SampleObject>("Apple");
  // A full drag shows that input still reaches healthy objects after the throw.
  DragObjectTo(apple, Center(Get<SampleObject>("Plate")));
  EXPECT_GE(log.Count("Apple handled By Plate"), 1);
}

TEST_F(Room, ReRegistrationRepeatsTheModeSetUpButNotInit) {
  auto* apple = Get<SampleObject>("Apple");
  // Assigning the handler does not itself run the mode set-up on entities already held, so
  // modeInits is still 0 after the two calls below.
  room->systemHandler = room->GameplayHandler();
  const size_t entities = room->iEntities.size();
  apple->SetISystem(room);  // already held: nothing happens
  room->RegisterIEntity(apple);  // already registered: nothing happens
  EXPECT_EQ(room->iEntities.size(), entities);
  EXPECT_EQ(apple->modeInits, 0);

  // Deactivating must clear the entity list and both touch tables at once, as no frame is stepped
  // before the checks.
  apple->gameObject()->SetActive(false);
  EXPECT_EQ(room->iEntities.size(), entities - 1);
  EXPECT_EQ(room->iObjects.count(apple->GetTouchableInstanceID()), 0u);
  EXPECT_EQ(room->touchColliders.count(apple->GetTouchableInstanceID()), 0u);
  apple->gameObject()->SetActive(true);
  EXPECT_EQ(room->iEntities.size(), entities);
  EXPECT_EQ(apple->inits, 1);
  // Coming back while a handler is set runs the mode set-up once, while init stays at its single
  // run from the first registration.
  EXPECT_EQ(apple->modeInits, 1);
}

TEST_F(Room, RecordIsWrittenAndReadBackExactly) {
  auto* apple = Get<SampleObject>("Apple");
  // Six decimals and an uneven angle make any rounding in the writer show up in the comparisons
  // below.
  apple->transform()->SetPositionAndRotation({-2.123457f, -7.654321f, 6.291667f},
                                             engine::Quaternion::Euler(0, 0, 33.3f));
  const json record = apple->ToJSON(nullptr);
  std::set<std::string> keys;
  for (auto& [k, v] : record.items()) keys.insert(k);
  // Comparing the whole key set makes an extra key fail as well as a missing one.
  EXPECT_EQ(keys, (std::set<std::string>{"name", "guid", "path", "pos", "localPos", "rot"}));
  EXPECT_EQ(record["name"], "Apple");
  EXPECT_EQ(record["guid"], "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a01");
  EXPECT_EQ(record["path"], "prefabs/room/Apple.json");
  EXPECT_EQ(record["pos"].get<Vector3>(), apple->transform()->position());
  EXPECT_EQ(record["localPos"].get<Vector3>(), apple->transform()->localPosition());
  EXPECT_EQ(record["rot"].get<engine::Quaternion>(), apple->transform()->rotation());
  EXPECT_EQ(record["rot"].size(), 4u);

  // Through text and back: the template made again at the record's place
  // writes the same record.
  const json read = json::parse(record.dump());
  auto prefab = engine::Assets::Load<engine::Prefab>(read["path"].get<std::string>());
  ASSERT_NE(prefab, nullptr);
  // The local position in the record depends on the parent, so the copy goes under the room's
  // transform.
  engine::SceneObject* made = engine::Instantiate(*prefab, room->transform());
  made->SetName(read["name"].get<std::string>());
  made->transform()->SetPositionAndRotation(read["pos"].get<Vector3>(), read["rot"].get<engine::Quaternion>());
  auto* copy = made->GetComponent<Core::IObject>();
  ASSERT_NE(copy, nullptr);
  copy->SetISystem(room);
  // The test never sets the guid on the copy, so equality here also shows that it arrives with the
  // loaded prefab.
  EXPECT_EQ(copy->ToJSON(nullptr), record);
}

TEST_F(Room, FixedPartsOfTheSceneWriteNoRecord) {
  auto* apple = Get<SampleObject>("Apple");
  auto* plate = Get<SampleObject>("Plate");
  // With no guid and no container the apple counts as fixed, and its record is null rather than an
  // empty object.
  apple->prefabGuid.clear();
  EXPECT_TRUE(apple->ToJSON(nullptr).is_null());
  // Inside a container it is written, with its empty guid.
  apple->SetParent(plate, nullptr);
  const json record = apple->ToJSON(nullptr);
  ASSERT_TRUE(record.is_object());
  EXPECT_EQ(record["guid"], "");
  // Whatever a kind writes later goes into the same object.
  const json extended = apple->ToJSON(json{{"state", "1"}});
  EXPECT_EQ(extended["state"], "1");
  EXPECT_EQ(extended["name"], "Apple");
}

TEST_F(Room, DumpShowsKindAndRecord) {
  const json dump = engine::ScriptRunner::Dump();
  bool sawApple = false;
  // The lambda calls itself, so it needs a named type it can capture by reference; a plain auto
  // variable could not be used in its own initializer.
  std::function<void(const json&)> walk = [&](const json& o) {
    if (o.value("name", "") == "Apple") {
      sawApple = true;
      EXPECT_EQ(o["kind"], Core::ID::EATABLE);
      EXPECT_EQ(o["record"]["guid"], "5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a01");
    }
    if (o.value("name", "") == "Shelf") {
      EXPECT_EQ(o["kind"], Core::ID::COUNTER_SURFACE);
      EXPECT_FALSE(o.contains("record"));
    }
    // Leaves may lack this key, and reading an absent key from a const json object is undefined.
    if (o.contains("children"))
      for (auto& c : o["children"]) walk(c);
  };
  for (auto& o : dump["objects"]) walk(o);
  EXPECT_TRUE(sawApple);
}

TEST_F(Room, InsideCameraIsStrictAtBothEdges) {
  const float half = room->cameraSize.x / 2;
  const float x = room->cameraPosition.x;
  EXPECT_FALSE(room->IsInsideCamera({x - half, 0, 0}));
  EXPECT_FALSE(room->IsInsideCamera({x + half, 0, 0}));
  // The y of 123 plays no part: only x is tested against the camera's width.
  EXPECT_TRUE(room->IsInsideCamera({x + half - 0.01f, 123, 0}));
  // One floor: the track is the camera's start y.
  ASSERT_EQ(room->multilevelCameraTracks.size(), 1u);
  EXPECT_FLOAT_EQ(room->multilevelCameraTracks[0], -5.0f);
  EXPECT_FALSE(room->OnBackButton());
}

TEST_F(Room, VisitTimeIsReportedWithItsBucket) {
  // Moving the start back 240 seconds gives a session of about 4 minutes, which lands in the 3 to
  // 7 bucket.
  Core::InteractiveSystem::gameStartTime -= 4 * 60;
  room->SendAnalyticsEvents();
  EXPECT_TRUE(log.Contains(R"(Analytics: Time_Played {"Session_Time": "3 - 7 mins : premade_rooms/TestRoom"})"));
}

// A room with lava, built from the same scene format.
class Lava : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The loader finds component types by the names in the JSON, so they must be registered before
    // the build.
    game::RegisterGameComponents();
    // The room's lava value of 2 refers to the object whose id is 2, and Glow beneath it starts
    // fully opaque.
    const json objects = json::parse(R"([
      {"name": "LavaRoom",
       "components": [{"type": "BoxCollider2D", "size": [20, 10]},
                      {"type": "InteractiveSystem", "lava": 2}],
       "children": [
         {"name": "Cam", "transform": {"position": [0, -5, -50]}, "components": [{"type": "Camera"}]},
         {"name": "Lava", "id": 2, "children": [
           {"name": "Glow", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 1]}]}]}
       ]}])");
    engine::SceneLoader::Build(objects, engine::SceneManager::GetActiveScene(), nullptr);
    room = engine::ScriptRunner::FindActive("LavaRoom")->GetComponent<Core::InteractiveSystem>();
  }
  Core::InteractiveSystem* room = nullptr;
};

TEST_F(Lava, ToggleInTheFirstSecondsLeavesOneRoutineRunning) {
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(room->lavaCoroutine.IsRunning());  // the one started at creation is held
  testing_support::StepFrames(30);
  // Toggling must stop the routine held since creation as it starts its own; otherwise the count
  // would rise by one.
  const int before = engine::Routines::ActiveCount();
  room->ToggleLava(nullptr);
  EXPECT_EQ(engine::Routines::ActiveCount(), before);
  // Only the toggle's routine ends and flips the mode: once.
  int flips = 0;
  bool mode = room->fireMode;
  for (int f = 0; f < 600; ++f) {
    testing_support::StepFrames(1);
    if (room->fireMode != mode) ++flips;
    mode = room->fireMode;
  }
  // A leftover routine finishing on its own could flip the mode a second time within these 600
  // frames.
  EXPECT_EQ(flips, 1);
  EXPECT_TRUE(room->fireMode);
  EXPECT_FALSE(room->lavaCoroutine.IsRunning());
  auto* glow = engine::ScriptRunner::FindActive("Glow")->GetComponent<engine::SpriteRenderer>();
  EXPECT_LT(glow->color().a, 0.05f);  // faded out, as the routine's target said
}

}  // namespace
