#pragma once
// A handle that slides along one axis between two end markers (levers,
// sliders, machine handles) and reports where it sits as a value from 0 at
// the first marker to 1 at the second. It never leaves its track, is never
// reparented and stays where it is let go.
#include <vector>

#include "core/IObject.h"
#include "engine/ui/Signal.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace Game::inline Props {

class ClampedDraggableObject : public Core::IObject {
  ENGINE_COMPONENT(ClampedDraggableObject)
 public:
  enum class DragDirection { Horizontal = 0, Vertical = 1 };

  // --- authored ---
  // The ends of the track, read afresh each time so the track moves with them.
  engine::Ref<engine::Transform> minTransform;
  engine::Ref<engine::Transform> maxTransform;
  DragDirection dragDirection = DragDirection::Horizontal;
  // Plays while the handle is held.
  engine::Ref<engine::AudioSource> audioSource;
  // Saved and restored with the handle, by position.
  std::vector<engine::Ref<Core::IEntity>> entities;
  // A tap is passed to this object as the named message (none: not consumed).
  engine::Ref<engine::SceneObject> tapTarget;
  std::string tapMethod;

  // The handle value, 0..1, on every move.
  engine::Signal<float> onDragged;
  // World position at set-up: the coordinates off the free axis.
  engine::Vector3 startPos;

  // 0..1 for a coordinate `p` on the free axis; 0 when the markers coincide.
  float ValueAt(float p) const;
  float Value() const;

  void Init() override;
  void SetParent(Core::IEntity*, engine::Transform*) override {}
  engine::Vector3 OnPositionUpdate(engine::Vector3 newPosition) override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  // "children": one element per entity, null where it writes nothing.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  float Axis(engine::Vector3 v) const { return dragDirection == DragDirection::Vertical ? v.y : v.x; }
};

}  // namespace Game::Props