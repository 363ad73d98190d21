/*
 * Runs a toddler from set-up to saving. FromJSON hands clothes and skin to their handlers at once
 * but only parks the part records in partsData; Init then finds the parts and applies them, so a
 * record has to be read before Init. Picking the toddler up enters "Stand" and stops the idle
 * coroutine. OnHandleInteractor chooses the next state by the kind of thing that took it, and on
 * the floor or a wall PlayRandomAnimation sits it down and starts the idles again.
 */
#include "characters/BabyCharacter.h"

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"

#include <exception>

#include "characters/BabyCharacterHand.h"
#include "characters/BabyCharacterState.h"
#include "characters/BabyCharacterStateSleep.h"
#include "characters/CharacterPart.h"
#include "characters/ThoughtBehaviour.h"
#include "core/surfaces/IEWall.h"
#include "core/StateManager.h"
#include "library/Guid.h"
#include "core/surfaces/IEMainGround.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "objects/IEBed.h"

namespace Game::inline Characters {

namespace {
// The kinds OnObstructInteractee puts down at the toddler's feet; an item of another kind is left
// to the rest of the release search.
bool IsToddlerWear(int kind) {
  return kind == Core::ID::BABYBODYWEAR || kind == Core::ID::BABYHEADWEAR || kind == Core::ID::BABYEYEWEAR ||
         kind == Core::ID::BABY_PACIFIER || kind == Core::ID::BABYFOOTWEAR;
}
}  // namespace

void BabyCharacter::Init() {
  PaletteObject::Init();
  id = Core::ID::BABY_CHARACTER;
  if (characterType == CharacterType::None) characterType = CharacterType::Toddler;
  if (!thought) thought = GetComponent<ThoughtBehaviour>();
  if (ThoughtBehaviour* t = thought.get()) t->Init(this);
  onReleaseFilter.AddInteractors(kReleaseKinds);
  EnterState("Sit");
  SetAnimationOffset();
  try {
    babyWearablesData.UpdateHandlers(this);
  } catch (const std::exception& ex) {
    // Without its clothes it is still a toddler: it goes on with the rest
    // of its set-up instead of staying in the room half made.
    engine::Log::Error(GetName() + ": " + ex.what() + "; it is set up without clothes");
  }
  skinData.Init(this);
  FindParts();
  // Needs the list FindParts has just filled. The records are cleared afterwards, so a second Init
  // does not apply them again.
  CharacterPart::ApplyPartRecords(parts, partsData, this);
  partsData = nullptr;
}

// A part that already names another character is skipped, so it is not driven by two owners; one
// without a character yet counts as this toddler's.
void BabyCharacter::FindParts() {
  parts.clear();
  for (CharacterPart* part : GetComponentsInChildren<CharacterPart>(true))
    if (!part->Character() || part->Character() == this) parts.emplace_back(part);
}

void BabyCharacter::SetAnimationOffset() {
  if (engine::Animator* a = animator.get()) a->SetFloat("offset", engine::Random::Range(0.0f, 1.0f));
}

void BabyCharacter::OnRegistered() {
  PaletteObject::OnRegistered();
  OnCharacterResume();
  for (const auto& part : parts)
    if (CharacterPart* p = part.get()) p->ReInitialize(this);
}

// A call that comes before the state manager is initialised is dropped, not kept for later.
void BabyCharacter::OnCharacterResume() {
  Core::StateManager* sm = stateManager.get();
  if (!sm || !sm->isInitialized) return;
  // Cleared first so "Stand" is entered afresh even when it is current.
  sm->currentState = nullptr;
  EnterState("Stand");
  SetAnimationOffset();
}

void BabyCharacter::IUpdate() {
  IObject::IUpdate();
  for (const auto& part : parts)
    if (CharacterPart* p = part.get()) p->PartUpdate();
}

// The idle routine has to stop here: sitting down on a chair or slide does not stop it, so a
// routine left running could play idles over the seated pose.
void BabyCharacter::OnSelected() {
  IObject::OnSelected();
  StopRestore();
  if (CurrentStateName() != "Stand") EnterState("Stand");
  StopRandomAnimation();
}

// Select and drop run back to back, without OnReleased. A null entity returns before the pick-up,
// so the toddler keeps its state.
void BabyCharacter::SimulateInteractionWith(Core::IEntity* entity) {
  if (!entity) return;
  OnSelected();
  OnHandleInteractor(entity);
}

// The base class decides whether the toddler is taken; if not, it goes back to its idles and the
// answer is false. A kind with no case here, such as a trampoline, leaves it in the "Stand" it got
// when picked up. On the floor no case applies either, but the test after the switch sits it down.
bool BabyCharacter::OnHandleInteractor(Core::IEntity* interactor) {
  if (!IObject::OnHandleInteractor(interactor)) {
    PlayRandomAnimation();
    return false;
  }
  switch (interactor->id) {
    case Core::ID::BED:
      // Unlike an adult it keeps showing its thought in bed.
      OnTakenByBedOrPalette(interactor);
      break;
    case Core::ID::CHARACTER_PALETTE:
      // The hands are emptied before the palette takes the toddler, so what they held stays in the
      // room.
      PlaceInsidePalette();
      OnTakenByBedOrPalette(interactor);
      break;
    case Core::ID::CHAIR:
    case Core::ID::SLIDE:
      ResetState();
      EnterState("Sit");
      break;
    case Core::ID::CHARACTER_HAND:
      EnterState(BabyCharacterState::CHARACTERHAND);
      break;
    default:
      break;
  }
  if (dynamic_cast<Core::IEMainGround*>(interactor) || dynamic_cast<Core::IEWall*>(interactor)) PlayRandomAnimation();
  return true;
}

void BabyCharacter::StopRandomAnimation() {
  idleRoutine.Stop();
  idleRoutine = {};
}

void BabyCharacter::PlayRandomAnimation() {
  StopRandomAnimation();
  // Whatever holds it (a bed, a chair, an adult's arm) keeps its pose.
  if (Parent() || CurrentBed) return;
  EnterState("Sit");
  // With something in a hand it sits without idles. BabyCharacterHand::OnChildRemoved calls this
  // method again, so they start once the last hand is empty.
  if (IsHandEmpty()) idleRoutine = StartCoroutine(IdleRoutine());
}

// Waits before the first idle as well, 6 to 15 seconds drawn anew each round. The state is looked
// up after each wait because it may have changed meanwhile, and the state itself ignores the call
// unless it is "Sit". The loop has no exit of its own; StopRandomAnimation ends it.
engine::Routine BabyCharacter::IdleRoutine() {
  while (true) {
    co_await engine::Wait::Seconds(engine::Random::Range(kIdleWaitMin, kIdleWaitMax));
    if (auto* state = dynamic_cast<BabyCharacterState*>(CurrentStateComponent())) state->PlayRandomIdleAnimation();
  }
}

// Goes through the parts list, not leftHand and rightHand, so before FindParts has run it answers
// true.
bool BabyCharacter::IsHandEmpty() const {
  for (const auto& part : parts)
    if (auto* hand = dynamic_cast<BabyCharacterHand*>(part.get()); hand && hand->Child()) return false;
  return true;
}

bool BabyCharacter::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || InPalette()) return false;
  // Every item reports whether its handler took it, so a refused hat falls
  // instead of hanging where it was let go.
  return babyWearablesData.Apply(interactee);
}

