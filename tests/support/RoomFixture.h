#pragma once
// The test room loaded for real, with pointer helpers that press, move and
// release at the screen point of a world position and step the frame in
// which the engine delivers the event.
#include <string>

#include "EngineTestFixture.h"
#include "core/IEntity.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/Math.h"
#include "engine/platform/Log.h"

class RoomTest : public EngineTest {
 protected:
  // The room to load; its root object carries the same name.
  virtual const char* SceneName() const { return "TestRoom"; }
  void SetUp() override;
  void TearDown() override;

  // A component of the active object of that name (nullptr when missing).
  template <class T = Core::IObject>
  T* Get(const std::string& name) const {
    engine::SceneObject* o = Find(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  engine::SceneObject* Find(const std::string& name) const;

  engine::Vector2 ScreenOf(engine::Vector2 world) const;
  engine::Vector2 WorldOf(engine::Vector2 screen) const;
  // Centre of an entity's main collider.
  static engine::Vector2 Center(Core::IEntity* e);

  // Each queues the event at a world point (or a screen point) and runs the
  // frame that delivers it.
  void Down(int id, engine::Vector2 world);
  void Move(int id, engine::Vector2 world);
  void Up(int id, engine::Vector2 world);
  void DownAtScreen(int id, engine::Vector2 screen);
  void MoveAtScreen(int id, engine::Vector2 screen);
  void UpAtScreen(int id, engine::Vector2 screen);
  // Press at `from`, glide to `to` over `frames` frames, release there.
  void Drag(int id, engine::Vector2 from, engine::Vector2 to, int frames = 20);
  // Picks `o` up at its centre and lets go once its centre rests at `center`
  // (the finger stays below by the lift of a held object).
  void DragObjectTo(Core::IObject* o, engine::Vector2 center, int id = 0);
  static void Frames(int n);

  // Puts an entity at a world position (x, y, z) at once.
  static void Place(Core::IEntity* e, engine::Vector3 p);

  Core::InteractiveSystem* room = nullptr;
  engine::LogCapture log;
};
