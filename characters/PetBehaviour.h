#pragma once
// A pet, a dog or a cat (kind 529). While dragged it faces the way it moves
// and walks along the floor line or floats above it. In the room it plays
// random animations, repeats its sounds, poops every few minutes, runs off a
// little way when put on the floor, sits on seats, counters, surfaces and
// heads and sleeps in beds. Things dropped on it go to its wear by kind; food
// goes to its mouth (a PetMouth part).
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/assets/ICustomizable.h"
#include "characters/PaletteObject.h"
#include "characters/PetType.h"
#include "core/IStateManagerDelegate.h"
#include "characters/wearables/skin/PetSkinData.h"
#include "characters/wearables/wear/PetWearablesData.h"

namespace Game::inline Characters {

class PetPart;

class PetBehaviour : public PaletteObject, public Core::IStateManagerDelegate, public ICustomizable {
  ENGINE_COMPONENT(PetBehaviour)
 public:
  // The floor line a dragged pet walks on (world y).
  static constexpr float kGroundCenter = -7;
  static constexpr float kRandomWaitMin = 6;
  static constexpr float kRandomWaitMax = 15;
  static constexpr float kPoopWaitMin = 180;
  static constexpr float kPoopWaitMax = 300;
  // Seconds from the squat to the poop, the poop's slide, a run, and the
  // rest after a run before the next one.
  static constexpr float kPoopDelay = 2;
  static constexpr float kPoopSlide = 0.5f;
  static constexpr float kRunSeconds = 2;
  static constexpr float kRunRest = 60;
  static constexpr const char* kCustomGuidPrefix = "CharacterBehaviour/";
  // World units a frame's move must cover in x to turn a dragged pet.
  static constexpr float kTurnThreshold = 1e-3f;
  static constexpr int kReleaseKinds[] = {
      Core::ID::CHARACTER_PALETTE, Core::ID::WALL,           Core::ID::GROUND,         Core::ID::OBSTRUCTWALL,
      Core::ID::CHAIR,             Core::ID::BED,            Core::ID::TRAMPOLINE,     Core::ID::SLIDE,
      Core::ID::BOUNDARIES,        Core::ID::CHARACTER_SCAN_MACHINE, Core::ID::COUNTER_SURFACE, Core::ID::PORTAL,
      Core::ID::TRASH,             Core::ID::GROUNDSURFACE,  Core::ID::TOYCAR,         Core::ID::HOVER_ANIM,
      Core::ID::OBSTRUCTAREA,      Core::ID::CHARACTER_HEAD, Core::ID::BODY_WEAR,      Core::ID::SIMPLE_PLATE,
      Core::ID::POOPAREA};

  // --- authored ---
  PetType petType = PetType::Dog;
  float paletteScaleFactor = 0.8f;
  // The palette category its record is filed under.
  std::string category;
  // Sound ids of each kind of pet; the pet's own list is picked at set-up.
  std::vector<std::string> catSoundClip;
  std::vector<std::string> dogSoundClip;
  // Seconds each of the pet's sounds lasts (the sound table knows no
  // lengths); missing entries count as 1 s.
  std::vector<float> soundLengths;
  std::vector<std::string> states{"Stand", "Sit", "Sleep", "Jump", "Eat"};
  PetWearablesData wearablesData;
  PetSkinData skinData;
  // Where a collar hooks on.
  engine::Ref<engine::Transform> neckWearParent;
  // The asset GUID of the poop it leaves behind.
  std::string poopGuid;

  // --- state ---
  std::vector<std::string> audioClips;
  bool _ran = false;
  float moveDirection = 0;
  std::vector<PetPart*> parts;
  nlohmann::json customizedData;
  // Called at the end of every pick-up (a food plate sets it).
  std::function<void()> onSelected;
  // The animator state last asked for through PlayAnimation.
  std::string lastAnimation;

