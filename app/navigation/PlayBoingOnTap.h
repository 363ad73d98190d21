#pragma once
// A decoration that bounces in and out when tapped; taps during a bounce go
// on to whatever lies below.
#include "app/navigation/TapOnlyObject.h"

namespace Game::inline App {

class PlayBoingOnTap : public TapOnlyObject {
  ENGINE_COMPONENT(PlayBoingOnTap)
 public:
  engine::Ref<engine::Transform> scaleTransform;
  engine::RoutineHandle coroutine;

  void OnCreated() override {}
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Bounce();
};

// Tap sinks: a tap stops on them and nothing happens; they never take the pointer.
class IONextScene : public Core::IObject {
  ENGINE_COMPONENT(IONextScene)
 public:
  void Init() override {}
  bool OnTap(engine::Vector2, int) override { return true; }
  IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
};

class IOPreviousScene : public Core::IObject {
  ENGINE_COMPONENT(IOPreviousScene)
 public:
  void Init() override {}
  bool OnTap(engine::Vector2, int) override { return true; }
  IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
};

}  // namespace Game::App