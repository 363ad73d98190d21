/*
 * Limits hovering to one authored kind of target and pairs each accepted start with a message to
 * the target and a change of the tool's own look. Leaving undoes the look through the matching
 * stop method.
 */
#include "props/IOHoverDrag.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

namespace {
// Sends the message without an argument; callers must have checked target for null.
void Tell(Core::IEntity* target, const char* method) { target->gameObject()->SendMessage(method, engine::MessageArg{}); }
}  // namespace

void IOHoverDrag::Init() {
  IOSimple::Init();
  id = selfID;
  // Must come before AddInteractors, or the reset would also wipe out the tool's own target kind.
  if (!canInteractWithRegularElements) onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({interactorID});
  if (playEffectOnEnter && particleEffect) particleEffect->Stop();
}

// Nothing else is hovered, the build-mode trash included.
bool IOHoverDrag::OnHoverEnter(Core::IEntity* interactor) {
  // Returns false without asking the base class, which would accept further kinds.
  if (!interactor || interactor->id != interactorID) return false;
  Tell(interactor, "HoverEnterDetected");
  StartSelfChange(interactor);
  return true;
}

void IOHoverDrag::OnHoverExit(Core::IEntity* interactor) {
  // The same test as on entering, so a target that was refused never gets an exit message.
  if (!interactor || interactor->id != interactorID) return;
  Tell(interactor, "HoverExitDetected");
  StopSelfChange(interactor);
}

void IOHoverDrag::StartSelfChange(Core::IEntity*) {
  if (playEffectOnEnter && particleEffect) particleEffect->Play();
  if (playAnimationOnEnter && animator) animator->Play("anim1");
}

void IOHoverDrag::StopSelfChange(Core::IEntity*) {
  if (playEffectOnEnter && particleEffect) particleEffect->Stop();
  if (playAnimationOnEnter && animator) animator->Play("anim0");
}

void IOHoverDrag::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("selfID", selfID);
  f("interactorID", interactorID);
  f("canInteractWithRegularElements", canInteractWithRegularElements);
  f("playEffectOnEnter", playEffectOnEnter);
  f.ref("particleEffect", particleEffect);
  f("playAnimationOnEnter", playAnimationOnEnter);
  f.ref("animator", animator);
}

}  // namespace Game::Props
