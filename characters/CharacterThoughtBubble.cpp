/*
 * Matches arriving objects against one wanted merge kind and, on a match, closes the bubble, sends
 * the character back to idling and tells the listeners. A match does not clear currentThoughtID,
 * so a later object of the same kind runs it all again.
 */
#include "characters/CharacterThoughtBubble.h"

#include "characters/PaletteObject.h"
#include "core/IObject.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Game::inline Characters {

namespace {
constexpr float kHideSeconds = 0.8f;
constexpr float kIdleFadeSeconds = 0.2f;
}  // namespace

void CharacterThoughtBubble::Start() {
  if (engine::Animator* a = thoughtBubble.get()) a->Play("anim1");
}

void CharacterThoughtBubble::SetCharacterThought(Core::ID::MergeID id, int /*index*/) { currentThoughtID = id; }

bool CharacterThoughtBubble::CheckIsThoughtObject(Core::IObject* object, PaletteObject* character) {
  if (!object || object->MergeId != currentThoughtID) return false;
  if (engine::SpriteRenderer* s = thoughtSprite.get()) {
    // A tween still running on this transform would fight the shrink over its scale, so it is
    // ended first.
    engine::Tweens::Kill(s->transform());
    engine::DOScale(s->transform(), engine::Vector3{0, 0, 0}, kHideSeconds);
  }
  if (engine::Animator* a = thoughtBubble.get()) a->Play("anim2");
  if (character) {
    if (engine::Animator* body = character->animator.get()) body->CrossFadeInFixedTime("Idle", kIdleFadeSeconds);
    character->PlayRandomIdle();
  }
  // Listeners run last, before the caller gets its result; empty ones are skipped because calling
  // an empty std::function throws.
  for (auto& cb : OnTaskComplete)
    if (cb) cb();
  return true;
}

void CharacterThoughtBubble::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("thoughtBubble", thoughtBubble);
  f.ref("thoughtSprite", thoughtSprite);
  f("currentThoughtID", currentThoughtID);
}

}  // namespace Game::Characters
