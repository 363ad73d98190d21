#include "characters/CharacterBehaviour.h"

#include "characters/CharacterHand.h"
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
                                  Core::ID::SLIDE, Core::ID::TRAMPOLINE, Core::ID::CHARACTER_PALETTE});
  CharacterPart::ApplyPartRecords(parts, partsData, this);
  partsData = nullptr;
}

void CharacterBehaviour::OnRegistered() {
  PaletteObject::OnRegistered();
  for (auto& part : parts)
    if (CharacterPart* p = part.get()) p->ReInitialize(this);
}

void CharacterBehaviour::IUpdate() {
  PaletteObject::IUpdate();
  for (auto& part : parts)
    if (CharacterPart* p = part.get()) p->IEUpdate();
}

void CharacterBehaviour::EmptyHandsIntoRoom() {
  for (auto& part : parts)
    if (auto* hand = dynamic_cast<CharacterHand*>(part.get())) hand->RemoveItemFromHand();
}

nlohmann::json CharacterBehaviour::ToJSON(nlohmann::json node) {
  node = PaletteObject::ToJSON(std::move(node));
  node["parts"] = CharacterPart::PartsToJSON(parts);
  return node;
}

void CharacterBehaviour::FromJSON(const nlohmann::json& node) {
  PaletteObject::FromJSON(node);
  partsData = nullptr;
  if (node.is_object())
    if (auto it = node.find("parts"); it != node.end() && it->is_object()) partsData = *it;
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
    PlayRandomIdle();
    return false;
  }
  // Going back to the palette: what it held stays in the room.
  if (interactor->id == Core::ID::CHARACTER_PALETTE) EmptyHandsIntoRoom();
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
  f.refs("parts", parts);
}

}  // namespace Game
