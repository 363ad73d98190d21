#pragma once
// An adult character (kind 500). Dropped on furniture it lets the furniture
// place it first, then takes the pose that fits: asleep in a bed, seated on
// a chair or slide, bouncing on a trampoline, or back into the palette.
#include <string>
#include <vector>

#include "characters/PaletteObject.h"
#include "core/IStateManagerDelegate.h"
#include "wearables/skin/SkinData.h"
#include "wearables/wear/WearablesData.h"

namespace Game {

class ThoughtBehaviour;

class CharacterBehaviour : public PaletteObject, public Core::IStateManagerDelegate {
  ENGINE_COMPONENT(CharacterBehaviour)
 public:
  // May be null.
  engine::Ref<ThoughtBehaviour> thought;

  // What it wears and how it looks: authored with the character, restored
  // from its record, set up once in Init.
  WearablesData wearablesData;
  SkinData skinData;
  // The mouth hands a mask on here.
  bool ApplyMaskWear(Core::IObject* mask) { return wearablesData.maskWearHandler.Apply(dynamic_cast<IOSimple*>(mask)); }

  void OnThoughtEnable();
  void OnThoughtDisable();

  void Init() override;
  Kind FurnitureKind() const override { return Kind::Adult; }
  // Awake again, it goes back to thinking.
  void OnLeftBed() override;
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  std::vector<std::string> GetStates() override;
  Core::IState* AddStateComponent(engine::SceneObject* stateObject) override;
  // The palette record plus "wearables" and "skin".
  nlohmann::json ToJSON(nlohmann::json node) override;
  // Before Init: the worn items and the looks come back from "wearables" and
  // "skin" (a missing key keeps the authored ones).
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
