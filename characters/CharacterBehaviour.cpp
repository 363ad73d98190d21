/*
 * Runs a character through set-up, drag sway, drops, dressing, idles and saving. FromJSON gives
 * looks to the wear and skin handlers at once, but part records wait: Init moves them from
 * partsData to waitingPartRecords_ and applies them, or leaves them for OnReleased while the
 * character is in the palette. Picking it up enters "Stand" and stops the idles;
 * OnHandleInteractor then chooses the state by what took it and starts idles or the surface's own
 * animation. Those two run as separate coroutines, each with its own handle.
 */
#include "characters/CharacterBehaviour.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <random>

#include "foundation/assets/AssetLoader.h"
#include "foundation/assets/CustomAssetManager.h"
#include "foundation/sound/SoundManager.h"
#include "characters/AnimationInfo.h"
#include "characters/PlayCharacterAnimation.h"
#include "engine/scene/Scene.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/CharacterState.h"
#include "characters/CharacterStateSleep.h"
#include "library/Guid.h"
#include "characters/ICharacterPart.h"
#include "characters/IGarment.h"
#include "characters/ISicknessBehaviour.h"
#include "characters/ISwayPart.h"
#include "characters/ThoughtBehaviour.h"
#include "core/InteractiveSystem.h"
#include "core/LerpFunction.h"
#include "core/StateManager.h"
#include "library/TransformExtension.h"
#include "core/surfaces/IEMainGround.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "objects/IEBed.h"
#include "objects/IOChair.h"
#include "objects/IOStack.h"
#include "objects/IOWrapper.h"
#include "characters/wearables/skin/IOWig.h"
#include "characters/wearables/wear/BodyWear.h"

