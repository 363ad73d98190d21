/*
 * Steps through a list of sprites, one per accepted tap, and on the tap after the last one
 * replaces itself with a new object. The index holds the progress, and a timer routine spaces the
 * taps.
 */
#include "props/mechanics/IOInstaniateOnTap.h"

#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "props/mechanics/PropSpawner.h"

namespace Game::inline Props {

void IOInstaniateOnTap::Init() {
  IOSimple::Init();
  if (!animator) animator = GetComponent<engine::Animator>();
}

bool IOInstaniateOnTap::OnTap(engine::Vector2, int) {
  if (Parent() && Parent()->id == Core::ID::CHARACTER_HAND) return false;
  // Tested before the timer, so the final tap needs no wait. From index 0 with three sprites, taps
  // one to three show them and the fourth transforms; with no sprites the first tap does.
  if (index >= static_cast<int>(sprites.size())) {
    TurnIntoObject();
    return true;
  }
  if (tapTimer.IsRunning()) return false;
  tapTimer = StartCoroutine(TapTimer());
  if (engine::SpriteRenderer* r = spriteRenderer.get()) r->SetSprite(sprites[static_cast<size_t>(index)]);
  if (engine::Animator* a = animator.get()) a->Play("anim1", -1, 0);
  ++index;
  return true;
}

// Does nothing but stay running for the delay, which is what OnTap checks.
engine::Routine IOInstaniateOnTap::TapTimer() { co_await engine::Wait::Seconds(timeDelayForEachTap); }

void IOInstaniateOnTap::TurnIntoObject() {
  const engine::Vector3 at = transform()->position();
  engine::Transform* parentNode = transform()->parent();
  PropSpawner::PlayEffect(vfxPoof, parentNode, {at.x, at.y, at.z - 0.25f});
  // If nothing could be made, the sound is skipped but this object is still removed below.
  if (Core::IObject* made = PropSpawner::Make(instantiateObject, parentNode, at, GetName())) {
    PropSpawner::Sound(sound);
    made->SetISystem(ISystem());
  }
  SetParent(nullptr, nullptr);
  DestroySceneNode();
}

void IOInstaniateOnTap::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.asset("instantiateObject", instantiateObject);
  f.assets("sprites", sprites);
  f.asset("vfxPoof", vfxPoof);
  f.ref("animator", animator);
  f("timeDelayForEachTap", timeDelayForEachTap);
  f("sound", sound);
}

}  // namespace Game::Props
