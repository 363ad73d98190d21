#pragma once
// An adult character (kind 500). Dropped on furniture it lets the furniture
// place it first, then takes the pose that fits: asleep in a bed, seated on
// a chair or slide, bouncing on a trampoline, or back into the palette.
#include <string>
#include <vector>

#include "characters/PaletteObject.h"
#include "core/IStateManagerDelegate.h"

namespace Game {

class ThoughtBehaviour;

class CharacterBehaviour : public PaletteObject, public Core::IStateManagerDelegate {
  ENGINE_COMPONENT(CharacterBehaviour)
 public:
  // May be null.
  engine::Ref<ThoughtBehaviour> thought;

  void OnThoughtEnable();
  void OnThoughtDisable();
  // A doctor's garment keeps thoughts away; the wear record answers this.
  virtual bool WearsDoctorCloth() const { return false; }

  void Init() override;
  Kind FurnitureKind() const override { return Kind::Adult; }
  // Awake again, it goes back to thinking.
  void OnLeftBed() override;
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  // The character record carries its thought under "thoughtBehaviour".
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  std::vector<std::string> GetStates() override;
  Core::IState* AddStateComponent(engine::SceneObject* stateObject) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
