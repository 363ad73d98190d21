#pragma once
// A picture in a room that follows day and night ("anim0" at night, "anim1"
// by day); a tap on it switches the room's day and night.
#include "core/IObject.h"

namespace engine {
class Animator;
}

namespace Game::inline Objects { class IODayNight; }
namespace Game::inline Props {


class InSceneDayNightTransition : public Core::IObject {
  ENGINE_COMPONENT(InSceneDayNightTransition)
 public:
  // The room's day-night button (the room's own when not authored).
  engine::Ref<IODayNight> dayNightCycle;
  engine::Ref<engine::Animator> animator;

  void Init() override;
  Core::IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void UpdateAnimationState(int state, float t);
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  int listener_ = 0;
};

}  // namespace Game::Props