#pragma once
// A new-born (kind 506): it lies, sleeps only in beds, is carried in an
// adult's arms and wears a suit, a hat and a pacifier. In the palette it is
// drawn unlit, in the room lit. It has no hands, thought, idles or tap.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/assets/ICustomizable.h"
#include "characters/PaletteObject.h"
#include "core/IStateManagerDelegate.h"
#include "characters/wearables/skin/NewBornSkinData.h"
#include "characters/wearables/wear/NewBornBabyWearablesData.h"

namespace Game::inline Characters {

class CharacterPart;

class NewBornCharacter : public PaletteObject, public Core::IStateManagerDelegate, public ICustomizable {
  ENGINE_COMPONENT(NewBornCharacter)
 public:
  static constexpr const char* kCustomGuidPrefix = "CustomCharacters/";

  // --- authored ---
  float paletteScaleFactor = 0.6f;
  std::string category;
  NewBornBabyWearablesData newBornWearablesData;
  NewBornSkinData skinData;

  // --- state ---
  std::vector<engine::Ref<CharacterPart>> parts;
  nlohmann::json customizedData;

  void ChangeStateToIdle() { EnterState("Stand"); }
  void SimulateInteractionWith(Core::IEntity* entity);

  void Init() override;
  Kind FurnitureKind() const override { return Kind::NewBorn; }
  // Its animator sits on its own object, whose local y is where it stands in
  // its parent, not a body's lift within it: a bed reading that would lay it
  // down by where it came from, a little apart at every visit.
  engine::Animator* FurnitureBody() const override;
  void OnSelected() override;
  // Only a bed changes its state; the palette and the room switch its
  // sorting layer.
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  // Its hat, pacifier and suit by kind; its answer is the handler's.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  // Nothing falls off a new-born.
  bool OnObstructInteractee(Core::IObject*) override { return false; }
  void OnChildRemoved(Core::IEntity* child) override;
  // Lands with the people's thud, not an object's.
  void PlayGroundHitSound() override;
  bool OnTap(engine::Vector2, int) override { return false; }
  void ScaleInPalette() override;

  // {"name", "path", "guid", "pos", "rot", "wearables"}.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  // {"wearables", "skin"} under a "CustomCharacters/" GUID.
  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const nlohmann::json& node) override;

  std::vector<std::string> GetStates() override;
  Core::IState* AddStateComponent(engine::SceneObject* stateObject) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters