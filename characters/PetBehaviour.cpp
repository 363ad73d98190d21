/*
 * Runs a pet in the room through loops for random animations, sounds and pooping, and dresses,
 * saves and restores it. OnHandleInteractor is the hub: the palette ends the loops, any other
 * accepted taker starts sound and pooping, and the main ground may also send it running.
 * currentAnimState_ is shared by all of this and tells which action has the animator, so a new
 * action must set it and clear it when done. settlingFromSave_ keeps a restored pet from running
 * off, and eating_ holds it still until it is picked up.
 */
#include "characters/PetBehaviour.h"

#include "characters/CharacterThoughtBubble.h"
#include "characters/wearables/wear/PetShirtWear.h"

#include <algorithm>
#include <cmath>

#include "foundation/assets/AssetLoader.h"
#include "foundation/assets/CustomAssetManager.h"
#include "foundation/sound/SoundManager.h"
#include "characters/PetCharacterState.h"
#include "characters/PetPart.h"
#include "core/InteractiveSystem.h"
#include "core/StateManager.h"
#include "library/Guid.h"
#include "core/surfaces/IECounterStandingSurface.h"
#include "core/surfaces/IEGroundSurface.h"
#include "core/surfaces/IEMainGround.h"
#include "core/surfaces/IETableTop.h"
#include "characters/CharacterHead.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "engine/tween/TweenShortcuts.h"
#include "objects/IEBed.h"
#include "objects/IOChair.h"
#include "objects/IOStack.h"
#include "objects/IOWrapper.h"

namespace Game::inline Characters {

namespace {
const char* IdleOf(PetType t) { return t == PetType::Cat ? "Idle_Cat" : "Idle_Dog"; }
}  // namespace

// --- set-up ---

void PetBehaviour::Init() {
  // The base call builds the states and enters "Stand". petType must be set before Init, because
  // the sound list is chosen from it once, at the end.
  PaletteObject::Init();
  id = Core::ID::PETCHARACTER;
  characterType = CharacterType::Pet;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors(kReleaseKinds);
  SetAnimationOffset();
  try {
    wearablesData.UpdateHandlers(this);
  } catch (const std::exception& ex) {
    // Without its clothes it is still a pet: the rest of its set-up goes on.
    engine::Log::Error(GetName() + ": " + ex.what() + "; it is set up without clothes");
  }
  skinData.Init(this);
  FindParts();
  // The parts are re-initialised after the clothes and skin have been set up, and OnRegistered
  // does it again.
  for (PetPart* part : parts) part->ReInitialize(this);
  audioClips = petType == PetType::Cat ? catSoundClip : dogSoundClip;
}

void PetBehaviour::FindParts() {
  parts = GetComponentsInChildren<PetPart>(true);
}

void PetBehaviour::SetAnimationOffset() {
  if (engine::Animator* a = animator.get()) a->SetFloat("offset", engine::Random::Range(0.0f, 1.0f));
}

void PetBehaviour::OnRegistered() {
  PaletteObject::OnRegistered();
  if (Core::StateManager* sm = stateManager.get(); sm && sm->isInitialized) {
    // Clearing the current state makes EnterState see a change and enter "Stand" in full; with
    // "Stand" still current it would only reset it.
    sm->currentState = nullptr;
    EnterState("Stand");
    SetAnimationOffset();
  }
  for (PetPart* part : parts) part->ReInitialize(this);
}

// --- animation ---

void PetBehaviour::PlayAnimation(const std::string& stateName, AnimState busy, bool crossFade) {
  // "Idle" becomes the cat's or the dog's own idle. The name and the busy mark are stored even
  // without an animator, since IUpdate and the guards in other methods read them. The first layer
  // that has the state plays it.
  const std::string name = stateName == "Idle" ? IdleOf(petType) : stateName;
  lastAnimation = name;
  currentAnimState_ = busy;
  engine::Animator* a = animator.get();
  if (!a) return;
  const int hash = engine::Animator::StringToHash(name);
  for (int layer = 0; layer < a->layerCount(); ++layer) {
    if (!a->HasState(layer, hash)) continue;
    // A cross-fade blends over 0.2 seconds, where Play starts the state from its beginning at
    // once.
    if (crossFade) a->CrossFade(hash, 0.2f, layer);
    else a->Play(hash, layer, 0);
    return;
  }
}

void PetBehaviour::StopRandomAnimation() {
  randomRoutine_.Stop();
  randomRoutine_ = {};
}

void PetBehaviour::StopPooping() {
  poopRoutine_.Stop();
  poopRoutine_ = {};
}

// Restarts the idle loop with a fresh wait. A shivering pet returns before the old loop is
// stopped; for a pet that is held by a parent, eating or pooping, the old loop is stopped and no
// new one starts.
void PetBehaviour::PlayRandomAnimation() {
  if (currentAnimState_ == AnimState::Shivering) return;
  StopRandomAnimation();
  if (Parent() || eating_ || currentAnimState_ == AnimState::Pooping || currentAnimState_ == AnimState::Eating) return;
  if (!gameObject()->activeInHierarchy()) return;
  randomRoutine_ = StartCoroutine(RandomAnimationRoutine());
}

// The first animation plays at once and the wait follows, so the loop has no silent start. It runs
// until StopRandomAnimation or until its object ends it.
engine::Routine PetBehaviour::RandomAnimationRoutine() {
  while (true) {
    if (auto* s = dynamic_cast<PetCharacterState*>(CurrentStateComponent())) s->PlayRandomAnimation();
    co_await engine::Wait::Seconds(engine::Random::Range(kRandomWaitMin, kRandomWaitMax));
  }
}

void PetBehaviour::StartPooping() {
  // A loop already running is left alone, so repeated drops don't push the next poop further away.
  if (currentAnimState_ == AnimState::Shivering || poopRoutine_.IsRunning()) return;
  if (!gameObject()->activeInHierarchy()) return;
  poopRoutine_ = StartCoroutine(PoopLoop());
}

engine::Routine PetBehaviour::PoopLoop() {
  while (true) {
    co_await engine::Wait::Seconds(engine::Random::Range(kPoopWaitMin, kPoopWaitMax));
    // When the time is up, the poop is only put off, not skipped: it waits until the pet is out of
    // the palette, let go of, standing and not eating.
    co_await engine::Wait::Until([this] {
      return !InPalette() && !IsSelected() && IsStanding() && currentAnimState_ != AnimState::Eating;
    });
    Poop();
  }
}

// The Pooping mark also makes OnPointerDown refuse the pet, until DropPoopLater gives up or its
// slide ends.
void PetBehaviour::Poop() {
  PlayAnimation("Tail_Peeing_Cat", AnimState::Pooping, true);
  if (!gameObject()->activeInHierarchy()) return;
  poopDrop_ = StartCoroutine(DropPoopLater());
}

engine::Routine PetBehaviour::DropPoopLater() {
  co_await engine::Wait::SecondsRealtime(kPoopDelay);
  Core::InteractiveSystem* room = ISystem();
  auto* tpl = poopGuid.empty() ? nullptr : AssetLoader::LoadAssetByGUID<Core::IObject>(poopGuid);
  if (!room || !tpl) {
    if (!tpl) engine::Log::Warning(GetName() + " has no poop template \"" + poopGuid + "\"");
    // Without a room or a template nothing will slide, so the busy mark is cleared here instead of
    // in the tween's callback.
    currentAnimState_ = AnimState::None;
    co_return;
  }
  const engine::Vector3 at = Position();
  // The art faces left at a positive x scale, so the poop lands behind the pet. At x 2 and facing
  // right (s is -1), it appears between 1.0 and 1.5 and slides to between 0.5 and 1.0.
  const float s = LocalScale().x < 0 ? -1.0f : 1.0f;
  engine::SceneObject* copy = engine::Instantiate(tpl->gameObject(), room->transform());
  copy->SetActive(true);
  auto* poop = copy->GetComponent<Core::IObject>();
  poop->transform()->SetPosition({at.x + s * engine::Random::Range(0.5f, 1.0f), at.y, at.z});
  poop->transform()->SetRotation(engine::Quaternion::identity());
  const engine::Vector3 to{at.x + s * engine::Random::Range(1.0f, 1.5f), at.y - 0.2f, at.z + 0.5f};
  // The callback runs later, when the pet, the poop or the room may be gone, so it holds
  // references and checks them.
  engine::Ref<PetBehaviour> self(this);
  engine::Ref<Core::IObject> dropped(poop);
  engine::Ref<Core::InteractiveSystem> system(room);
  engine::DOMove(poop->transform(), to, kPoopSlide)
      ->SetEase(engine::Ease::OutQuad)
      ->SetLink(copy)
      ->OnComplete([self, dropped, system] {
        if (Core::IObject* p = dropped.get()) {
          // The poop gets its room before the release, which needs one to find what it lands on,
          // and becomes static only after it has landed.
          p->SetISystem(system.get());
          p->OnReleased();
          p->isStatic = true;
        }
        if (PetBehaviour* pet = self.get()) pet->currentAnimState_ = AnimState::None;
      });
}

// Sends the pet on one run. _ran stays true through the run and the rest after it, so every call
// in that time returns at once.
void PetBehaviour::RunAround() {
  if (currentAnimState_ == AnimState::Shivering || _ran) return;
  StopRandomAnimation();
  StopPooping();
  _ran = true;
  // The upper bound is exclusive, so the run is 3, 4 or 5 units long.
  const int d = engine::Random::Range(3, 6);
  PlayAnimation(petType == PetType::Cat ? "Running" : "Running_01", AnimState::Running);
  engine::Vector3 to = Position();
  to.x = RunTarget(to.x, static_cast<float>(d));
  engine::Ref<PetBehaviour> self(this);
  engine::DOMove(transform(), to, kRunSeconds)
      ->SetEase(engine::Ease::Linear)
      ->SetLink(gameObject())
      ->OnComplete([self] {
        PetBehaviour* pet = self.get();
        if (!pet) return;
        pet->PlayAnimation("Idle", AnimState::None);
        pet->PlayRandomAnimation();
        pet->StartPooping();
        // The rest begins before OnReleased, while _ran is still true. The release may put the pet
        // on the main ground again, and there RunAround must return instead of starting a second
        // run.
        pet->runRest_ = pet->StartCoroutine(pet->RunRest());
        pet->OnReleased();
      });
}

float PetBehaviour::RunTarget(float x, float distance) {
  // It runs the way it faces; a run that would take it out of the child's
  // view turns it round, and one with no room either way stops at the edge.
  float ahead = LocalScale().x >= 0 ? -distance : distance;
  Core::InteractiveSystem* room = ISystem();
  engine::Camera* camera = room ? room->Camera() : nullptr;
  if (!camera) return x + ahead;
  // Half the pet's width is taken off both edges so that all of it stays in view. With the camera
  // at 0, a view 20 wide and a pet 2 wide, the limits are -9 and 9. A pet at -7 facing left with a
  // run of 4 would reach -11, so it turns and runs to -3.
  const float half = Width() * 0.5f;
  const float centre = camera->transform()->position().x;
  const float lo = centre - room->cameraSize.x * 0.5f + half, hi = centre + room->cameraSize.x * 0.5f - half;
  // A pet wider than the view has no valid range, and clamp needs lo to be no greater than hi.
  if (lo > hi) return centre;
  const auto inside = [&](float t) { return t >= lo && t <= hi; };
  if (!inside(x + ahead) && inside(x - ahead)) {
    ahead = -ahead;
    engine::Vector3 scale = LocalScale();
    scale.x = -scale.x;
    SetLocalScale(scale);
  }
  return std::clamp(x + ahead, lo, hi);
}

engine::Routine PetBehaviour::RunRest() {
  // The rest counts real time, so a changed time scale does not stretch it.
  co_await engine::Wait::SecondsRealtime(kRunRest);
  _ran = false;
}

void PetBehaviour::StartEating() {
  StopRandomAnimation();
  PlayAnimation("Eating", AnimState::Eating);
  // Held by its meal: it obstructs nothing and idles no more until picked up.
  eating_ = true;
}

void PetBehaviour::PlayPickSound() {
  if (audioClips.empty()) return;
  const std::string& clip = audioClips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(audioClips.size())))];
  Core::InteractiveSystem* room = ISystem();
  // A pet outside a room plays through the shared sound manager.
  if (SoundManager* audio = room ? room->Audio() : SoundManager::Instance()) audio->PlayOneShot(clip, 1.0f);
}

