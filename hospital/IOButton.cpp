/*
 * Turns pointer presses into a change of look and taps into an event. Down and up only switch the
 * look and then pass the pointer on to IObject, while OnTap plays the sound and raises
 * onClickEvent.
 */
#include "hospital/IOButton.h"

#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "foundation/sound/SoundManager.h"

namespace Game::inline Hospital {

// Sets the flag only; the base Init is not called from here.
void IOButton::Init() { isStatic = true; }

void IOButton::ShowPressed(bool pressed) {
  // An animator takes precedence, and the sprites are then not touched.
  if (engine::Animator* a = animator.get()) {
    a->Play(pressed ? "anim1" : "anim0");
    return;
  }
  // Without an authored renderer the button's own is used. A look with no sprite leaves the
  // current picture in place.
  engine::SpriteRenderer* r = spriteRenderer ? spriteRenderer.get() : GetComponent<engine::SpriteRenderer>();
  const std::shared_ptr<engine::Sprite>& look = pressed ? clickSprite : normalSprite;
  if (r && look) r->SetSprite(look);
}

Core::IObject* IOButton::OnPointerDown(engine::Vector2 p, int pointerId) {
  ShowPressed(true);
  return Core::IObject::OnPointerDown(p, pointerId);
}

Core::IObject* IOButton::OnPointerUp(engine::Vector2 p, int pointerId) {
  ShowPressed(false);
  return Core::IObject::OnPointerUp(p, pointerId);
}

bool IOButton::OnTap(engine::Vector2, int) {
  // The sound needs a room, its audio and a name, but the event is raised even when one of them is
  // missing.
  if (Core::InteractiveSystem* room = ISystem())
    if (SoundManager* audio = room->Audio(); audio && !clickSound.empty()) audio->PlayOneShot(clickSound, 1.0f);
  onClickEvent.Raise(GetName(), tapData);
  return true;
}

void IOButton::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.ref("spriteRenderer", spriteRenderer);
  f.asset("clickSprite", clickSprite);
  f.asset("normalSprite", normalSprite);
  f.object("tapData", [this](engine::Fields& inner) { tapData.SerializeFields(inner); });
  f.ref("animator", animator);
  f("clickSound", clickSound);
  onClickEvent.Serialize(f, "onClickEvent");
}

}  // namespace Game::Hospital
