#pragma once
// A toddler (kind 504). Dropped on the floor or against a wall it sits and
// now and then plays one of its idles; it sleeps in beds (keeping any thought
// it shows), sits on chairs and slides, hangs in an adult's hand and goes
// back into the palette. It wears toddler clothes, shoes, hats, glasses and a
// pacifier through its wear record, holds things in its own two hands and
// saves all of it in its record.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/assets/ICustomizable.h"
#include "characters/PaletteObject.h"
#include "core/IStateManagerDelegate.h"
#include "characters/wearables/skin/BabySkinData.h"
#include "characters/wearables/wear/BabyWearablesData.h"

namespace Game::inline Characters {

class BabyCharacterHand;
class CharacterPart;
class ThoughtBehaviour;

class BabyCharacter : public PaletteObject, public Core::IStateManagerDelegate, public ICustomizable {
  ENGINE_COMPONENT(BabyCharacter)
 public:
  static constexpr const char* kCustomGuidPrefix = "CustomCharacters/";
  // The kinds a dropped toddler may land on.
  static constexpr int kReleaseKinds[] = {
      Core::ID::CHARACTER_PALETTE, Core::ID::WALL,        Core::ID::GROUND,       Core::ID::CHAIR,
      Core::ID::BED,               Core::ID::TRAMPOLINE,  Core::ID::SLIDE,        Core::ID::BOUNDARIES,
      Core::ID::CHARACTER_SCAN_MACHINE, Core::ID::COUNTER_SURFACE, Core::ID::CHARACTER_HAND, Core::ID::TRASH,
      Core::ID::OBSTRUCTAREA,      Core::ID::CONVEYORBELT};
  // Seconds between two idles while it sits.
  static constexpr float kIdleWaitMin = 6;
  static constexpr float kIdleWaitMax = 15;

  // --- authored ---
  float paletteScaleFactor = 0.6f;
  // The palette category its record is filed under.
  std::string category;
  // May be null.
  engine::Ref<ThoughtBehaviour> thought;
  engine::Ref<BabyCharacterHand> leftHand;
  engine::Ref<BabyCharacterHand> rightHand;
  BabyWearablesData babyWearablesData;
  BabySkinData skinData;

  // --- state ---
  // Hands, head and mouth, found at set-up.
  std::vector<engine::Ref<CharacterPart>> parts;
  // Part records waiting for set-up.
  nlohmann::json partsData;
  nlohmann::json customizedData;
  std::string _mannequinGuid;
  engine::RoutineHandle idleRoutine;

  // Sits (when free) and, with empty hands and nothing holding it, starts
  // its idles again.
  void PlayRandomAnimation();
  void StopRandomAnimation();
  // Both hands hold nothing.
  bool IsHandEmpty() const;
  // Enters "Stand" afresh and draws a new animation offset.
  void OnCharacterResume();
  // Picked up and dropped onto `entity` without a finger.
  void SimulateInteractionWith(Core::IEntity* entity);
  void ChangeStateToIdle() { EnterState("Stand"); }

  // --- entity ---
  void Init() override;
  void OnRegistered() override;
  Kind FurnitureKind() const override { return Kind::Toddler; }
  void IUpdate() override;
  void OnSelected() override;
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  // Its wear record by the item's kind; its answer is the handler's.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  // Toddler wear it did not take falls to just below its feet.
  bool OnObstructInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  // Lands with the people's thud, not an object's.
  void PlayGroundHitSound() override;
  // Its tap does nothing.
  bool OnTap(engine::Vector2, int) override { return false; }

  // --- palette ---
  void ScaleInPalette() override;
  // What its hands hold drops into the room.
  void PlaceInsidePalette() override;

  // --- records ---
  // {"name", "path", "guid", "pos", "rot", "parts" (when any part wrote
  // one), "wearables", "skin", "thoughtBehaviour" (with a thought)}.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  // {"wearables", "skin", "isLocked", "MannequinGuid"} under a
  // "CustomCharacters/" GUID.
  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const nlohmann::json& node) override;

  std::vector<std::string> GetStates() override;
  Core::IState* AddStateComponent(engine::SceneObject* stateObject) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void FindParts();
  void SetAnimationOffset();
  engine::Routine IdleRoutine();
};

}  // namespace Game::Characters