// Called for each taker except the palette. Both loops start only if they are not running, so
// moving the pet from seat to seat doesn't restart its sounds.
void PetBehaviour::DroppedInScene() {
  if (!soundRoutine_.IsRunning() && gameObject()->activeInHierarchy()) soundRoutine_ = StartCoroutine(PetSoundRoutine());
  StartPooping();
}

// Plays the clips in turn, the first at once. A clip with no listed length counts as 1 second; one
// of 2.5 seconds is followed by the next after 42.5 to 56.5 seconds. In the palette the loop only
// idles from frame to frame.
engine::Routine PetBehaviour::PetSoundRoutine() {
  size_t index = 0;
  while (true) {
    if (InPalette() || audioClips.empty()) {
      co_await engine::Wait::NextFrame();
      continue;
    }
    index %= audioClips.size();
    Core::InteractiveSystem* room = ISystem();
    if (SoundManager* audio = room ? room->Audio() : SoundManager::Instance()) audio->PlayOneShot(audioClips[index], 1.0f);
    const float length = index < soundLengths.size() ? soundLengths[index] : 1.0f;
    co_await engine::Wait::Seconds(length + static_cast<float>(engine::Random::Range(40, 55)));
    index = (index + 1) % audioClips.size();
  }
}

// --- pick-up, drag and release ---

