#pragma once
// The guided tutorial's driver: a component kept across scene loads that the
// home screen's replay command makes. When the next town map loads it runs
// the steps in a fixed order, one TutorialAction at a time: into the
// tutorial apartment, through build mode (table, chair, floor paper, the
// trash) and play mode (a character) to the completion panel. A pointing
// hand, a highlight around the control to use and a dimming sprite guide
// each step. The skip button, and the back key or button, leave it at any
// step: the child lands on the town map with the home screen below.
#include <memory>
#include <string>
#include <vector>

#include "foundation/ITutorialSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Prefab;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Core {
class InteractiveSystem;
}

namespace Game::inline Tutorial {

class IOTutorialChairWrapper;
class IOTutorialTableWrapper;
class TutorialAction;
class TutorialCharacterPalette;
class TutorialCreatorPalette;

// The preference the tutorial writes "Completed" to when it ends.
inline constexpr const char* TutorialStateKey = "TutorialState";

class TutorialSystem : public engine::Component, public ITutorialSystem {
  ENGINE_COMPONENT(TutorialSystem)
 public:
  // Step ids.
  static constexpr const char* sceneOpenEvent = "SceneOpen";
  static constexpr const char* creatorPaletteTapEvent = "CreatorPaletteTap";
  static constexpr const char* livingRoomCategoryTapEvent = "LivingRoomCategoryTap";
  static constexpr const char* tableEntityDragEvent = "TableEntityDrag";
  static constexpr const char* chairCategoryOpenEvent = "ChairCategoryOpen";
  static constexpr const char* chairEntityDragEvent = "ChairEntityDrag";
  static constexpr const char* toggleBuildModeEvent = "BuildModeToggle";
  static constexpr const char* handleWithTrashEvent = "HandleWithTrash";
  static constexpr const char* bgPaperCategoryOpenEvent = "BGCategoryOpen";
  static constexpr const char* floorPaperCategoryOpenEvent = "FloorPaperCategoryOpen";
  static constexpr const char* floorPaperDragEvent = "FloorPaperEntityDrag";
  static constexpr const char* characterPaletteOpenEvent = "CharacterPaletteOpen";
  static constexpr const char* characterEntityDragEvent = "CharacterEntityDrag";
  static constexpr const char* tutorialCompleteEvent = "TutorialComplete";
  static constexpr const char* emptySlotTapEvent = "EmptySlotTapEvent";
  static constexpr const char* buildingSelectorEvent = "BuildingSelector";
  // The town map of the old layout, and the scene its room step waits for.
  static constexpr const char* kOldLayoutTown = "TownHandler";

  // --- authored ---
  std::shared_ptr<engine::Prefab> handPrefab, tutorialCompletePrefab, highLightMaskPrefab, alphaSpritePrefab;
  std::shared_ptr<engine::Prefab> skipButtonPrefab;
  engine::Color alphaColor{0, 0, 0, 0.55f};
  engine::Color AlphaColor() const { return alphaColor; }

  // --- state ---
  bool isGameTutorialActive = false;
  bool IsGameTutorialActive() const override { return isGameTutorialActive; }
  // The scene name of the last finished load.
  std::string lastLoadedScene;
  engine::Ref<Core::InteractiveSystem> iSystem;
  engine::Ref<TutorialCreatorPalette> creatorPalette;
  engine::Ref<TutorialCharacterPalette> characterPalette;
  engine::Ref<engine::Transform> handTransform, highLightMaskTransform;
  engine::Ref<engine::SpriteRenderer> alphaSpriteRenderer;
  engine::Ref<engine::Button> skipButton;
  // The last table and chair taken from the palette during a drag step.
  engine::Ref<IOTutorialTableWrapper> table;
  engine::Ref<IOTutorialChairWrapper> chair;
  engine::RoutineHandle playingTutorialCoroutine;

  // The live tutorial, or null.
  static TutorialSystem* Instance();
  // The game manager's tutorial, or null.
  static TutorialSystem* Current();
  // Makes `next` the running step: the running one's exit, then the new one's init.
  static void SetNextEvent(std::shared_ptr<TutorialAction> next);
  TutorialAction* CurrentTutorialAction() const { return current_.get(); }
  // After every scene load: takes the room's palettes, or starts the steps
  // on a town map.
  void CheckForTutorialEvent(const std::string& sceneName);
  engine::Routine StartTutorialCoroutine(bool isNewLayout);
  // The skip button; the back key and button do the same.
  void SkipTutorial();
  void ToggleTutorialState(bool on) { isGameTutorialActive = on; }
  void SetTutorialStateToCompleted();
  void DeleteTutorialSystem();
  // The back key while the tutorial runs: it is left as with skip.
  bool OnBack() override;
  // The step ids in the order they ran (also what the log shows).
  const std::vector<std::string>& StepsRun() const { return stepsRun_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  // Waits until the running step is performed.
  engine::WaitAwaiter UntilPerformed();
  void MakeGuides(Core::InteractiveSystem* room);
  void MakeSkipButton();
  // Moves the skip button's anchored y (from its authored place) over 0.5 s.
  void MoveSkipButton(float drop);
  void Unsubscribe();
  std::shared_ptr<TutorialAction> current_;
  std::vector<std::string> stepsRun_;
  int listener_ = 0;
  bool ended_ = false;
  float skipButtonY_ = 0;
  engine::TweenPtr skipMove_;
};

}  // namespace Game::Tutorial