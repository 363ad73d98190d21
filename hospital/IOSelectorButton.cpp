/*
 * Turns pointer input on a fixed object into authored events: a tap, a press and a release each
 * raise their own event with the object's name. Press and release pass through the base handler
 * first and raise nothing when it refuses the pointer. A tap has no such check and counts as
 * handled even when no sound can be played.
 */
#include "hospital/IOSelectorButton.h"

#include "core/InteractiveSystem.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "foundation/sound/SoundManager.h"

namespace Game::inline Hospital {

void IOSelectorButton::Init() {
  Core::IObject::Init();
  onReleaseFilter.Reset();
  isStatic = true;
}

// Handing back the present position discards the proposed one, so a drag cannot move the button.
engine::Vector3 IOSelectorButton::OnPositionUpdate(engine::Vector3) { return transform()->position(); }

bool IOSelectorButton::OnTap(engine::Vector2, int) {
  onTapAction.Raise(GetName());
  // The sound is optional: an empty name, no room or a room without audio skips it, after the
  // event has already gone out.
  if (!tapSound.empty())
    if (Core::InteractiveSystem* room = ISystem())
      if (SoundManager* audio = room->Audio()) audio->PlayOneShot(tapSound, 1.0f);
  engine::Log::Info("calling OnTap action");
  return true;
}

Core::IObject* IOSelectorButton::OnPointerDown(engine::Vector2 p, int pointerId) {
  if (!Core::IObject::OnPointerDown(p, pointerId)) return nullptr;
  pointerDownAction.Raise(GetName());
  engine::Log::Info("calling onPointerDown action");
  return this;
}

Core::IObject* IOSelectorButton::OnPointerUp(engine::Vector2 p, int pointerId) {
  if (!Core::IObject::OnPointerUp(p, pointerId)) return nullptr;
  pointerUpAction.Raise(GetName());
  engine::Log::Info("calling onPointerUP action");
  return this;
}

void IOSelectorButton::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f("tapSound", tapSound);
  onTapAction.Serialize(f, "onTapAction");
  pointerDownAction.Serialize(f, "pointerDownAction");
  pointerUpAction.Serialize(f, "pointerUpAction");
}

}  // namespace Game::Hospital
