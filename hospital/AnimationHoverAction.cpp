/*
 * Switches a tool's animator between "anim1" and "anim0" as hovering or holding starts and ends.
 * The two hover variants do this in OnEnter and OnExit, while the select variant subscribes in
 * Init to the tool's select and release signals. For the variant with particles, AddData has to
 * fill the effect map first, because OnEnter looks the target up there and refuses it when no
 * effect is found. PlayToolState and MakeTargetEffects are the shared helpers underneath.
 */
#include "hospital/AnimationHoverAction.h"

#include "foundation/GameManager.h"
#include "foundation/data/GameSceneDataScriptable.h"
#include "foundation/data/HoverDataScriptable.h"
#include "core/IObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "hospital/IOHover.h"
#include "props/mechanics/IOTargetPractice.h"

namespace Game::inline Hospital {

// The state is looked up on layer 0 first, so a missing animator or an animator without that state
// leaves things as they are and callers need no check of their own.
void PlayToolState(engine::Animator* animator, const char* state) {
  if (animator && animator->HasState(0, engine::Animator::StringToHash(state))) animator->Play(state, 0, 0);
}

std::map<int, engine::Ref<engine::ParticleSystem>> MakeTargetEffects(engine::Component* owner, int entityID,
                                                                   engine::Vector3 at) {
  std::map<int, engine::Ref<engine::ParticleSystem>> out;
  GameManager* game = GameManager::Find();
  GameSceneDataScriptable* data = game ? game->GameSceneData() : nullptr;
  HoverDataScriptable* hover = data ? data->hoverDataScriptable.get() : nullptr;
  if (!hover) return out;
  for (auto& [kind, templ] : hover->GetInteractorVfxData(entityID)) {
    if (!templ) {
      // A kind without a template keeps a null entry, while a failed copy below gets no entry;
      // OnEnter treats both as having no effect.
      out[kind] = nullptr;
      continue;
    }
    engine::ParticleSystem* fx = engine::Instantiate(templ, owner->transform());
    if (!fx) continue;
    fx->transform()->SetLocalPosition(at);
    // The copy must be silent until OnEnter plays it for its target.
    fx->Stop(true);
    out[kind] = fx;
  }
  return out;
}

// --- AnimationHoverAction ---------------------------------------------------------------

bool AnimationHoverAction::OnEnter(Core::IObject*, Core::IEntity* interactor) {
  PlayToolState(animator.get(), "anim1");
  // Remembered because the animation event that arrives later carries no target; OnExit clears it.
  currInteractor = interactor;
  return true;
}

void AnimationHoverAction::OnExit(Core::IObject*, Core::IEntity*) {
  PlayToolState(animator.get(), "anim0");
  currInteractor = nullptr;
}

void AnimationHoverAction::AnimationCallback() {
  // The cast gives null for a cleared target or for one that is not a target board, and the event
  // then does nothing.
  if (auto* target = dynamic_cast<IOTargetPractice*>(currInteractor.get())) target->GetHit();
}

bool AnimationHoverAction::ReceiveMessage(const std::string& method, const engine::MessageArg&) {
  if (method != "AnimationCallback") return false;
  AnimationCallback();
  return true;
}

void AnimationHoverAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f.ref("animator", animator);
}

// --- AnimationVfxHoverAction ------------------------------------------------------------

void AnimationVfxHoverAction::AddData(int entityID) {
  if (!animator) animator = GetComponent<engine::Animator>();
  vfxData = MakeTargetEffects(this, entityID, particleSpawnPos);
}

bool AnimationVfxHoverAction::OnEnter(Core::IObject*, Core::IEntity* interactor) {
  // A null interactor, an id missing from the map and a null effect all leave currentVfx null, so
  // the result is false.
  auto it = interactor ? vfxData.find(interactor->id) : vfxData.end();
  currentVfx = it == vfxData.end() ? nullptr : it->second.get();
  PlayToolState(animator.get(), "anim1");
  engine::ParticleSystem* fx = currentVfx.get();
  if (fx) fx->Play();
  return fx != nullptr;
}

void AnimationVfxHoverAction::OnExit(Core::IObject*, Core::IEntity*) {
  PlayToolState(animator.get(), "anim0");
  if (engine::ParticleSystem* fx = currentVfx.get()) fx->Stop();
}

void AnimationVfxHoverAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f.ref("animator", animator);
  f("particleSpawnPos", particleSpawnPos);
}

// --- OnSelectAnimationAction ------------------------------------------------------------

void OnSelectAnimationAction::Init(Core::InteractiveSystem* system, IOHover* hoverObject) {
  HoverAction::Init(system, hoverObject);
  if (!hoverObject) return;
  // The listeners live in the tool's signals and may be called after this action is gone, so they
  // hold a Ref and test it instead of capturing this.
  engine::Ref<OnSelectAnimationAction> self(this);
  hoverObject->OnAfterEntitySelect.AddListener([self] {
    if (auto* a = self.get()) PlayToolState(a->animator.get(), "anim1");
  });
  hoverObject->OnAfterEntityReleased.AddListener([self](Core::IEntity*) {
    if (auto* a = self.get()) PlayToolState(a->animator.get(), "anim0");
  });
}

void OnSelectAnimationAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f.ref("animator", animator);
}

}  // namespace Game::Hospital
