/*
 * Shifts background layers sideways in proportion to the room camera's x. Init fixes one offset
 * per moving layer, and IUpdate computes the position afresh from the camera's current x instead
 * of adding to the last one, so rounding errors do not build up. Init has to run first; with a
 * null room it empties the lists and IUpdate then does nothing.
 */
#include "core/ParallaxEffectController.h"

#include <algorithm>

#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Core {

size_t ParallaxEffectController::MovingLayers() const { return std::min(layerTransforms.size(), parallaxAmount.size()); }

void ParallaxEffectController::Init(InteractiveSystem* interactiveSystem) {
  iSystem = interactiveSystem;
  offset.clear();
  startXPos.clear();
  layerWidth.clear();
  if (!interactiveSystem) return;
  // A layer without an amount would read past the list: it stays where it is.
  if (parallaxAmount.size() < layerTransforms.size())
    engine::Log::Warning(GetName() + ": " + std::to_string(layerTransforms.size() - parallaxAmount.size()) +
                         " parallax layers have no amount and stay still");
  const float c = interactiveSystem->CameraPosition().x;
  for (size_t i = 0; i < MovingLayers(); ++i) {
    // Pushed before the null check, so offset[i] stays matched to layer i even when a layer is
    // missing.
    offset.push_back(c * (1 - parallaxAmount[i]));
    engine::Transform* layer = layerTransforms[i].get();
    if (!layer) continue;
    startXPos.push_back(c - layer->position().x);
    if (auto* box = layer->gameObject()->GetComponent<engine::BoxCollider2D>()) layerWidth.push_back(box->size().x);
  }
}

void ParallaxEffectController::IUpdate() {
  InteractiveSystem* room = iSystem.get();
  if (!room) return;
  const float c = room->CameraPosition().x;
  for (size_t i = 0; i < MovingLayers() && i < offset.size(); ++i) {
    engine::Transform* layer = layerTransforms[i].get();
    if (!layer) continue;
    engine::Vector3 p = layer->position();
    // With amount 0.25 and the camera at 10 during Init, the offset is 7.5; at camera x 14 the
    // layer goes to 3.5 + 7.5 = 11. The layer's own starting x plays no part.
    p.x = c * parallaxAmount[i] + offset[i];
    layer->SetPosition(p);
  }
}

void ParallaxEffectController::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.refs("layerTransforms", layerTransforms);
  f("parallaxAmount", parallaxAmount);
}

}  // namespace Core