namespace Game::inline Characters {

namespace {

// Kinds that a character in a bed or on a seat still catches and puts down.
bool IsCaughtWearable(int kind) {
  return kind == Core::ID::HEAD_WEAR || kind == Core::ID::EYE_WEAR || kind == Core::ID::NECKWEAR ||
         kind == Core::ID::BODY_WEAR || kind == Core::ID::GLOVE;
}

}  // namespace

// --- set-up ---

void CharacterBehaviour::Init() {
  PaletteObject::Init();
  // Cleared first, so a repeated Init does not keep a behaviour that is gone. If several
  // components qualify, the last one found is used.
  weirdBehaviour = nullptr;
  for (engine::Component* c : GetComponents<engine::Component>())
    if (auto* s = dynamic_cast<ISicknessBehaviour*>(c)) weirdBehaviour = s;
  if (weirdBehaviour) weirdBehaviour->Init(this);
  if (!thought) thought = GetComponent<ThoughtBehaviour>();
  if (ThoughtBehaviour* t = thought.get()) t->Init(this);
  id = Core::ID::CHARACTER;
  if (characterType == CharacterType::None) characterType = CharacterType::Adult;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors(kReleaseKinds);
  SetAnimationOffset();
  // After the states, so worn items and looks come on a prepared character.
  wearablesData.UpdateHandlers(this);
  skinData.Init(this);
  FindParts();
  // In the palette the parts are only initialised. Their records stay in waitingPartRecords_,
  // where OnReleased applies them later and ToJSON can still save them.
  waitingPartRecords_ = std::move(partsData);
  partsData = nullptr;
  if (InPalette()) {
    for (ICharacterPart* part : parts) part->ReInitialize(this);
  } else {
    ApplyPartRecords();
  }
  // A body piece takes its resting position here and works out every tilt from it, so this has to
  // run while the pieces are at rest.
  for (ISwayPart* sway : bodyParts) sway->Init();
  if (isBoyCharacter) PlayAnimation("Idle1");
}

// The member is emptied before the parts are touched, so the records are applied once and the null
// test in OnReleased fails from then on. Records are found by component name. If there are records
// for A but none for B, A gets its own and B gets null; with no records at all the parts are only
// initialised.
void CharacterBehaviour::ApplyPartRecords() {
  const nlohmann::json records = std::move(waitingPartRecords_);
  waitingPartRecords_ = nullptr;
  const bool hasRecords = records.is_object() && !records.empty();
  for (ICharacterPart* part : parts) {
    part->ReInitialize(this);
    if (!hasRecords) continue;
    const auto* c = dynamic_cast<engine::Component*>(part);
    auto it = c ? records.find(c->GetName()) : records.end();
    part->PartFromJSON(it == records.end() ? nlohmann::json() : *it);
  }
}

// One component may land in both lists. Later loops use the entries without a null check, so a
// part added or destroyed calls for a new search.
void CharacterBehaviour::FindParts() {
  parts.clear();
  bodyParts.clear();
  for (engine::Component* c : GetComponentsInChildren<engine::Component>(true)) {
    if (auto* p = dynamic_cast<ICharacterPart*>(c)) parts.push_back(p);
    if (auto* s = dynamic_cast<ISwayPart*>(c)) bodyParts.push_back(s);
  }
}

void CharacterBehaviour::SetAnimationOffset() {
  if (engine::Animator* a = animator.get()) a->SetFloat("offset", engine::Random::Range(0.0f, 1.0f));
}

// "Stand" is entered before the parts are initialised again, so they attach to a character that
// already has its state.
void CharacterBehaviour::OnRegistered() {
  PaletteObject::OnRegistered();
  OnCharacterResume();
  for (ICharacterPart* part : parts) part->ReInitialize(this);
}

// Does nothing until the state manager is initialised; an early call is dropped, not kept for
// later.
void CharacterBehaviour::OnCharacterResume() {
  Core::StateManager* sm = stateManager.get();
  if (!sm || !sm->isInitialized) return;
  // Cleared first so "Stand" is entered afresh even when it is current.
  sm->currentState = nullptr;
  EnterState("Stand");
  SetAnimationOffset();
}

// Without an outfit, or with one that is not a BodyWear, the answer is false.
bool CharacterBehaviour::WearsDoctorCloth() const {
  const auto* outfit = dynamic_cast<const BodyWear*>(wearablesData.bodyWearHandler.current.get());
  return outfit && outfit->isDoctorCloth;
}

// Any thought being shown counts as sick, whatever it asks for.
bool CharacterBehaviour::IsSick() const {
  const ThoughtBehaviour* t = thought.get();
  return t && t->IsThoughtPresent();
}

void CharacterBehaviour::OnThoughtEnable() {
  if (ThoughtBehaviour* t = thought.get()) t->OnThoughtEnable();
}

// The other half of the bed case in OnHandleInteractor, which turns the thought off; without this
// it would stay off after the character got up.
void CharacterBehaviour::OnLeftBed() {
  PaletteObject::OnLeftBed();
  OnThoughtEnable();
}

void CharacterBehaviour::OnThoughtDisable() {
  if (ThoughtBehaviour* t = thought.get()) t->OnThoughtDisable();
}

// --- pick-up, drag and release ---

void CharacterBehaviour::OnSelected() {
  IObject::OnSelected();
  StopRestore();
  // A character showing a thought keeps its present animation here.
  if (!IsSick()) PlayAnimation("Idle");
  if (weirdBehaviour) weirdBehaviour->SetCharacterSelected(true);
  OnCharacterSelected.Invoke();
  // Cleared after the listeners have run, so a value they set during the call does not last. While
  // it is true, RandomIdleRoutine skips its turns.
  isSpecialAnimation = false;
  if (stateManager && CurrentStateName() != "Stand") EnterState("Stand");
  StopRandomAnimation();
}

// lerpValue is the lean, from -1 to 1, and tiltAngle turns it into degrees. Each frame the body
// pieces take the present lean, the lean eases back towards 0, the head follows with its share,
// and only then does a drag push it again. The body therefore uses the value from before the
// easing and the head the one after it.
void CharacterBehaviour::IUpdate() {
  IObject::IUpdate();
  for (ICharacterPart* part : parts) part->PartUpdate();
  const float dt = engine::Time::deltaTime();
  lastBodyTilt_ = lerpValue * tiltAngle;
  if (!bodyParts.empty()) {
    const engine::Vector3 head = headTransform ? headTransform->position() : transform()->position();
    for (ISwayPart* sway : bodyParts) sway->TiltPart(lastBodyTilt_, head);
  }
  // The share is capped at 1, so a long frame ends at 0 instead of swinging past it. With a lean
  // of 0.5, a tiltSpeed of 5 and a frame of 0.02 s, a tenth goes and 0.45 is left.
  lerpValue += (0 - lerpValue) * std::clamp(dt * tiltSpeed, 0.0f, 1.0f);
  if (engine::Transform* head = headTransform.get())
    head->SetLocalRotation(engine::Quaternion::Euler(0, 0, tiltAngle * lerpValue * kHeadTiltShare));
  // moveDirection keeps the last value OnMoved gave it, so the test for being held is what ends
  // the push after a release.
  if (IsSelected()) lerpValue = std::clamp(lerpValue + moveDirection * dt * tiltForce, -1.0f, 1.0f);
}

// Straightens body and head at once, where IUpdate would ease them back over several frames. The
// lean is zeroed too, or the next frame would tilt them again.
void CharacterBehaviour::StandStraight() {
  lerpValue = 0;
  lastBodyTilt_ = 0;
  const engine::Vector3 head = headTransform ? headTransform->position() : transform()->position();
  for (ISwayPart* sway : bodyParts) sway->TiltPart(0, head);
  if (engine::Transform* h = headTransform.get()) h->SetLocalRotation(engine::Quaternion::identity());
}

void CharacterBehaviour::OnMoved(engine::Vector2 moveVector) {
  IObject::OnMoved(moveVector);
  moveDirection = moveVector.x;
}

void CharacterBehaviour::OnReleased() {
  // Out of the strip at last: it takes up again what it held.
  if (!waitingPartRecords_.is_null() && !InPalette() && ISystem()) ApplyPartRecords();
  // The sickness behaviour and the listeners hear of the release before the base class handles it.
  if (weirdBehaviour) weirdBehaviour->SetCharacterSelected(false);
  OnCharacterReleased.Invoke();
  IObject::OnReleased();
}

bool CharacterBehaviour::OnTap(engine::Vector2, int) { return false; }

// Pick-up, taking and the release signals run in one go, without OnReleased, so part records still
// waiting are not applied here. A null entity returns before anything has changed.
void CharacterBehaviour::SimulateInteractionWith(Core::IEntity* entity) {
  if (!entity) return;
  OnSelected();
  OnHandleInteractor(entity);
  if (weirdBehaviour) weirdBehaviour->SetCharacterSelected(false);
  OnCharacterReleased.Invoke();
}

// Refused by the base class, the character goes back to its idles and the answer is false.
// Otherwise the kind picks the state, and keepsHold marks the kinds without a case of their own.
// Example: dropped on plain ground with a cup in one hand, it starts no idles because the hand is
// full, and the part holding the cup replays its holding animation.
bool CharacterBehaviour::OnHandleInteractor(Core::IEntity* interactor) {
  if (!IObject::OnHandleInteractor(interactor)) {
    PlayRandomAnimation();
    return false;
  }
  bool keepsHold = false;
  switch (interactor->id) {
    case Core::ID::BED:
    case Core::ID::CHARACTER_PALETTE:
      // Going back to the palette, what it held stays in the room.
      if (interactor->id == Core::ID::CHARACTER_PALETTE) PlaceInsidePalette();
      OnTakenByBedOrPalette(interactor);
      // The thought goes off only after the bed has taken the character; OnLeftBed turns it on
      // again.
      if (interactor->id == Core::ID::BED) OnThoughtDisable();
      break;
    case Core::ID::CHAIR:
    case Core::ID::SLIDE: {
      ResetState();
      auto* chair = dynamic_cast<IOChair*>(interactor);
      // A slide that is no IOChair gives null here and so the plain "Sit".
      EnterState(chair && chair->isBathtub ? "BathtubSit" : "Sit");
      break;
    }
    case Core::ID::TRAMPOLINE:
      EnterState("Trampoline");
      break;
    default:
      keepsHold = true;
      break;
  }
  if (dynamic_cast<Core::IEMainGround*>(interactor)) PlayRandomAnimation();
  Core::IEntity* holder = Parent();
  auto* surfaceAnim = holder ? holder->GetComponent<PlayCharacterAnimation>() : nullptr;
  if (surfaceAnim) CheckForAnimationToPlay(surfaceAnim);
  // A surface with its own animation, or a dance platform, comes before keepsHold: the hands are
  // emptied, so no holding animation is replayed over the surface's.
  if (surfaceAnim || (holder && holder->id == Core::ID::DANCEPLATFORM)) LetHandsGo();
  else if (keepsHold)
    for (ICharacterPart* part : parts)
      if (part->HeldObject()) part->ReplayHeldAnimation();
  return true;
}

// Each object is taken off its parent before OnReleased, so it is released as a free object. The
// pointer is kept in held because the part may no longer report the object once it is detached.
void CharacterBehaviour::LetHandsGo() {
  for (ICharacterPart* part : parts) {
    Core::IObject* held = part->HeldObject();
    if (!held) continue;
    held->SetParent(nullptr, nullptr);
    held->OnReleased();
  }
}

// --- things dropped on it ---

bool CharacterBehaviour::OnHandleInteractee(Core::IObject* interactee) {
  // Special cases come before the wear record, and their order matters: a machine handle is
  // attached to the arm, and a wig belongs to the hair in skinData, not to the clothes.
  if (!interactee || InPalette()) return false;
  if (interactee->id == Core::ID::MACHINEHANDLE) return HandleMachineHandle(interactee);
  if (auto* wig = dynamic_cast<IOWig*>(interactee)) return skinData.hairHandler.ApplyWig(wig);
  if (interactee->id == Core::ID::BODY_WEAR) {
    auto* stack = dynamic_cast<IOStack*>(interactee);
    // A garment that carries others on top is refused, so a whole pile cannot be put on at once.
    if (stack && stack->IsChildStackPresent()) return false;
  }
  // The wear record routes by kind (a hat is refused in bed, gloves go
  // right then left); anything it does not wear is refused.
  return wearablesData.Apply(interactee);
}

// The character becomes the parent while the handle hangs from the right lower arm; without that
// bone it hangs from the character itself.
bool CharacterBehaviour::HandleMachineHandle(Core::IObject* handle) {
  engine::Transform* arm = Library::TransformExtension::FindChildIncludingInactive(transform(), "LowerArmR");
  handle->SetParent(this, arm ? arm : transform());
  return true;
}

// True means the item was dealt with here. A character that sits, lies or is otherwise held
// catches only the wearables listed above and lets everything else pass. A free one catches more,
// apart from wrapped items, toy cars, other characters and things already lower than its feet.
bool CharacterBehaviour::OnObstructInteractee(Core::IObject* interactee) {
  if (!interactee || InPalette()) return false;
  if (interactee->GetComponent<IOWrapper>()) return false;
  const float bottom = Bottom();
  if (Parent()) {
    if (!IsCaughtWearable(interactee->id)) return false;
    PutDownAtFeet(interactee, [](Core::IEntity* e) { return !dynamic_cast<CharacterBehaviour*>(e); });
    return true;
  }
  if (interactee->id == Core::ID::TOYCAR) return false;
  // Tried before the height test, so a garment let go below the feet can still join a pile.
  if (interactee->id == Core::ID::BODY_WEAR && StackOnGarmentBelow(interactee)) return true;
  if (interactee->id == Core::ID::CHARACTER) return false;
  if (interactee->Bottom() < bottom) return false;
  Core::InteractiveSystem* room = ISystem();
  Core::IEMainGround* ground = room ? room->mainGround.get() : nullptr;
  // Just below the feet: with the bottom at -2 the item lands at -2.1. Its depth is taken for that
  // landing height, or stays as it was when the room has no ground.
  const float target = bottom - 0.1f;
  interactee->DropTo(target, ground ? ground->GetZOrder(target) : interactee->Position().z);
  return true;
}

// Casts a ray straight down from the garment and offers it to the first pile that fits. That
// pile's answer is final: if it refuses, no other is tried.
bool CharacterBehaviour::StackOnGarmentBelow(Core::IObject* garment) {
  Core::InteractiveSystem* room = ISystem();
  if (!room) return false;
  const engine::Vector3 from = garment->Position();
  std::array<engine::RaycastHit2D, kGarmentRayHits> hits;
  // At most kGarmentRayHits hits are stored, and n tells how many entries were filled; the rest of
  // the array must not be read.
  const int n = engine::Physics2D::RaycastNonAlloc({from.x, from.y}, {0, -1}, hits, kGarmentRayLength,
                                                   engine::Layers::Mask("Layer_Interactable"));
  // Neither the outfit going on nor the one worn is a pile to stack onto.
  const Core::IObject* toBeApplied = wearablesData.bodyWearHandler.bodyWearToBeApplied.get();
  const Core::IObject* worn = wearablesData.bodyWearHandler.current.get();
  for (int i = 0; i < n; ++i) {
    auto* below = dynamic_cast<IOStack*>(room->GetIEntityByInstanceId(hits[static_cast<size_t>(i)].collider->GetInstanceID()));
    // The ray starts inside the falling garment, so the garment itself can be among the hits. A
    // piece already stacked on another is passed over as well.
    if (!below || below == garment || below == toBeApplied || below == worn || below->id != Core::ID::BODY_WEAR || below->IsStacked())
      continue;
    return below->OnHandleInteractee(garment);
  }
  return false;
}

void CharacterBehaviour::OnChildRemoved(Core::IEntity* child) {
  PaletteObject::OnChildRemoved(child);
  // Garments and shoes are hidden children of their handlers and never
  // leave this way; everything else worn tells its handler.
  wearablesData.OnRemoveExternally(child);
  if (auto* wig = dynamic_cast<IOWig*>(child)) skinData.hairHandler.OnRemoveExternally(wig);
}

// --- palette ---

void CharacterBehaviour::ScaleInPalette() {
  SetLocalScale({paletteScaleFactor, paletteScaleFactor, paletteScaleFactor});
}

void CharacterBehaviour::PlaceInsidePalette() {
  // What one hand drops is never caught by the other on its way down.
  lettingGo_ = true;
  // Every part is asked, not just the hands, and lettingGo_ covers this loop alone.
  for (ICharacterPart* part : parts) part->RemoveItemFromHand();
  lettingGo_ = false;
}

void CharacterBehaviour::SetSceneStateData(const nlohmann::json& sceneState) {
  // Without a state to restore it settles where it was put.
  if (!CurrentStateComponent() && sceneState.is_object()) {
    if (std::optional<engine::Vector3> pos = PositionFromSceneState(sceneState)) SetPosition(*pos);
    engine::Log::Warning(GetName() + " has no current state; it settles where it is");
    RestorePlacementLater("");
    return;
  }
  // With a current state the base class restores everything; the branch above takes no more than
  // the position.
  PaletteObject::SetSceneStateData(sceneState);
}

// Asks every part, so anything held by any of them counts and keeps the idles from starting.
bool CharacterBehaviour::IsHandEmpty() const {
  for (ICharacterPart* part : parts)
    if (part->HeldObject()) return false;
  return true;
}

// --- records ---

nlohmann::json CharacterBehaviour::ToJSON(nlohmann::json node) {
  node = RecordHead(std::move(node), category);
  nlohmann::json partRecords = nlohmann::json::object();
  for (ICharacterPart* part : parts) {
    const auto* c = dynamic_cast<engine::Component*>(part);
    // A part with nothing to save returns null and gets no entry.
    nlohmann::json r = part->PartToJSON();
    if (c && !r.is_null()) partRecords[c->GetName()] = std::move(r);
  }
  // Records still waiting in the strip are written back as they were read,
  // where a part holds nothing of its own now.
  if (waitingPartRecords_.is_object())
    for (const auto& [name, record] : waitingPartRecords_.items()) {
      // Example: if the waiting record of a hand names a child and the hand now writes a record
      // without "child", the waiting one replaces it. If the hand has since taken something, its
      // own record stays. Without this step, saving a character in the palette would lose what it
      // held.
      auto own = partRecords.find(name);
      if (own == partRecords.end() || !own->is_object() || !own->contains("child")) partRecords[name] = record;
    }
  node["parts"] = std::move(partRecords);
  node["wearables"] = wearablesData.ToJSON(this);
  node["skin"] = skinData.ToJSON();
  if (!thought) thought = GetComponent<ThoughtBehaviour>();
  if (ThoughtBehaviour* t = thought.get()) node["thoughtBehaviour"] = t->ToJSON();
  return node;
}

// Part records are only stored here and take effect at the next Init, so this has to run before
// it. A missing "wearables" is passed on as null, while a missing "skin" leaves the looks alone.
void CharacterBehaviour::FromJSON(const nlohmann::json& node) {
  if (!node.is_object()) {
    engine::Log::Warning(GetName() + ": its character record is not an object; it keeps its looks");
    return;
  }
  // Using [] with a missing key on a const json object is undefined, so the key is tested first
  // and null is returned instead.
  auto get = [&node](const char* key) { return node.contains(key) ? node[key] : nlohmann::json(); };
  partsData = get("parts");
  wearablesData.FromJSON(get("wearables"), this);
  if (node.contains("skin")) skinData.FromJSON(node["skin"]);
  if (!thought) thought = GetComponent<ThoughtBehaviour>();
  if (ThoughtBehaviour* t = thought.get(); t && node.contains("thoughtBehaviour")) t->FromJSON(node["thoughtBehaviour"]);
}

// A worn outfit that can be customized is saved on its own before the character's record is built.
// The record leaves out parts and thought, and starts from an empty object so nothing from an
// earlier call remains.
CustomizableData CharacterBehaviour::GetCustomizableData() {
  if (auto* garment = dynamic_cast<ICustomizable*>(wearablesData.bodyWearHandler.current.get()))
    CustomAssetManager::SaveCustomizable(garment);
  customizedData = nlohmann::json::object();
  customizedData["wearables"] = wearablesData.ToJSON(this);
  customizedData["skin"] = skinData.ToJSON();
  customizedData["isLocked"] = false;
  customizedData["MannequinGuid"] = _mannequinGuid;
  return CustomRecord(kCustomGuidPrefix, customizedData);
}

void CharacterBehaviour::SetCustomizableData(const std::string& guid, const nlohmann::json& node) {
  if (!TakeCustomGuid(guid, node)) return;
  if (auto it = node.find("CharacterHeight"); it != node.end()) {
    std::optional<float> h = ParseLegacyFloat(*it);
    // NaN and infinity count as unreadable: clamping would let NaN through and it would end up in
    // the scale.
    if (h && !std::isfinite(*h)) h.reset();
    // A readable height is clamped, so one above kMaxHeight becomes kMaxHeight. The values false
    // and an empty string are passed over silently as no height given; anything else unreadable is
    // logged, and the old height stays.
    if (h) {
      if (*h < kMinHeight || *h > kMaxHeight) {
        engine::Log::Warning(GetName() + ": \"CharacterHeight\" " + it->dump() + " is past the heights a character takes; " +
                             "brought within them");
        h = std::clamp(*h, kMinHeight, kMaxHeight);
      }
      characterHeight = *h;
      // Only the animator's transform is scaled, so the scale on the character itself, which
      // ScaleInPalette sets, is not overwritten.
      if (engine::Animator* a = animator.get()) a->transform()->SetLocalScale({*h, *h, 1});
    } else if (!(it->is_boolean() && !it->get<bool>()) && !(it->is_string() && it->get<std::string>().empty())) {
      engine::Log::Warning(GetName() + ": unreadable \"CharacterHeight\" " + it->dump() + "; its height stays");
    }
  }
  auto get = [&node](const char* key) { return node.contains(key) ? node[key] : nlohmann::json(); };
  wearablesData.FromJSON(get("wearables"), this);
  if (node.contains("skin")) skinData.FromJSON(node["skin"]);
  if (auto it = node.find("MannequinGuid"); it != node.end() && it->is_string()) _mannequinGuid = *it;
  if (engine::Collider2D* touch = TouchCollider()) touch->transform()->SetLocalScale({1, 1, 1});
}

// OnHandleInteractor enters states by these same names written out as text, so a renamed state has
// to be changed there too.
std::vector<std::string> CharacterBehaviour::GetStates() {
  return {CharacterState::STAND, CharacterState::SIT, CharacterState::BATHTUBSIT, CharacterState::SLEEP,
          CharacterState::TRAMPOLINE};
}

// "Sleep" gets a class of its own; the other states share CharacterState and differ by the name of
// their object.
Core::IState* CharacterBehaviour::AddStateComponent(engine::SceneObject* stateObject) {
  if (!stateObject) return nullptr;
  if (stateObject->GetName() == CharacterState::SLEEP) return stateObject->AddComponent<CharacterStateSleep>();
  return stateObject->AddComponent<CharacterState>();
}

void CharacterBehaviour::SerializeFields(engine::Fields& f) {
  PaletteObject::SerializeFields(f);
  f("paletteScaleFactor", paletteScaleFactor);
  f("characterHeight", characterHeight);
  f("isBoyCharacter", isBoyCharacter);
  f("category", category);
  f.ref("thought", thought);
  f.ref("headCollider", headCollider);
  f.ref("eyeCollider", eyeCollider);
  f.object("wearablesData", [this](engine::Fields& g) { wearablesData.SerializeFields(g); });
  f.object("skinData", [this](engine::Fields& g) { skinData.SerializeFields(g); });
}

// --- animation ---

namespace {
// Seconds between two random idles.
constexpr float kIdleWaitMin = 6;
constexpr float kIdleWaitMax = 15;
// The karaoke bar keeps its singers in their own animations.
constexpr const char* kNoIdleScene = "Jukebar";
}  // namespace

// Covers a character whose animator reference was not filled in, as long as the component sits on
// the same object.
engine::Animator* CharacterBehaviour::CharacterAnimator() const {
  if (engine::Animator* a = animator.get()) return a;
  return GetComponent<engine::Animator>();
}

void CharacterBehaviour::StopRandomAnimation() {
  animationRoutine.Stop();
  animationRoutine = {};
}

// The running routine is stopped first, so two never overlap. With something in a hand or under a
// parent no new one starts, and the call amounts to a stop.
void CharacterBehaviour::PlayRandomAnimation() {
  StopRandomAnimation();
  if (!IsHandEmpty() || Parent()) return;
  animationRoutine = StartCoroutine(RandomIdleRoutine());
}

// The first idle comes after a wait of 6 to 15 seconds, and each later wait is drawn anew. Scene,
// parent and state are read again every round because they can change during the wait. In the
// "Jukebar" scene the routine ends, while a special or surface animation only skips that turn.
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

// A new surface replaces the animation of the last one, including its pending return to the idles;
// null only stops it.
void CharacterBehaviour::CheckForAnimationToPlay(PlayCharacterAnimation* anim) {
  playCharacterAnimationRoutine.Stop();
  playCharacterAnimationRoutine = {};
  if (!anim) return;
  playCharacterAnimationRoutine = StartCoroutine(SurfaceAnimationRoutine(anim));
}

// A looping surface is done once its clip has started. A single-time one also plays its sound,
// waits for its duration and then asks for the idles. The surface is not used after the wait, so
// it may be gone by then.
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

// The old effect goes before anything else, so an expression without particles, or one whose
// effect cannot be loaded, still clears it. The face is changed before the effect is looked up, so
// it does not depend on the effect.
void CharacterBehaviour::ChangeAnimationSprite(const AnimationInfo& info) {
  if (engine::ParticleSystem* fx = expressionVfx.get()) {
    fx->Stop(true);
    engine::Destroy(fx->gameObject());
  }
  expressionVfx = nullptr;
  if (info.IsReset())
    skinData.ResetExpressionSprites(info.eyeSpriteGuid);
  else
    skinData.ChangeExpressionSprites(info.eyeSpriteGuid, info.eyebrowSpriteGuid, info.mouthSpriteGuid);
  if (info.particleEffectsPath.empty()) return;
  engine::ParticleSystem* tpl = AssetLoader::LoadAssetByPath<engine::ParticleSystem>(info.particleEffectsPath);
  if (!tpl) return;  // the face changes all the same
  engine::SceneObject* copy = engine::Instantiate(tpl->gameObject(), transform());
  // Switched on explicitly, so the copy shows even if its template is stored inactive.
  copy->SetActive(true);
  const engine::BoxCollider2D* head = headCollider.get();
  // Position and rotation are set in world space: the effect starts at the centre of the head
  // collider, or at the character's position without one, and is upright whatever the character's
  // own rotation is.
  copy->transform()->SetPosition(head ? head->bounds().center : Position());
  copy->transform()->SetRotation(engine::Quaternion::identity());
  expressionVfx = copy->GetComponent<engine::ParticleSystem>();
  if (engine::ParticleSystem* fx = expressionVfx.get()) fx->Play();
}

}  // namespace Game::Characters