bool BabyCharacter::OnObstructInteractee(Core::IObject* interactee) {
  if (!interactee || !IsToddlerWear(interactee->id)) return false;
  PutDownAtFeet(interactee, [](Core::IEntity* e) {
    return !dynamic_cast<BabyCharacter*>(e) && !dynamic_cast<BabyCharacterHand*>(e);
  });
  // The release search goes on.
  return false;
}

void BabyCharacter::OnChildRemoved(Core::IEntity* child) {
  PaletteObject::OnChildRemoved(child);
  babyWearablesData.OnRemoveExternally(child);
}

void BabyCharacter::ScaleInPalette() {
  SetLocalScale({paletteScaleFactor, paletteScaleFactor, paletteScaleFactor});
}

void BabyCharacter::PlaceInsidePalette() {
  for (const auto& part : parts)
    if (auto* hand = dynamic_cast<BabyCharacterHand*>(part.get())) hand->RemoveItemFromHand();
}

nlohmann::json BabyCharacter::ToJSON(nlohmann::json node) {
  node = RecordHead(std::move(node), category);
  nlohmann::json partRecords = CharacterPart::PartsToJSON(parts);
  if (!partRecords.empty()) node["parts"] = std::move(partRecords);
  // "wearables" and "skin" are always written, while "parts" is left out when no part wrote a
  // record; FromJSON reads a missing "parts" as null.
  node["wearables"] = babyWearablesData.ToJSON(this);
  node["skin"] = skinData.ToJSON();
  if (!thought) thought = GetComponent<ThoughtBehaviour>();
  if (ThoughtBehaviour* t = thought.get()) node["thoughtBehaviour"] = t->ToJSON();
  return node;
}

