#pragma once
// A button in a room that calls an action on a fixture (the dance
// platform's play and track buttons, the light controller's colours). It
// only takes taps and cannot be dropped onto.
#include <string>

#include "core/IObject.h"

namespace Game::inline Props {

class TapActionButton : public Core::IObject {
  ENGINE_COMPONENT(TapActionButton)
 public:
  // --- authored ---
  // The object carrying the fixture (an ITapActionTarget component).
  engine::Ref<engine::SceneObject> target;
  std::string action;
  int argument = 0;
  // Sound id played on each tap (none when empty).
  std::string tapSound;

  void Init() override;
  Core::IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  // True when a target took the action.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props