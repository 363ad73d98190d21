#pragma once
// Base of everything that lives in the character palette and can be placed
// into a room: adults, babies, new-borns, pets, placeholders. Its key in the
// palette's tabs and database is PreferredGuid() (the customised GUID when
// set, else the asset GUID). Characters keep their named states here too, so
// chairs, beds and the room's play-mode handler see one shape for all kinds.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/assets/ICustomizable.h"
#include "characters/CharacterType.h"
#include "core/IObject.h"
#include "engine/routine/Routine.h"
#include "objects/IFurnitureUser.h"

namespace engine {
class Animator;
}

namespace Core {
class IState;
class StateManager;
}  // namespace Core

namespace Game::inline Objects { class IEBed; }
namespace Game::inline Characters {

class CharacterPalette;
class CharacterState;

class PaletteObject : public Core::IObject, public IFurnitureUser {
 public:
  // Seconds after a room restore before a character looks for its seat or
  // bed again: the furniture's own restore has run by then.
  static constexpr float kRestoreDelay = 0.2f;

  CharacterType characterType = CharacterType::None;
  // Beds read its transform's local y.
  engine::Ref<engine::Animator> animator;
  // Null for pets.
  engine::Ref<engine::Transform> headTransform;
  // Null for placeholders.
  engine::Ref<Core::StateManager> stateManager;
  // The bed it lies on: set by its own release handling, cleared by the bed.
  engine::Ref<IEBed> CurrentBed;

  // What the room's tab stores of it: {"pos"} and, for characters and
  // pets, "CharacterState" (the current state's record; {"name": its object
  // name} when it has no current state).
  virtual nlohmann::json GetSceneStateData();
  // Places it from such a record ("pos", or the older "pos_x", "pos_y",
  // "pos_z" as numbers or quoted numbers); the state record restores the
  // seat or bed. Without a usable position it stays where it is.
  virtual void SetSceneStateData(const nlohmann::json& sceneState);
  // The position a scene state record names, if any (logged when unusable).
  std::optional<engine::Vector3> PositionFromSceneState(const nlohmann::json& sceneState) const;
  // A legacy position component: a number, or a number in text (quotes
  // allowed) read the same in every locale. None when it does not parse.
  static std::optional<float> ParseLegacyFloat(const nlohmann::json& value);

  // --- palette ---
  // Its parent entity is the character palette.
  bool InPalette() const;
  // The scale it has while the palette shows it.
  virtual void ScaleInPalette();
  // Switches to a named state; an unknown name keeps the current one.
  virtual void ChangeStateTo(const std::string& name) { EnterState(name); }
  // Called when it is dropped onto the character palette.
  virtual void PlaceInsidePalette() {}
  // Palette objects leave only through the palette's unload.
  bool IsReadyToUnload() override;

  // --- states ---
  // Enters a state by name. "BathtubSit" is the "Sit" state and
  // "Trampoline" the "Stand" state under another label; an unknown name is
  // logged and changes nothing.
  void EnterState(const std::string& name);
  // Asks the current state to start over.
  void ResetState();
  Core::IState* CurrentStateComponent() const;
  CharacterState* CurrentCharacterState() const;
  // The label of the current state ("Stand", "Sit", "BathtubSit", ...), ""
  // when there is none.
  std::string CurrentStateName() const;

  // Plays an animator state when there is an animator that has it; true
  // when it played.
  bool PlayAnimation(const std::string& stateName);
  void PlayRandomIdle();

  // True while a chair or bed holds it.
  bool IsSeatedOrInBed() const;
  // After kRestoreDelay: unless already seated or in bed, the first bed,
  // chair or standing surface of the room matched by `key`
  // (CharacterState::CheckingWrapper) that takes it gets it as if dropped
  // there; otherwise it settles by an ordinary release.
  void RestorePlacementLater(const std::string& key);
  engine::Routine RestorePlacement(std::string key);
  // After kRestoreDelay the first active adult of the room whose
  // PreferredGuid is `carrierGuid` takes it in its right hand; with no such
  // adult (or an empty or "none" GUID) it settles by an ordinary release.
  void RestoreToCarrierLater(const std::string& carrierGuid);
  // Moves a stopped item down to just below its feet; there the first thing
  // under it that the item may land on (and `mayCatch` allows) takes it, else
  // the room's floor.
  void PutDownAtFeet(Core::IObject* item, std::function<bool(Core::IEntity*)> mayCatch);

  // Taken by the character palette: out of the room and back to it (the
  // room's palette when none is named).
  virtual void ReturnToPalette(CharacterPalette* palette = nullptr);
  // The two takers every kind answers alike once it has been taken: a bed
  // lays it down ("Sleep", remembered as its bed) and the character palette
  // takes it back. False for any other taker.
  bool OnTakenByBedOrPalette(Core::IEntity* interactor);

  // --- on chairs and beds ---
  // Other here; each character kind names its own.
  Kind FurnitureKind() const override;
  // From characterType.
  Kind FurnitureAge() const override;
  engine::Transform* FurnitureHead() const override;
  engine::Animator* FurnitureBody() const override;
  // Forgets its bed.
  void OnLeftBed() override;

  void Init() override;
  // Picked up, a character stands (whatever held it lets go of it).
  void OnSelected() override;
  // Passed on to the current state; a tap on a character is always used.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  // The palette's record: the entity record plus the GUIDs and type, even
  // outside a room.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  // The head of a character record: "name" (category/object name), "path",
  // "guid" (the asset GUID), "pos" and "rot".
  nlohmann::json RecordHead(nlohmann::json node, const std::string& category);
  // A customised record of `node` under its customised GUID, made
  // `prefix` + a new GUID when it has none yet.
  CustomizableData CustomRecord(const char* prefix, nlohmann::json node);
  // Takes `guid` as its customised GUID; false (logged) when `node` is no
  // record to restore from.
  bool TakeCustomGuid(const std::string& guid, const nlohmann::json& node);
  // Stops a pending seat or bed restore (the finger has it now).
  void StopRestore() { restoreRoutine_.Stop(); }
  // Finds (or makes) the state objects named by the owner's state list
  // under the state manager, gives each its state component, and starts in
  // "Stand". Kinds without a state manager skip it.
  void SetUpStates();

 private:
  engine::Routine RestoreToCarrier(std::string carrierGuid);
  engine::RoutineHandle restoreRoutine_;
};

}  // namespace Game::Characters