// A missing "wearables" reaches the handler as null, whereas a missing "skin" or
// "thoughtBehaviour" leaves the present one as it is.
void BabyCharacter::FromJSON(const nlohmann::json& node) {
  if (!node.is_object()) {
    engine::Log::Warning(GetName() + ": its character record is not an object; it keeps its looks");
    return;
  }
  // Reading a missing key of a const json object with [] is undefined, so the key is checked first
  // and null stands in for it.
  auto get = [&node](const char* key) { return node.contains(key) ? node[key] : nlohmann::json(); };
  partsData = get("parts");
  babyWearablesData.FromJSON(get("wearables"));
  if (node.contains("skin")) skinData.FromJSON(node["skin"]);
  if (!thought) thought = GetComponent<ThoughtBehaviour>();
  if (ThoughtBehaviour* t = thought.get(); t && node.contains("thoughtBehaviour")) t->FromJSON(node["thoughtBehaviour"]);
}

CustomizableData BabyCharacter::GetCustomizableData() {
  customizedData = nlohmann::json::object();
  customizedData["wearables"] = babyWearablesData.ToJSON(this);
  customizedData["skin"] = skinData.ToJSON();
  customizedData["isLocked"] = false;
  customizedData["MannequinGuid"] = _mannequinGuid;
  return CustomRecord(kCustomGuidPrefix, customizedData);
}

// Nothing changes when TakeCustomGuid turns the record down. A "MannequinGuid" that is not a
// string leaves the old one in place.
void BabyCharacter::SetCustomizableData(const std::string& guid, const nlohmann::json& node) {
  if (!TakeCustomGuid(guid, node)) return;
  auto get = [&node](const char* key) { return node.contains(key) ? node[key] : nlohmann::json(); };
  babyWearablesData.FromJSON(get("wearables"));
  if (node.contains("skin")) skinData.FromJSON(node["skin"]);
  if (auto it = node.find("MannequinGuid"); it != node.end() && it->is_string()) _mannequinGuid = *it;
  if (engine::Collider2D* touch = TouchCollider()) touch->transform()->SetLocalScale({1, 1, 1});
}

std::vector<std::string> BabyCharacter::GetStates() {
  return {CharacterState::STAND, CharacterState::SIT, CharacterState::SLEEP, BabyCharacterState::CHARACTERHAND};
}

// The object's name, one of those from GetStates, picks the class: "Sleep" needs its own because
// it reshapes the touch collider.
Core::IState* BabyCharacter::AddStateComponent(engine::SceneObject* stateObject) {
  if (!stateObject) return nullptr;
  if (stateObject->GetName() == CharacterState::SLEEP) return stateObject->AddComponent<BabyCharacterStateSleep>();
  return stateObject->AddComponent<BabyCharacterState>();
}

void BabyCharacter::SerializeFields(engine::Fields& f) {
  PaletteObject::SerializeFields(f);
  f("paletteScaleFactor", paletteScaleFactor);
  f("category", category);
  f.ref("thought", thought);
  f.ref("leftHand", leftHand);
  f.ref("rightHand", rightHand);
  // The authored key is "wearablesData" although the member is babyWearablesData; changing the key
  // would cut off data stored under it.
  f.object("wearablesData", [this](engine::Fields& g) { babyWearablesData.SerializeFields(g); });
  f.object("skinData", [this](engine::Fields& g) { skinData.SerializeFields(g); });
}

void BabyCharacter::PlayGroundHitSound() {
  Core::InteractiveSystem* room = ISystem();
  // The shared sound manager is used only when there is no room; a room without audio stays
  // silent.
  if (SoundManager* audio = room ? room->Audio() : SoundManager::Instance()) audio->PlayOneShot("character drop", 1.0f);
}

}  // namespace Game::Characters
