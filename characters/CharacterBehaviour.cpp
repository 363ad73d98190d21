#include "characters/CharacterBehaviour.h"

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
  // After the states, so worn items and looks come on a prepared character.
  wearablesData.UpdateHandlers(this);
  skinData.Init(this);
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

nlohmann::json CharacterBehaviour::ToJSON(nlohmann::json node) {
  node = PaletteObject::ToJSON(std::move(node));
  node["wearables"] = wearablesData.ToJSON(this);
  node["skin"] = skinData.ToJSON();
  return node;
}

void CharacterBehaviour::FromJSON(const nlohmann::json& node) {
  PaletteObject::FromJSON(node);
  if (!node.is_object()) return;
  static const nlohmann::json kMissing;
  auto it = node.find("wearables");
  wearablesData.FromJSON(it == node.end() ? kMissing : *it, this);
  if (auto s = node.find("skin"); s != node.end()) skinData.FromJSON(*s);
}

void CharacterBehaviour::SerializeFields(engine::Fields& f) {
  PaletteObject::SerializeFields(f);
  f.ref("thought", thought);
  f.object("wearablesData", [this](engine::Fields& g) { wearablesData.SerializeFields(g); });
  f.object("skinData", [this](engine::Fields& g) { skinData.SerializeFields(g); });
}

}  // namespace Game
