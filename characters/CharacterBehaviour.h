#pragma once
// An adult character (kind 500). Dropped on furniture it lets the furniture
// place it first, then takes the pose that fits: asleep in a bed, seated on
// a chair or slide, bouncing on a trampoline, or back into the palette.
// Wearables dropped on it go to its wear and skin records by kind; things it
// does not take may still be stopped by it and put down at its feet. While
// dragged it leans with the drag and settles back when let go.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/assets/ICustomizable.h"
#include "characters/PaletteObject.h"
#include "core/IStateManagerDelegate.h"
#include "engine/ui/Signal.h"
#include "characters/wearables/skin/SkinData.h"
#include "characters/wearables/wear/WearablesData.h"

namespace engine {
class BoxCollider2D;
class ParticleSystem;
}

namespace Game::inline Characters {

class PlayCharacterAnimation;
class ThoughtBehaviour;
struct AnimationInfo;
class ICharacterPart;
class ISicknessBehaviour;
class ISwayPart;

class CharacterBehaviour : public PaletteObject, public Core::IStateManagerDelegate, public ICustomizable {
  ENGINE_COMPONENT(CharacterBehaviour)
 public:
  static constexpr int DEFAULT_ANIM_LAYER = 0;
  static constexpr int LEFT_HAND_ANIM_LAYER = 1;
  static constexpr int RIGHT_HAND_ANIM_LAYER = 2;
  static constexpr int FACE_EXPRESSIONS_LAYER = 3;
  static constexpr int OpenMouthLayer = 4;
  static constexpr int BabyInteractions = 5;
  // Sway: decay per second, full lean in degrees, gain per unit of drag.
  static constexpr float tiltSpeed = 5;
  static constexpr float tiltAngle = 7;
  static constexpr float tiltForce = 75;
  // The head turns by this share of the body's lean.
  static constexpr float kHeadTiltShare = 0.8f;
  static constexpr float kGarmentRayLength = 5;
  static constexpr int kGarmentRayHits = 25;
  static constexpr const char* kCustomGuidPrefix = "CharacterBehaviour/";
  // The heights the creator makes; a stored height outside them is brought
  // to the nearest (a file could otherwise scale a character past the screen).
  static constexpr float kMinHeight = 0.8f;
  static constexpr float kMaxHeight = 1.0f;
  // The kinds a dropped adult may land on.
  static constexpr int kReleaseKinds[] = {
      Core::ID::CHARACTER_PALETTE, Core::ID::WALL,         Core::ID::GROUND,        Core::ID::OBSTRUCTWALL,
      Core::ID::CHAIR,             Core::ID::BED,          Core::ID::TRAMPOLINE,    Core::ID::SLIDE,
      Core::ID::BOUNDARIES,        Core::ID::CHARACTER_SCAN_MACHINE, Core::ID::COUNTER_SURFACE, Core::ID::PORTAL,
      Core::ID::TRASH,             Core::ID::GROUNDSURFACE, Core::ID::TOYCAR,       Core::ID::HOVER_ANIM,
      Core::ID::OBSTRUCTAREA,      Core::ID::DANCEPLATFORM, Core::ID::DANCEAREA,    Core::ID::PIANO};

  // --- authored ---
  float paletteScaleFactor = 0.6f;
  // Height of a customised character: the animator object's x and y scale.
  float characterHeight = 1;
  bool isBoyCharacter = false;
  // The palette category its record is filed under.
  std::string category;
  // May be null.
  engine::Ref<ThoughtBehaviour> thought;
  engine::Ref<engine::BoxCollider2D> headCollider;
  engine::Ref<engine::BoxCollider2D> eyeCollider;


  // --- state ---
  // The effect of the expression shown, playing at the head; one at a time.
  engine::Ref<engine::ParticleSystem> expressionVfx;
  // Found at set-up among the character's components.
  std::vector<ICharacterPart*> parts;
  std::vector<ISwayPart*> bodyParts;
  ISicknessBehaviour* weirdBehaviour = nullptr;
  // Part records waiting for set-up.
  nlohmann::json partsData;
  nlohmann::json customizedData;
  std::string _mannequinGuid;
  float moveDirection = 0;
  float lerpValue = 0;
  bool isSpecialAnimation = false;
  std::string specialAnimationName;