Core::IObject* PetBehaviour::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  // A running pet is being moved by a tween, which would pull against the finger, and a pooping
  // one has to finish first.
  if (currentAnimState_ == AnimState::Pooping || currentAnimState_ == AnimState::Running) return nullptr;
  return PaletteObject::OnPointerDown(worldPoint, pointerId);
}

void PetBehaviour::OnSelected() {
  // The base of the base is called directly, because PaletteObject::OnSelected would always enter
  // "Stand". Here that happens only from another state and not while shivering, so the pending
  // restore has to be stopped by hand, along with the pet's own.
  IObject::OnSelected();
  StopRestore();
  petRestoreRoutine_.Stop();
  settlingFromSave_ = false;
  eating_ = false;
  moveDirection = 0;
  StopRandomAnimation();
  if (currentAnimState_ != AnimState::Shivering) {
    if (stateManager && CurrentStateName() != "Stand") EnterState("Stand");
    PlayPickSound();
  }
  if (onSelected) onSelected();
}

void PetBehaviour::IUpdate() {
  IObject::IUpdate();
  if (!IsSelected()) return;
  // Its art faces left at x scale 1. Until the finger moves it keeps the
  // way it faced.
  if (moveDirection != 0) SetLocalScale(moveDirection > 0 ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1});
  if (currentAnimState_ == AnimState::Shivering) return;
  const float y = LocalPosition().y;
  const std::string anim = y < kGroundCenter ? "Walking" : y > kGroundCenter ? "Floating_2" : IdleOf(petType);
  // An animation is started only when its name changes or another action had the animator;
  // starting it every frame would hold it at its first picture.
  if (anim != lastAnimation || currentAnimState_ != AnimState::None) PlayAnimation(anim, AnimState::None);
}

void PetBehaviour::OnMoved(engine::Vector2 moveVector) {
  IObject::OnMoved(moveVector);
  // A resting finger keeps the way it faced: only a real move turns it.
  if (std::fabs(moveVector.x) > kTurnThreshold) moveDirection = moveVector.x;
}

void PetBehaviour::OnReleased() {
  // The idle loop starts before the release is handled, so that a seat or bed taking the pet can
  // stop it again.
  PlayRandomAnimation();
  IObject::OnReleased();
}

bool PetBehaviour::OnTap(engine::Vector2, int) {
  PlayPickSound();
  // Only a standing pet jumps; on a seat or in a bed the tap just makes a sound and the pose
  // stays.
  if (CurrentStateName() == "Stand") PlayAnimation("Jumping", AnimState::None);
  return true;
}

void PetBehaviour::SimulateInteractionWith(Core::IEntity* interactor) {
  if (!interactor) return;
  // Picking it up first clears its eating and restore marks and brings it to "Stand", as a real
  // drag would before the drop.
  OnSelected();
  OnHandleInteractor(interactor);
}