  // Plays a pet animation ("Idle" is the kind's own idle) and records what
  // it is busy with; cross-faded over 0.2 of the state when asked.
  void PlayAnimation(const std::string& stateName, AnimState busy, bool crossFade = false);
  AnimState GetCurrentAnimState() const { return currentAnimState_; }
  void SetAnimState(AnimState s) { currentAnimState_ = s; }
  bool IsStanding() const { return CurrentStateName() == "Stand"; }
  // Fed from a plate and not picked up since.
  bool IsEating() const { return eating_; }
  static float GroundCenter() { return kGroundCenter; }

  void StopRandomAnimation();
  void StopPooping();
  void StartPooping();
  void PlayRandomAnimation();
  // Runs 3 to 5 units the way it faces in 2 s; not again for 60 s after.
  void RunAround();
  // Where a run of `distance` from x ends: inside the camera's view.
  float RunTarget(float x, float distance);
  // Squats, and 2 s later leaves a poop behind it.
  void Poop();
  // A food plate feeds it: it eats where it stands and counts as held.
  void StartEating();
  // Picked up and dropped onto `interactor` without a finger.
  void SimulateInteractionWith(Core::IEntity* interactor);
  // Puts it back on the seat, bed or head saved under `key` 0.2 s from
  // now, or lets it settle (without running off) when none matches.
  void RestoreOnLater(const std::string& key);
  // The key a seat, bed, surface or head is matched by against a saved one.
  static std::string CheckingWrapper(Core::IEntity* entity);
  // A random sound of its kind, by the sound table.
  void PlayPickSound();

  // --- entity ---
  void Init() override;
  void OnRegistered() override;
  Kind FurnitureKind() const override { return Kind::Pet; }
  // A wish bubble over the pet (if it has one) is answered once by a thing
  // of the kind it shows: true when `thing` answered it now.
  bool GrantWish(Core::IObject* thing);
  bool OnHandleInteractee(Core::IObject* interactee) override;
  bool OnObstructInteractee(Core::IObject* interactee) override;
  void SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) override;
  void OnChildRemoved(Core::IEntity* child) override;
  void IUpdate() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  void OnSelected() override;
  void OnMoved(engine::Vector2 moveVector) override;
  void OnReleased() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  bool OnHandleInteractor(Core::IEntity* interactor) override;

  // --- palette ---
  void ScaleInPalette() override;
  void PlaceInsidePalette() override;
  void ChangeStateTo(const std::string& name) override { EnterState(name); }
  // The pet sounds and its poop loop start with its first drop in a room.
  void DroppedInScene();
  void SetSceneStateData(const nlohmann::json& sceneState) override;

  // --- records ---
  // {"name", "path", "guid", "pos", "rot", "parts": {}, "wearables"}.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  // {"wearables", "skin"} under "CharacterBehaviour/" + a new GUID.
  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const nlohmann::json& node) override;

  std::vector<std::string> GetStates() override;
  Core::IState* AddStateComponent(engine::SceneObject* stateObject) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  AnimState currentAnimState_ = AnimState::None;
  // Set by a restore so its settling on the floor is no drop to run from.
  bool settlingFromSave_ = false;
  // Fed from a plate: it counts as held until it is picked up.
  bool eating_ = false;
  // The wish bubble (if it has one) was answered.
  bool wishGranted_ = false;
  engine::RoutineHandle poopDrop_;
  engine::RoutineHandle runRest_;
  engine::RoutineHandle randomRoutine_;
  engine::RoutineHandle soundRoutine_;
  engine::RoutineHandle poopRoutine_;
  engine::RoutineHandle petRestoreRoutine_;
  void SetAnimationOffset();
  void FindParts();
  engine::Routine RandomAnimationRoutine();
  engine::Routine PetSoundRoutine();
  engine::Routine PoopLoop();
  engine::Routine RestoreOn(std::string key);
  engine::Routine DropPoopLater();
  engine::Routine RunRest();
  // Towels dry pets rather than being worn by them.
  static bool IsPetTowel(Core::IObject* o);
};

}  // namespace Game::Characters