  engine::Signal<> OnCharacterSelected;
  engine::Signal<> OnCharacterReleased;

  bool IsBoyCharacter() const { return isBoyCharacter; }
  // A thought other than none is showing.
  bool IsSick() const;
  // The lean the sway parts got this frame, in degrees.
  float BodyTiltDegrees() const { return lastBodyTilt_; }

  // --- animation ---
  engine::RoutineHandle animationRoutine;
  engine::RoutineHandle playCharacterAnimationRoutine;

  // Restarts the random idles: only with empty hands and standing free.
  void PlayRandomAnimation();
  void StopRandomAnimation();
  // Plays the surface's (or held object's) animation; a single-time one
  // plays its sound once and gives way to the random idles afterwards.
  void CheckForAnimationToPlay(PlayCharacterAnimation* anim);
  // Its animator (the settings' one, else the one on its object).
  engine::Animator* CharacterAnimator() const;

  // What it wears and how it looks: authored with the character, restored
  // from its record, set up once in Init.
  WearablesData wearablesData;
  SkinData skinData;
  // The mouth hands a mask on here.
  bool ApplyMaskWear(Core::IObject* mask) { return wearablesData.maskWearHandler.Apply(dynamic_cast<IOSimple*>(mask)); }

  void OnThoughtEnable();
  void OnThoughtDisable();
  // A doctor's garment keeps thoughts away; the wear record answers this.
  virtual bool WearsDoctorCloth() const;

  // --- entity ---
  void Init() override;
  void OnRegistered() override;
  // Enters "Stand" afresh and draws a new animation offset.
  void OnCharacterResume();
  Kind FurnitureKind() const override { return Kind::Adult; }
  // Awake again, it goes back to thinking.
  void OnLeftBed() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  bool OnObstructInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  void IUpdate() override;
  void OnSelected() override;
  void OnMoved(engine::Vector2 moveVector) override;
  void OnReleased() override;
  void StandStraight() override;
  // Taps go on to whatever lies under it.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  bool OnHandleInteractor(Core::IEntity* interactor) override;

  // --- palette ---
  void ScaleInPalette() override;
  void PlaceInsidePalette() override;
  void SetSceneStateData(const nlohmann::json& sceneState) override;
  // Picked up and dropped onto `entity` without a finger.
  void SimulateInteractionWith(Core::IEntity* entity);
  bool IsHandEmpty() const;
  // An expression from the expression strip: its face sprites ("reset"
  // restores the eyes only) and its effect at the head.
  void ChangeAnimationSprite(const AnimationInfo& info);
  // True while its hands let go on the way back to the palette.
  bool IsLettingGo() const { return lettingGo_; }
  // The virus machine's handle goes into its right hand.
  bool HandleMachineHandle(Core::IObject* handle);

  // --- records ---
  // {"name", "path", "guid", "pos", "rot", "parts", "wearables", "skin"}.
  nlohmann::json ToJSON(nlohmann::json node) override;
  // Keeps "parts" for set-up and hands the wear and skin records over.
  void FromJSON(const nlohmann::json& node) override;
  // Gives it a customised GUID when it has none; {"wearables", "skin",
  // "isLocked", "MannequinGuid"}.
  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const nlohmann::json& node) override;

  std::vector<std::string> GetStates() override;
  Core::IState* AddStateComponent(engine::SceneObject* stateObject) override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  // Whatever the hands hold drops into the room.
  void LetHandsGo();

 private:
  // A garment let go over a standing character goes onto the first loose
  // garment lying below it (within kGarmentRayLength); true when it did.
  bool StackOnGarmentBelow(Core::IObject* garment);
  void SetAnimationOffset();
  void FindParts();
  // Hands the parts their records; set up in the palette strip, the records
  // wait (what the character held stays in its record, out of the room the
  // strip is shown in) until it is let go in a room.
  void ApplyPartRecords();
  nlohmann::json waitingPartRecords_;
  float lastBodyTilt_ = 0;
  bool lettingGo_ = false;
  engine::Routine RandomIdleRoutine();
  engine::Routine SurfaceAnimationRoutine(engine::Ref<PlayCharacterAnimation> anim);
};

}  // namespace Game::Characters