bool PetBehaviour::OnHandleInteractor(Core::IEntity* interactor) {
  // The base must accept the taker first; if it refuses, no state or loop has been touched.
  if (!interactor || !IObject::OnHandleInteractor(interactor)) return false;
  // The palette is answered before DroppedInScene, which would start the very loops that
  // PlaceInsidePalette stops.
  if (interactor->id == Core::ID::CHARACTER_PALETTE) {
    PlaceInsidePalette();
    OnTakenByBedOrPalette(interactor);
    return true;
  }
  DroppedInScene();
  switch (interactor->id) {
    case Core::ID::GROUNDSURFACE:
    case Core::ID::CHAIR:
    case Core::ID::COUNTER_SURFACE:
    // On a trampoline a pet sits, although the base maps the "Trampoline" label to "Stand".
    case Core::ID::TRAMPOLINE:
    case Core::ID::CHARACTER_HEAD:
      StopRandomAnimation();
      EnterState("Sit");
      break;
    case Core::ID::BED:
      StopRandomAnimation();
      OnTakenByBedOrPalette(interactor);
      break;
    case Core::ID::POOPAREA:
      EnterState("Stand");
      Poop();
      break;
    default:
      break;
  }
  if (dynamic_cast<Core::IECounterStandingSurface*>(interactor)) return true;
  if (dynamic_cast<Core::IEMainGround*>(interactor)) {
    // RunAround stops both loops again when it really runs. They matter when it doesn't: during
    // the rest after a run, while shivering, or for a pet settling from a save.
    PlayRandomAnimation();
    StartPooping();
    // Put back where it was saved, it stays; only a drop sends it running.
    if (!settlingFromSave_) RunAround();
    settlingFromSave_ = false;
  }
  return true;
}

// --- things dropped on it ---

bool PetBehaviour::OnHandleInteractee(Core::IObject* interactee) {
  // Returns true only when the pet takes the thing or deals with its landing. A granted wish still
  // answers false, so the thing is not kept by the pet.
  if (!interactee || InPalette() || IsPetTowel(interactee)) return false;
  // The wished-for thing let go on the pet's body answers the wish and
  // falls at its feet.
  if (GrantWish(interactee)) return false;
  switch (interactee->id) {
    case Core::ID::SIMPLE_PLATE: {
      if (Parent() || eating_) return false;
      // The plate lands where it is; feeding from it is the plate's part.
      Core::InteractiveSystem* room = ISystem();
      Core::IEMainGround* ground = room ? room->mainGround.get() : nullptr;
      // The plate is dropped to the height it already has, so only its depth changes, to the
      // ground's order for that height. Without a ground it keeps its own z.
      const float bottom = interactee->Bottom();
      interactee->DropTo(bottom, ground ? ground->GetZOrder(bottom) : interactee->Position().z);
      return true;
    }
    case Core::ID::EYE_WEAR:
    case Core::ID::HEAD_WEAR:
    case Core::ID::BODY_WEAR:
    case Core::ID::FOOT_WEAR:
      return wearablesData.Apply(interactee, petType);
    case Core::ID::PETSHIRT: {
      // The shirt's pictures go on over the outfit and the record names it;
      // the loose shirt itself is used up.
      auto* shirt = interactee->GetComponent<PetShirtWear>();
      // The shirt object is destroyed only after its pictures have been applied; a refused shirt
      // stays as it was.
      if (!shirt || !wearablesData.bodyWearHandler.ApplyShirt(shirt)) return false;
      engine::Destroy(shirt->gameObject());
      return true;
    }
    default:
      return false;
  }
}

bool PetBehaviour::GrantWish(Core::IObject* thing) {
  // One wish is granted per pet: after the first match the bubble is no longer asked.
  if (wishGranted_ || !thing) return false;
  auto* wish = GetComponentInChildren<CharacterThoughtBubble>();
  if (!wish || !wish->CheckIsThoughtObject(thing, this)) return false;
  wishGranted_ = true;
  return true;
}

bool PetBehaviour::IsPetTowel(Core::IObject* o) { return o && o->id == Core::ID::TOWEL; }

