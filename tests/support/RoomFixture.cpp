/*
 * Loads a room scene and drives it with pointer events given in world or screen coordinates. World
 * helpers convert through the room's camera and pass on to the screen versions, which queue one
 * event and step one frame, so calls made in sequence reach the engine in separate frames. SetUp
 * must have filled `room` before a conversion is made.
 */
#include "RoomFixture.h"

#include "app/GameRegistration.h"
#include "engine/app/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

void RoomTest::SetUp() {
  EngineTest::SetUp();
  game::RegisterGameComponents();
  ASSERT_NE(engine::SceneManager::LoadScene(SceneName(), engine::LoadSceneMode::Single), nullptr);
  // The room loads itself at its first frame.
  Frames(1);
  room = Get<Core::InteractiveSystem>(SceneName());
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(room->IsInitialized);
  // Nothing here looks at pixels: skip drawing the room every frame.
  room->Camera()->SetEnabled(false);
}

// Runs even when an ASSERT ended SetUp early, so it must not rely on `room`.
void RoomTest::TearDown() {
  Core::InteractiveSystem::SetSceneLoadingProbe(nullptr);
  EngineTest::TearDown();
}

engine::SceneObject* RoomTest::Find(const std::string& name) const { return engine::ScriptRunner::FindActive(name); }

engine::Vector2 RoomTest::ScreenOf(engine::Vector2 world) const {
  engine::Vector3 s = room->Camera()->WorldToScreenPoint({world.x, world.y, 0});
  return {s.x, s.y};
}

engine::Vector2 RoomTest::WorldOf(engine::Vector2 screen) const {
  engine::Vector3 w = room->Camera()->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {w.x, w.y};
}

// Uses the collider's bounds rather than the transform position, since the two can differ. The
// entity must have a main collider.
engine::Vector2 RoomTest::Center(Core::IEntity* e) {
  engine::Vector3 c = e->MainCollider()->bounds().center;
  return {c.x, c.y};
}

// The screen point is worked out at the moment of the call, so a camera that has scrolled since
// the last event is taken into account.
void RoomTest::Down(int id, engine::Vector2 world) { DownAtScreen(id, ScreenOf(world)); }
void RoomTest::Move(int id, engine::Vector2 world) { MoveAtScreen(id, ScreenOf(world)); }
void RoomTest::Up(int id, engine::Vector2 world) { UpAtScreen(id, ScreenOf(world)); }

void RoomTest::DownAtScreen(int id, engine::Vector2 screen) {
  engine::Input::PointerDown(id, screen);
  Frames(1);
}
void RoomTest::MoveAtScreen(int id, engine::Vector2 screen) {
  engine::Input::PointerMove(id, screen);
  Frames(1);
}
void RoomTest::UpAtScreen(int id, engine::Vector2 screen) {
  engine::Input::PointerUp(id, screen);
  Frames(1);
}

void RoomTest::Drag(int id, engine::Vector2 from, engine::Vector2 to, int frames) {
  Down(id, from);
  // The cast keeps the division in floating point; as integers, 5 / 20 would be 0 and the finger
  // would stay at `from` until the last step. With the default 20 frames the whole drag takes 1 +
  // 20 + 60 + 1 = 82 frames.
  for (int i = 1; i <= frames; ++i) Move(id, engine::Vector2::Lerp(from, to, static_cast<float>(i) / frames));
  // Let the object catch up with the finger before it is let go.
  Frames(60);
  Up(id, to);
}

void RoomTest::DragObjectTo(Core::IObject* o, engine::Vector2 center, int id) {
  // For a target centre of (3, 2) and an elevationOffset of 0.5, the finger ends at (3, 1.5).
  Drag(id, Center(o), center - engine::Vector2{0, o->elevationOffset});
}

void RoomTest::Frames(int n) { testing_support::StepFrames(n); }

// Bypasses the pointer and steps no frame, so anything that reacts per frame has not yet seen the
// move.
void RoomTest::Place(Core::IEntity* e, engine::Vector3 p) { e->transform()->SetPosition(p); }
