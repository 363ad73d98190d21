/*
 * Drives the face copy that a finger carries from the palette to a character. SetData gives it an
 * expression, OnHoverEnter applies that expression once the copy is over the head, and OnReleased
 * ends the hover and shrinks the copy away. The overlap test decides what counts as reaching a
 * character, so the hover depends on it.
 */
#include "characters/AnimationThumbnail.h"

#include "foundation/sound/SoundManager.h"
#include "characters/CharacterBehaviour.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Game::inline Characters {

void AnimationThumbnail::Init() {
  IOSimple::Init();
  id = Core::ID::HOVER_ANIM;
  onReleaseFilter.AddInteractors({Core::ID::CHARACTER});
}

void AnimationThumbnail::SetData(const AnimationInfo& info) {
  animationData = info;
  if (engine::SpriteRenderer* r = icon.get()) r->SetSprite(info.thumbnail);
}

// For a character only the head counts, and only this copy's position is tested, not its box. With
// a head centred at 2 and extents of 0.5, x must lie strictly between 1.5 and 2.5.
bool AnimationThumbnail::IsOverlapAABB(Core::IEntity* other) {
  auto* character = dynamic_cast<CharacterBehaviour*>(other);
  if (!character) return IOSimple::IsOverlapAABB(other);
  engine::BoxCollider2D* head = character->headCollider.get();
  if (!head) return false;
  const engine::Bounds b = head->bounds();
  const engine::Vector3 p = Position();
  return p.x > b.center.x - b.extents.x && p.x < b.center.x + b.extents.x && p.y > b.center.y - b.extents.y &&
         p.y < b.center.y + b.extents.y;
}

bool AnimationThumbnail::OnHoverEnter(Core::IEntity* interactor) {
  auto* character = dynamic_cast<CharacterBehaviour*>(interactor);
  if (!character || !IsOverlapAABB(character)) return false;
  character->ChangeAnimationSprite(animationData);
  Core::InteractiveSystem* room = ISystem();
  if (SoundManager* audio = room ? room->Audio() : nullptr; audio && !animationData.interactSfx.empty())
    audio->PlayOneShot(animationData.interactSfx, 1.0f);
  // Stops an earlier punch so that two do not work on the scale at once.
  engine::Tweens::Kill(transform());
  engine::DOPunchScale(transform(), {0.06f, 0.06f, 0.06f}, 0.85f, 6, 0.85f)->SetEase(engine::Ease::InSine);
  return true;
}

void AnimationThumbnail::OnReleased() {
  // The hover is ended while hoverInteractor is still set, and cleared only afterwards.
  if (Core::IEntity* hover = hoverInteractor.get()) OnHoverExit(hover);
  hoverInteractor = nullptr;
  // The node is destroyed only after the 0.25 s shrink; the Ref covers the case that it is gone
  // before then.
  engine::Ref<AnimationThumbnail> self(this);
  engine::Tweens::Kill(transform());
  engine::DOScale(transform(), engine::Vector3::zero(), 0.25f)->SetEase(engine::Ease::InBack)->OnComplete([self] {
    if (AnimationThumbnail* t = self.get()) t->DestroySceneNode();
  });
}

void AnimationThumbnail::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("icon", icon);
}

}  // namespace Game::Characters