// Makes a thing let go over a standing pet fall past it to the floor. With the pet's bottom at
// 1.0, a thing whose bottom is at 1.4 drops to 0.9, while one at 0.8 is already below and is left
// alone.
bool PetBehaviour::OnObstructInteractee(Core::IObject* interactee) {
  if (Parent() || eating_ || !interactee || InPalette()) return false;
  if (interactee->GetComponent<IOWrapper>() || interactee->id == Core::ID::TOYCAR) return false;
  if (interactee->id == Core::ID::CHARACTER || interactee->id == Core::ID::PETCHARACTER) return false;
  const float bottom = Bottom();
  if (interactee->Bottom() < bottom) return false;
  Core::InteractiveSystem* room = ISystem();
  Core::IEMainGround* ground = room ? room->mainGround.get() : nullptr;
  const float target = bottom - 0.1f;
  interactee->DropTo(target, ground ? ground->GetZOrder(target) : interactee->Position().z);
  return true;
}

// The clothes data is told of every child that leaves, so a garment pulled off by hand can drop
// out of the record.
void PetBehaviour::OnChildRemoved(Core::IEntity* child) {
  PaletteObject::OnChildRemoved(child);
  wearablesData.OnRemoveExternally(child);
}

void PetBehaviour::SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) {
  // Let go by its parent while it has no room, the pet joins the current one before the base call.
  // Its sounds, droppings and floor look-ups all go through ISystem().
  if (!newParent && !ISystem())
    if (Core::InteractiveSystem* room = Core::InteractiveSystem::Current()) SetISystem(room);
  PaletteObject::SetParent(newParent, parentTransform);
}

// --- palette ---

void PetBehaviour::ScaleInPalette() {
  SetLocalScale({paletteScaleFactor, paletteScaleFactor, paletteScaleFactor});
}

void PetBehaviour::PlaceInsidePalette() {
  // All three loops end here, and the next drop in a room starts them again through
  // DroppedInScene.
  StopRandomAnimation();
  soundRoutine_.Stop();
  soundRoutine_ = {};
  StopPooping();
}

void PetBehaviour::SetSceneStateData(const nlohmann::json& sceneState) {
  // Without a current state no state record can be read, so only the position is used. The pet's
  // own restore is chosen over the base's because it marks the pet as settling and so keeps it
  // from running.
  if (!CurrentStateComponent() && sceneState.is_object()) {
    if (std::optional<engine::Vector3> pos = PositionFromSceneState(sceneState)) SetPosition(*pos);
    engine::Log::Warning("Scene state json for Pet : " + GetName() + " has no current state; it settles where it is");
    RestoreOnLater("");
    return;
  }
  PaletteObject::SetSceneStateData(sceneState);
}

void PetBehaviour::RestoreOnLater(const std::string& key) {
  petRestoreRoutine_.Stop();
  // The mark is set before the activity check, so even an inactive pet, for which no search
  // starts, keeps it for its next landing.
  settlingFromSave_ = true;
  if (!gameObject()->activeInHierarchy()) {
    engine::Log::Warning(GetName() + " is inactive; its seat or bed is not looked for");
    return;
  }
  petRestoreRoutine_ = StartCoroutine(RestoreOn(key));
}

engine::Routine PetBehaviour::RestoreOn(std::string key) {
  co_await engine::Wait::Seconds(kRestoreDelay);
  // Any parent ends the search, not just a chair or bed, because a pet may also have been taken by
  // something else, such as a head.
  if (IsSeatedOrInBed() || Parent()) co_return;
  Core::IEntity* found = nullptr;
  if (!key.empty()) {
    // Unlike the base's search through the whole room, this one looks only at what lies under the
    // pet, so the position must have been restored first.
    GetCastedInteractors([&](Core::IEntity* e) {
      if (CheckingWrapper(e) != key) return false;
      found = e;
      return true;
    });
    if (!found) engine::Log::Info(GetName() + ": no seat, bed or head \"" + key + "\" under it; it settles where it is");
  }
  if (found) {
    // The target is held by reference across the frame's wait; if it is destroyed meanwhile, the
    // pet settles where it is.
    engine::Ref<Core::IEntity> target(found);
    co_await engine::Wait::NextFrame();
    if (Core::IEntity* e = target.get()) {
      SimulateInteractionWith(e);
      co_return;
    }
  }
  settlingFromSave_ = true;
  OnReleased();
}

