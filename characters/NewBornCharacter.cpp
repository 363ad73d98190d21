/*
 * Runs a new-born character, which has just two states, standing and sleeping. Init prepares the
 * wear data, the skin data and the parts. Whatever the baby is dropped on goes through
 * OnHandleInteractor, which settles the sorting layer before a bed or the palette may take it,
 * while things dropped on the baby go to its wear data. Its looks are read from "wearables" and
 * "skin" entries, either in the character record or in the customizable data.
 */
#include "characters/NewBornCharacter.h"

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"

#include "characters/BabyCharacter.h"
#include "characters/CharacterPart.h"
#include "characters/NewBornSleepState.h"
#include "core/surfaces/SortingLayer.h"
#include "library/Guid.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "objects/IEBed.h"

namespace Game::inline Characters {

void NewBornCharacter::Init() {
  PaletteObject::Init();
  id = Core::ID::NEW_BORN_BABY_CHARACTER;
  // An authored type is kept; only None is filled in.
  if (characterType == CharacterType::None) characterType = CharacterType::NewBorn;
  onReleaseFilter.AddInteractors(BabyCharacter::kReleaseKinds);
  newBornWearablesData.UpdateHandlers(this);
  skinData.Init(this);
  parts.clear();
  for (CharacterPart* part : GetComponentsInChildren<CharacterPart>(true)) parts.emplace_back(part);
  CharacterPart::ApplyPartRecords(parts, nullptr, this);
}

void NewBornCharacter::OnSelected() {
  IObject::OnSelected();
  StopRestore();
  // A baby already standing does not enter the state a second time.
  if (CurrentStateName() != "Stand") EnterState("Stand");
}

// Plays a pick-up followed by a drop, so the baby has left its sleeping state before the entity is
// handled.
void NewBornCharacter::SimulateInteractionWith(Core::IEntity* entity) {
  if (!entity) return;
  OnSelected();
  OnHandleInteractor(entity);
}

bool NewBornCharacter::OnHandleInteractor(Core::IEntity* interactor) {
  if (!IObject::OnHandleInteractor(interactor)) return false;
  // The palette shows the baby in the NoLighting layer. Other targets put it back to Lighting, but
  // only from NoLighting, so a layer set elsewhere is left alone.
  auto* group = GetComponent<engine::SortingGroup>();
  if (interactor->id == Core::ID::CHARACTER_PALETTE) {
    if (group) group->SetSortingLayerName(Core::SortingLayer::NoLighting);
  } else if (group && group->sortingLayerName() == Core::SortingLayer::NoLighting) {
    group->SetSortingLayerName(Core::SortingLayer::Lighting);
  }
  // Chairs, slides, hands and the floor keep it as it is.
  OnTakenByBedOrPalette(interactor);
  // The drop counts as handled whether or not a bed or the palette took the baby.
  return true;
}

bool NewBornCharacter::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || InPalette()) return false;
  // The suit reports too, so a refused suit falls instead of hanging there.
  return newBornWearablesData.Apply(interactee);
}

void NewBornCharacter::OnChildRemoved(Core::IEntity* child) {
  PaletteObject::OnChildRemoved(child);
  newBornWearablesData.OnRemoveExternally(child);
}

// Gives null when the animator found sits on the baby's own object, so callers must allow for no
// body.
engine::Animator* NewBornCharacter::FurnitureBody() const {
  engine::Animator* body = PaletteObject::FurnitureBody();
  return body && body->gameObject() != gameObject() ? body : nullptr;
}

void NewBornCharacter::ScaleInPalette() {
  SetLocalScale({paletteScaleFactor, paletteScaleFactor, paletteScaleFactor});
}

nlohmann::json NewBornCharacter::ToJSON(nlohmann::json node) {
  node = RecordHead(std::move(node), category);
  node["wearables"] = newBornWearablesData.ToJSON(this);
  return node;
}

void NewBornCharacter::FromJSON(const nlohmann::json& node) {
  if (!node.is_object()) {
    engine::Log::Warning(GetName() + ": its character record is not an object; it keeps its looks");
    return;
  }
  newBornWearablesData.FromJSON(node.contains("wearables") ? node["wearables"] : nlohmann::json());
  skinData.FromJSON(node.contains("skin") ? node["skin"] : nlohmann::json());
}

CustomizableData NewBornCharacter::GetCustomizableData() {
  // Starts from an empty object on each call, so entries from an earlier call cannot linger.
  customizedData = nlohmann::json::object();
  customizedData["wearables"] = newBornWearablesData.ToJSON(this);
  customizedData["skin"] = skinData.ToJSON();
  return CustomRecord(kCustomGuidPrefix, customizedData);
}

void NewBornCharacter::SetCustomizableData(const std::string& guid, const nlohmann::json& node) {
  // A refused GUID leaves the looks untouched.
  if (!TakeCustomGuid(guid, node)) return;
  newBornWearablesData.FromJSON(node.contains("wearables") ? node["wearables"] : nlohmann::json());
  // Without a "skin" entry the present skin stays as it is, whereas a missing "wearables" entry
  // still reaches the wear data, as null JSON.
  if (node.contains("skin")) skinData.FromJSON(node["skin"]);
}

std::vector<std::string> NewBornCharacter::GetStates() { return {CharacterState::STAND, CharacterState::SLEEP}; }

Core::IState* NewBornCharacter::AddStateComponent(engine::SceneObject* stateObject) {
  if (!stateObject) return nullptr;
  // The object's name picks the component, so it must be named before this call; a name other than
  // "Sleep" gets the plain new-born state.
  if (stateObject->GetName() == CharacterState::SLEEP) return stateObject->AddComponent<NewBornSleepState>();
  return stateObject->AddComponent<NewBornState>();
}

void NewBornCharacter::SerializeFields(engine::Fields& f) {
  PaletteObject::SerializeFields(f);
  f("paletteScaleFactor", paletteScaleFactor);
  f("category", category);
  f.object("wearablesData", [this](engine::Fields& g) { newBornWearablesData.SerializeFields(g); });
  f.object("skinData", [this](engine::Fields& g) { skinData.SerializeFields(g); });
}

void NewBornCharacter::PlayGroundHitSound() {
  Core::InteractiveSystem* room = ISystem();
  // In a room only that room's audio is used, and without one the drop is silent; the shared
  // instance serves a baby that has no room.
  if (SoundManager* audio = room ? room->Audio() : SoundManager::Instance()) audio->PlayOneShot("character drop", 1.0f);
}

}  // namespace Game::Characters
