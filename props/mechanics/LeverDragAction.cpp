/*
 * Links a handle's drag value to a particle effect's speed, from Start until OnDestroy. The value
 * is clamped to 0..1 first, so 0.5 gives 3x and 1.2 still gives 5x.
 */
#include "props/mechanics/LeverDragAction.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "props/mechanics/ClampedDraggableObject.h"

namespace Game::inline Props {

void LeverDragAction::Start() {
  if (clampedDraggableObject) listener_ = clampedDraggableObject->onDragged.AddListener([this](float v) { OnValue(v); });
}

void LeverDragAction::OnDestroy() {
  // The listener captures this component, so it must not outlive it. An id of 0 means none was
  // added.
  if (clampedDraggableObject && listener_) clampedDraggableObject->onDragged.RemoveListener(listener_);
}

void LeverDragAction::OnValue(float v) {
  if (vfxParticle) vfxParticle->simulationSpeed = 1 + 4 * engine::Mathf::Clamp01(v);
}

void LeverDragAction::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("clampedDraggableObject", clampedDraggableObject);
  f.ref("vfxParticle", vfxParticle);
}

}  // namespace Game::Props