// Gives the GUID by which a saved place is recognised, or "" for anything a pet is not put back
// on. Table tops are ground surfaces too and are excluded by name. Since RestoreOn searches only
// with a non-empty key, "" can't match.
std::string PetBehaviour::CheckingWrapper(Core::IEntity* entity) {
  if (!entity || entity->GetComponent<IOWrapper>()) return "";
  if (dynamic_cast<IOChair*>(entity) || dynamic_cast<IEBed*>(entity) || dynamic_cast<CharacterHead*>(entity))
    return entity->GetPrefabGuidForStaticObject();
  if (dynamic_cast<Core::IEGroundSurface*>(entity) && !dynamic_cast<Core::IETableTop*>(entity))
    return entity->GetPrefabGuidForStaticObject();
  return "";
}

// --- records ---

nlohmann::json PetBehaviour::ToJSON(nlohmann::json node) {
  // The record is built from RecordHead alone, without the base's ToJSON, so "guid" is the asset's
  // and no customised GUID is stored. "parts" stays an empty object.
  node = RecordHead(std::move(node), category);
  node["parts"] = nlohmann::json::object();
  node["wearables"] = wearablesData.ToJSON();
  node["skin"] = skinData.ToJSON();
  return node;
}

void PetBehaviour::FromJSON(const nlohmann::json& node) {
  if (!node.is_object()) {
    engine::Log::Warning(GetName() + ": its pet record is not an object; it keeps its looks");
    return;
  }
  // Only the looks are read back. An absent entry leaves that half as it is, and the name,
  // position and rotation in the record are not applied here.
  if (auto it = node.find("wearables"); it != node.end()) wearablesData.FromJSON(*it);
  if (auto it = node.find("skin"); it != node.end()) skinData.FromJSON(*it);
}

CustomizableData PetBehaviour::GetCustomizableData() {
  customizedData = nlohmann::json::object();
  customizedData["wearables"] = wearablesData.ToJSON();
  customizedData["skin"] = skinData.ToJSON();
  return CustomRecord(kCustomGuidPrefix, customizedData);
}

void PetBehaviour::SetCustomizableData(const std::string& guid, const nlohmann::json& node) {
  // The GUID is taken before the record is checked, so a pet with an unreadable record keeps its
  // looks but answers to the new key.
  customizedGuid = guid;
  if (!node.is_object()) {
    engine::Log::Warning(GetName() + ": customised record of " + guid + " is not an object; it keeps its looks");
    return;
  }
  if (auto it = node.find("wearables"); it != node.end()) wearablesData.FromJSON(*it);
  if (auto it = node.find("skin"); it != node.end()) skinData.FromJSON(*it);
  // The touch shape's scale is set back to 1 after the clothes and skin are applied, whatever it
  // was before.
  if (engine::Collider2D* touch = TouchCollider()) touch->transform()->SetLocalScale({1, 1, 1});
}

// SetUpStates makes one state object for each of these authored names, in this order.
std::vector<std::string> PetBehaviour::GetStates() { return states; }

Core::IState* PetBehaviour::AddStateComponent(engine::SceneObject* stateObject) {
  // Reached only for a state object that has no state component yet; components already in the
  // content are kept.
  return stateObject ? stateObject->AddComponent<PetCharacterState>() : nullptr;
}

void PetBehaviour::SerializeFields(engine::Fields& f) {
  PaletteObject::SerializeFields(f);
  f("petType", petType);
  f("paletteScaleFactor", paletteScaleFactor);
  f("category", category);
  f("catSoundClip", catSoundClip);
  f("dogSoundClip", dogSoundClip);
  f("soundLengths", soundLengths);
  f("states", states);
  f("poopGuid", poopGuid);
  f.ref("neckWearParent", neckWearParent);
  f.object("wearablesData", [this](engine::Fields& g) { wearablesData.SerializeFields(g); });
  f.object("skinData", [this](engine::Fields& g) { skinData.SerializeFields(g); });
}

}  // namespace Game::Characters
