#include "characters/CharacterBehaviour.h"

#include "app/sound/SoundManager.h"
#include "characters/BodyPart.h"
#include "characters/CharacterHand.h"
#include "characters/PlayCharacterAnimation.h"
#include "core/InteractiveSystem.h"
#include "core/surfaces/IEMainGround.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "characters/CharacterPalette.h"
#include "characters/CharacterState.h"
#include "characters/ThoughtBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "objects/IOChair.h"

namespace Game {

void CharacterBehaviour::Init() {
  PaletteObject::Init();
  id = Core::ID::CHARACTER;
  if (characterType == CharacterType::None) characterType = CharacterType::Adult;
  onReleaseFilter.AddInteractors({Core::ID::GROUND, Core::ID::GROUNDSURFACE, Core::ID::BED, Core::ID::CHAIR,
                                  Core::ID::SLIDE, Core::ID::TRAMPOLINE, Core::ID::CHARACTER_PALETTE,
                                  Core::ID::COUNTER_SURFACE});
  for (const auto& part : bodyParts)
    if (BodyPart* p = part.get()) p->Init();
}

void CharacterBehaviour::OnSelected() {
  PaletteObject::OnSelected();
  StopRandomAnimation();
}

void CharacterBehaviour::OnThoughtEnable() {
  if (ThoughtBehaviour* t = thought.get()) t->OnThoughtEnable();
}

void CharacterBehaviour::OnLeftBed() {
  PaletteObject::OnLeftBed();
  OnThoughtEnable();
}

void CharacterBehaviour::OnThoughtDisable() {
  if (ThoughtBehaviour* t = thought.get()) t->OnThoughtDisable();
}

bool CharacterBehaviour::OnHandleInteractor(Core::IEntity* interactor) {
  if (!IObject::OnHandleInteractor(interactor)) {
    PlayRandomAnimation();
    return false;
  }
  if (dynamic_cast<Core::IEMainGround*>(interactor)) PlayRandomAnimation();
  if (Core::IEntity* parent = Parent())
    if (auto* anim = parent->GetComponent<PlayCharacterAnimation>()) CheckForAnimationToPlay(anim);
  if (OnTakenByBedOrPalette(interactor)) {
    if (interactor->id == Core::ID::BED) OnThoughtDisable();
    return true;
  }
  switch (interactor->id) {
    case Core::ID::CHAIR:
    case Core::ID::SLIDE: {
      ResetState();
      auto* chair = dynamic_cast<IOChair*>(interactor);
      EnterState(chair && chair->isBathtub ? "BathtubSit" : "Sit");
      break;
    }
    case Core::ID::TRAMPOLINE:
      EnterState("Trampoline");
      break;
    default:
      // Whatever it holds stays in its hands.
      break;
  }
  return true;
}

std::vector<std::string> CharacterBehaviour::GetStates() { return {"Stand", "Sit", "Sleep"}; }

Core::IState* CharacterBehaviour::AddStateComponent(engine::SceneObject* stateObject) {
  return stateObject ? stateObject->AddComponent<CharacterState>() : nullptr;
}

void CharacterBehaviour::SerializeFields(engine::Fields& f) {
  PaletteObject::SerializeFields(f);
  f.ref("thought", thought);
  f("isBoyCharacter", isBoyCharacter);
  f.refs("bodyParts", bodyParts);
}

// --- animation ---

namespace {
// Seconds between two random idles.
constexpr float kIdleWaitMin = 6;
constexpr float kIdleWaitMax = 15;
// The karaoke bar keeps its singers in their own animations.
constexpr const char* kNoIdleScene = "Jukebar";
}  // namespace

engine::Animator* CharacterBehaviour::CharacterAnimator() const {
  if (engine::Animator* a = animator.get()) return a;
  return GetComponent<engine::Animator>();
}

bool CharacterBehaviour::IsHandEmpty() const {
  for (CharacterHand* hand : GetComponentsInChildren<CharacterHand>(true))
    for (engine::Transform* child : hand->transform()->children())
      if (child->GetComponent<Core::IObject>()) return false;
  return true;
}

void CharacterBehaviour::StopRandomAnimation() {
  animationRoutine.Stop();
  animationRoutine = {};
}

void CharacterBehaviour::PlayRandomAnimation() {
  StopRandomAnimation();
  if (!IsHandEmpty() || Parent()) return;
  animationRoutine = StartCoroutine(RandomIdleRoutine());
}

engine::Routine CharacterBehaviour::RandomIdleRoutine() {
  co_await engine::Wait::Seconds(engine::Random::Range(kIdleWaitMin, kIdleWaitMax));
  while (true) {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (scene && scene->name() == kNoIdleScene) co_return;
    Core::IEntity* parent = Parent();
    const bool surfaceAnimates = parent && parent->GetComponent<PlayCharacterAnimation>();
    if (!isSpecialAnimation && !surfaceAnimates)
      if (CharacterState* state = CurrentCharacterState()) state->PlayRandomIdleAnimation();
    co_await engine::Wait::Seconds(engine::Random::Range(kIdleWaitMin, kIdleWaitMax));
  }
}

void CharacterBehaviour::CheckForAnimationToPlay(PlayCharacterAnimation* anim) {
  playCharacterAnimationRoutine.Stop();
  playCharacterAnimationRoutine = {};
  if (!anim) return;
  playCharacterAnimationRoutine = StartCoroutine(SurfaceAnimationRoutine(anim));
}

engine::Routine CharacterBehaviour::SurfaceAnimationRoutine(engine::Ref<PlayCharacterAnimation> anim) {
  PlayCharacterAnimation* a = anim.get();
  if (!a) co_return;
  if (engine::Animator* animator = CharacterAnimator()) animator->Play(a->animationClipName);
  if (!a->IsSingleTime()) co_return;
  Core::InteractiveSystem* room = ISystem();
  if (!a->animationSound.empty())
    if (SoundManager* audio = room ? room->Audio() : SoundManager::Instance()) audio->PlayOneShot(a->animationSound, 1.0f);
  co_await engine::Wait::Seconds(a->animationDuration);
  PlayRandomAnimation();
}

}  // namespace Game
