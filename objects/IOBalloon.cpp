/*
 * Gives the butterfly's behaviour a pop on tap and a slow, straight fall. A pop plays a copy of
 * the authored effect and destroys the balloon, while DropTo replaces the usual drop with a linear
 * drift.
 */
#include "objects/IOBalloon.h"

#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Game::inline Objects {

void IOBalloon::Init() {
  IOButterfly::Init();
  onReleaseFilter.AddInteractors({Core::ID::WALL});
}

bool IOBalloon::OnTap(engine::Vector2 worldPos, int pointerId) {
  engine::ParticleSystem* effect = popVfx.get();
  // The IsDestroying check keeps a second tap from popping a balloon that is already on its way
  // out.
  if (effect && popOnTap && !gameObject()->IsDestroying()) {
    Core::InteractiveSystem* room = ISystem();
    // The copy hangs under the room, not the balloon, so it outlives the balloon and can finish
    // playing.
    engine::SceneObject* pop = engine::Instantiate(effect->gameObject(), room ? room->transform() : nullptr);
    if (pop) {
      pop->transform()->SetPosition(Position());
      pop->transform()->SetRotation(engine::Quaternion::identity());
      pop->SetActive(true);
      if (auto* p = pop->GetComponent<engine::ParticleSystem>()) p->Play();
      // The effect is a one-off: it goes once it has played.
      engine::Destroy(pop, kPopEffectLife);
    }
    engine::Destroy(gameObject());
  }
  return IOButterfly::OnTap(worldPos, pointerId);
}

void IOBalloon::DropTo(float worldBottom, float zOrder) {
  // Only the height comes from the requested bottom; the depth is the caller's zOrder.
  const engine::Vector3 t = PositionAfterSettingBottom(worldBottom);
  MoveTo({t.x, t.y, zOrder}, Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, kDriftStep), false);
}

void IOBalloon::SerializeFields(engine::Fields& f) {
  IOButterfly::SerializeFields(f);
  f.ref("popVfx", popVfx);
  f("popOnTap", popOnTap);
}

}  // namespace Game::Objects
