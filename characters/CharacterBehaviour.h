#pragma once
// An adult character (kind 500). Dropped on furniture it lets the furniture
// place it first, then takes the pose that fits: asleep in a bed, seated on
// a chair or slide, bouncing on a trampoline, or back into the palette.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "characters/CharacterPart.h"
#include "characters/PaletteObject.h"
#include "core/IStateManagerDelegate.h"

namespace Game {

class CharacterHand;
class ThoughtBehaviour;

class CharacterBehaviour : public PaletteObject, public Core::IStateManagerDelegate {
  ENGINE_COMPONENT(CharacterBehaviour)
 public:
  // May be null.
  engine::Ref<ThoughtBehaviour> thought;
  // Hands, head, hair, mouth: entities of their own that live with it.
  std::vector<engine::Ref<CharacterPart>> parts;
  // Part records read from its saved record, applied once its parts are bound.
  nlohmann::json partsData;

  void OnThoughtEnable();
  void OnThoughtDisable();

  void Init() override;
  Kind FurnitureKind() const override { return Kind::Adult; }
  // Awake again, it goes back to thinking.
  void OnLeftBed() override;
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  // Its parts join every room it joins.
  void OnRegistered() override;
  // The parts run their per-frame work after the drag follow.
  void IUpdate() override;
  // Both hands let go, dropping what they held into the room.
  void EmptyHandsIntoRoom();
  // Adds "parts" (each part's record by name) to the palette record.
  nlohmann::json ToJSON(nlohmann::json node) override;
  // Keeps the record's "parts" for Init.
  void FromJSON(const nlohmann::json& node) override;
  std::vector<std::string> GetStates() override;
  Core::IState* AddStateComponent(engine::SceneObject* stateObject) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
