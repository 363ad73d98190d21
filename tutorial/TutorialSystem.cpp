/*
 * Runs the guided tutorial from a component that outlives scene loads. Start subscribes to
 * SceneBuilder's load event, and CheckForTutorialEvent answers it: a town map gets the guides and
 * starts the coroutine, while a room supplies the palettes. The coroutine passes one step at a
 * time to SetNextEvent and waits for its IsPerformed, while Update drives the current step.
 * Finishing and skipping both end in DeleteTutorialSystem, whose ended_ flag keeps later loads
 * from starting the steps again.
 */
#include "tutorial/TutorialSystem.h"

#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/screenshot/ScreenShotCamera.h"
#include "tutorial/BuildingSlotTapAction.h"
#include "tutorial/CreatorPaletteTapAction.h"
#include "tutorial/DragEntityTutorialAction.h"
#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialCharacterPalette.h"
#include "tutorial/TutorialCompleteAction.h"
#include "tutorial/TutorialCreatorPalette.h"
#include "core/InteractiveSystem.h"
#include "creators/play/GameSystemHandler.h"
#include "creators/scene/CreatorSystemHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline Tutorial {

namespace {
// Taken in Awake and cleared in OnDestroy, there only by the object it refers to.
engine::Ref<TutorialSystem> g_instance;

constexpr float kSkipMoveSeconds = 0.5f;
// How far the skip button steps aside while the character palette is open.
constexpr float kSkipButtonDrop = 50.0f;

// `hide` works one way: true hides the button, false leaves its visibility as it is. So (true,
// false) makes the button pressable again but does not itself show it.
void ScreenshotButton(bool interactable, bool hide) {
  GameManager* gm = GameManager::Find();
  ScreenShotCamera* cam = gm ? gm->GetScreenShotCamera() : nullptr;
  if (!cam) return;
  if (hide) cam->ToggleButtonVisibility(Core::Palette::State::Hidden);
  if (engine::SceneObject* b = cam->cameraButton.get())
    if (auto* button = b->GetComponent<engine::Button>()) button->SetInteractable(interactable);
}
}  // namespace

TutorialSystem* TutorialSystem::Instance() { return g_instance.get(); }

// Asks the game manager rather than g_instance, so the two can give different answers. The cast
// yields null when the manager's tutorial is of another class.
TutorialSystem* TutorialSystem::Current() {
  GameManager* gm = GameManager::Find();
  return gm ? dynamic_cast<TutorialSystem*>(gm->CurrentTutorialSystem()) : nullptr;
}

void TutorialSystem::Awake() {
  // A second tutorial object removes itself and returns before it is marked to survive loads, so
  // the first keeps its steps and state.
  if (TutorialSystem* other = g_instance.get(); other && other != this) {
    engine::Destroy(gameObject());
    return;
  }
  g_instance = this;
  gameObject()->DontDestroyOnLoad();
  // The flag is also a serialized field, so it is reset here; CheckForTutorialEvent turns it on
  // when the steps start.
  isGameTutorialActive = false;
}

void TutorialSystem::Start() {
  // A duplicate turned away in Awake must not subscribe, or it would answer the load event as
  // well.
  if (g_instance.get() != this) return;
  if (SceneBuilder* b = SceneBuilder::Instance())
    listener_ = b->OnNextSceneLoaded.AddListener([this](const std::string& name) { CheckForTutorialEvent(name); });
}

void TutorialSystem::OnDestroy() {
  Unsubscribe();
  if (current_) {
    // Here the step is dropped without its ExitEvent, and current_ is already null when the local
    // lets go of it. Paths that need the exit call SetNextEvent(nullptr) beforehand.
    auto step = std::move(current_);
    current_ = nullptr;
  }
  if (engine::Button* b = skipButton.get()) engine::DestroyImmediate(b->gameObject());
  // A rejected duplicate is destroyed through here too and must not clear the reference to the
  // live tutorial.
  if (g_instance.get() == this) g_instance = nullptr;
}

void TutorialSystem::Unsubscribe() {
  if (listener_)
    if (SceneBuilder* b = SceneBuilder::Instance()) b->OnNextSceneLoaded.RemoveListener(listener_);
  // Zero means not subscribed, which lets both DeleteTutorialSystem and OnDestroy call this
  // without removing the listener twice.
  listener_ = 0;
}

void TutorialSystem::SetNextEvent(std::shared_ptr<TutorialAction> next) {
  TutorialSystem* s = Instance();
  // Passing the step that already runs changes nothing, so it is neither exited nor initialised
  // again. Null while no step runs also stops here.
  if (!s || s->current_ == next) return;
  // The local keeps the old step alive through its ExitEvent, during which CurrentTutorialAction
  // returns null.
  std::shared_ptr<TutorialAction> previous = std::move(s->current_);
  s->current_ = nullptr;
  if (previous) previous->ExitEvent();
  // Stored before InitEvent, so the new step already counts as the current one while it sets
  // itself up.
  s->current_ = next;
  if (next) {
    s->stepsRun_.push_back(next->eventName);
    engine::Log::Info("Tutorial step " + std::to_string(s->stepsRun_.size()) + ": " + next->eventName);
    next->InitEvent();
  }
}

void TutorialSystem::Update() {
  if (current_) current_->UpdateEvent();
}

void TutorialSystem::CheckForTutorialEvent(const std::string& sceneName) {
  lastLoadedScene = sceneName;
  SceneBuilder* builder = SceneBuilder::Instance();
  // Without a builder this is an empty object and both ids below become empty strings. The
  // is_object tests are needed because value() throws on any other kind of JSON.
  const nlohmann::json& config = builder ? builder->currentConfigData : nlohmann::json::object();
  const std::string slot = config.is_object() ? config.value("slotID", "") : "";
  const std::string sceneId = config.is_object() ? config.value("sceneId", "") : "";
  // A ready-made room is none of the tutorial's business, unless it is the
  // tutorial's own apartment (which any building opens while it runs).
  if (slot == "premade_rooms/" && sceneId != "Apartment_Tutorial") return;
  iSystem = Core::InteractiveSystem::Current();
  if (GameManager::CurrentSceneType == SceneType::SCENE_SELECTION) {
    // Coming back to a town map must not start a second run beside the first, nor a new one after
    // the tutorial has ended but before its object is gone.
    if (playingTutorialCoroutine.IsRunning() || ended_) return;
    MakeGuides(iSystem.get());
    isGameTutorialActive = true;
    // The scene name picks the opening: "LevelSelectionScene" passes true and gets the slot and
    // building selector steps, any other town map passes false and gets a single SceneOpenAction.
    playingTutorialCoroutine = StartCoroutine(StartTutorialCoroutine(sceneName == "LevelSelectionScene"));
  } else if (GameManager::CurrentSceneType == SceneType::GAME_SCENE) {
    Core::InteractiveSystem* room = iSystem.get();
    auto* build = room ? room->Handler<CreatorSystemHandler>() : nullptr;
    auto* play = room ? room->Handler<GameSystemHandler>() : nullptr;
    // Both palettes are taken afresh at each room load. A missing handler or a palette of another
    // class gives null rather than keeping the previous room's palette, so users of these
    // references must check them.
    creatorPalette = build ? dynamic_cast<TutorialCreatorPalette*>(build->palette.get()) : nullptr;
    characterPalette = play ? dynamic_cast<TutorialCharacterPalette*>(play->palette.get()) : nullptr;
  }
}

// Each guide is made only when it has a prefab and its reference is empty, so a repeated call
// fills in just what is missing. The mask and the dimming sprite go under the room when there is
// one, otherwise under this object; the hand gets no parent.
void TutorialSystem::MakeGuides(Core::InteractiveSystem* room) {
  engine::Transform* parent = room ? room->transform() : transform();
  if (handPrefab && !handTransform) {
    engine::SceneObject* hand = engine::Instantiate(*handPrefab);
    hand->transform()->SetPosition({0, 0, 0});
    hand->SetActive(false);
    handTransform = hand->transform();
  }
  if (highLightMaskPrefab && !highLightMaskTransform) {
    engine::SceneObject* mask = engine::Instantiate(*highLightMaskPrefab, parent);
    // Zero scale makes the mask cover nothing at first, as the zero alpha below does for the
    // dimming sprite.
    mask->transform()->SetLocalScale({0, 0, 0});
    highLightMaskTransform = mask->transform();
  }
  if (alphaSpritePrefab && !alphaSpriteRenderer) {
    engine::SceneObject* dim = engine::Instantiate(*alphaSpritePrefab, parent);
    alphaSpriteRenderer = dim->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (engine::SpriteRenderer* r = alphaSpriteRenderer.get()) r->SetColor({0, 0, 0, 0});
  }
}

void TutorialSystem::MakeSkipButton() {
  GameManager* gm = GameManager::Find();
  engine::Canvas* canvas = gm ? gm->gameObject()->GetComponentInChildren<engine::Canvas>(true) : nullptr;
  if (!skipButtonPrefab || !canvas) {
    engine::Log::Warning("Tutorial: no skip button (template or canvas missing)");
    return;
  }
  engine::SceneObject* o = engine::Instantiate(*skipButtonPrefab, canvas->transform());
  skipButton = o->GetComponent<engine::Button>();
  if (engine::Button* b = skipButton.get()) {
    // The click handler holds a Ref instead of `this`, so a tap that comes after the tutorial
    // object is gone finds null and does nothing.
    engine::Ref<TutorialSystem> self(this);
    b->onClick.AddListener([self] {
      if (TutorialSystem* s = self.get()) s->SkipTutorial();
    });
  }
  // The authored height is kept because MoveSkipButton measures from it.
  if (auto* rect = o->GetComponent<engine::RectTransform>()) skipButtonY_ = rect->anchoredPosition().y;
  // gm cannot be null here: without it canvas is null too, and the function has already returned.
  o->SetActive(gm->ShowTutorialSkipButton);
}

void TutorialSystem::MoveSkipButton(float drop) {
  engine::Button* b = skipButton.get();
  auto* rect = b ? b->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  // Two live tweens would both write the button's y, so the earlier one is stopped first.
  if (skipMove_ && skipMove_->IsActive()) skipMove_->Kill();
  engine::Ref<engine::RectTransform> target(rect);
  // Measured from the authored y, not the present one, so moves do not add up: with an authored y
  // of 300, a drop of 50 goes to 250 and a drop of 0 back to 300.
  const float y = skipButtonY_ - drop;
  skipMove_ = engine::Tweens::To(
      [target] { return target.get() ? target->anchoredPosition().y : 0.0f; },
      [target](float v) {
        if (engine::RectTransform* r = target.get()) r->SetAnchoredPosition({r->anchoredPosition().x, v});
      },
      y, kSkipMoveSeconds);
}

engine::WaitAwaiter TutorialSystem::UntilPerformed() {
  // Captures the step that is current at the call, so SetNextEvent has to come first. The wait
  // also ends when there is no step or another one has taken over. The pointer comparison stands
  // first in the test so that IsPerformed is read only while current_ still holds that step.
  TutorialAction* step = current_.get();
  // Only plain values in the wait: the routine's own frame keeps nothing
  // the step needs.
  return engine::Wait::Until([this, step] { return current_.get() != step || !step || step->IsPerformed; });
}

engine::Routine TutorialSystem::StartTutorialCoroutine(bool isNewLayout) {
  // The back button stays on: it leaves the tutorial, as skip does.
  ScreenshotButton(false, true);
  MakeSkipButton();
  if (isNewLayout) {
    SetNextEvent(std::make_shared<BuildingSlotTapAction>(emptySlotTapEvent));
    co_await UntilPerformed();
    SetNextEvent(std::make_shared<BuildingSelectorAction>(buildingSelectorEvent));
    co_await UntilPerformed();
    co_await engine::Wait::Seconds(0.2);
    SetNextEvent(std::make_shared<BuildingSlotTapAction>(sceneOpenEvent));
    co_await UntilPerformed();
    co_await engine::Wait::Seconds(0.2);
  } else {
    SetNextEvent(std::make_shared<SceneOpenAction>(sceneOpenEvent));
    co_await UntilPerformed();
    co_await engine::Wait::Seconds(0.2);
  }
  SetNextEvent(std::make_shared<CreatorPaletteTapAction>(creatorPaletteTapEvent, true));
  co_await UntilPerformed();
  SetNextEvent(std::make_shared<LivingRoomCategorTapAction>(livingRoomCategoryTapEvent));
  co_await UntilPerformed();
  SetNextEvent(std::make_shared<DragEntityTutorialAction>(tableEntityDragEvent, -5.0f, -2.0f, 10.0f));
  co_await UntilPerformed();
  SetNextEvent(std::make_shared<ChairCategoryTapAction>(chairCategoryOpenEvent));
  co_await UntilPerformed();
  SetNextEvent(std::make_shared<DragEntityTutorialAction>(chairEntityDragEvent, -3.0f, -3.0f, 10.0f));
  co_await UntilPerformed();
  SetNextEvent(std::make_shared<BackGroundCategoryTapAction>(bgPaperCategoryOpenEvent, true));
  co_await UntilPerformed();
  SetNextEvent(std::make_shared<FloorPaperTapAction>(floorPaperCategoryOpenEvent, true));
  co_await UntilPerformed();
  SetNextEvent(std::make_shared<DragEntityTutorialAction>(floorPaperDragEvent, -4.0f, -3.0f, 10.0f));
  co_await UntilPerformed();
  SetNextEvent(std::make_shared<BuildModeTapAction>(toggleBuildModeEvent, true));
  co_await UntilPerformed();
  // This step reuses the id of the earlier table drag, and both palettes' second steps repeat ids
  // as well. StepsRun therefore holds duplicates, and a step is told apart by its position, not by
  // its id.
  SetNextEvent(std::make_shared<TableEntityDraggedInBuildModeAction>(tableEntityDragEvent));
  co_await UntilPerformed();
  SetNextEvent(std::make_shared<ChairDragToTrashAction>(handleWithTrashEvent));
  co_await UntilPerformed();
  SetNextEvent(std::make_shared<CreatorPaletteTapAction>(creatorPaletteTapEvent, false));
  co_await UntilPerformed();
  SetNextEvent(std::make_shared<CharacterPaletteToggleAction>(characterPaletteOpenEvent, true));
  co_await UntilPerformed();
  MoveSkipButton(kSkipButtonDrop);
  // Half of the 0.5 s slide, so the drag step begins while the skip button is still moving.
  co_await engine::Wait::Seconds(0.25);
  SetNextEvent(std::make_shared<CharacterDragAction>(characterEntityDragEvent));
  co_await UntilPerformed();
  SetNextEvent(std::make_shared<CharacterPaletteToggleAction>(characterPaletteOpenEvent, false));
  co_await UntilPerformed();
  // The completion step does not wait for this slide back to the authored place.
  MoveSkipButton(0);
  SetNextEvent(std::make_shared<TutorialCompleteAction>(tutorialCompleteEvent, tutorialCompletePrefab, isNewLayout));
  co_await UntilPerformed();
  // Gives the last step its ExitEvent, which OnDestroy would leave out.
  SetNextEvent(nullptr);
  SetTutorialStateToCompleted();
  ScreenshotButton(true, false);
  // Comes last because it destroys the object this routine runs on.
  DeleteTutorialSystem();
}

void TutorialSystem::SkipTutorial() {
  // Without this, a second call after the end would send the analytics event and request the scene
  // load again.
  if (ended_) return;
  AnalyticsManager::Builder(EventName::TutorialSkipped).Add(ParameterName::Category_01, "Tutorial_Skipped").Send();
  isGameTutorialActive = false;
  nlohmann::json config = {{"nextSceneType", "SCENE_SELECTION"}, {"sceneId", "LevelSelectionScene"}};
  GameManager* gm = GameManager::Find();
  if (gm) gm->ChangeStack(std::vector<std::string>{"HomeScreen"});
  GameManager::LoadScene("LevelSelectionScene", config);
  ScreenshotButton(false, true);
  if (engine::Button* b = skipButton.get()) engine::DestroyImmediate(b->gameObject());
  skipButton = nullptr;
  SetNextEvent(nullptr);
  // SetNextEvent(nullptr) has just made the condition in UntilPerformed true. Unless the routine
  // is stopped before that condition is next checked, it would go on and start the following step.
  StopCoroutine(playingTutorialCoroutine);
  SetTutorialStateToCompleted();
  DeleteTutorialSystem();
  ScreenManager::SetScreen(nullptr);
  if (gm) gm->ToggleBackButtonVisibility(Core::Palette::State::Visible);
  ScreenshotButton(true, false);
}

bool TutorialSystem::OnBack() {
  // Leaving clears the flag, so a second press returns false instead of skipping again.
  if (!isGameTutorialActive) return false;
  engine::Log::Info("Tutorial left with the back key");
  SkipTutorial();
  return true;
}

// Skipping and finishing write the same value, so the preference cannot tell them apart.
void TutorialSystem::SetTutorialStateToCompleted() { engine::PlayerPrefs::SetString(TutorialStateKey, "Completed"); }

void TutorialSystem::DeleteTutorialSystem() {
  // Marked as ended and unsubscribed before Destroy, so a scene load that arrives while the object
  // still exists cannot restart the steps.
  ended_ = true;
  isGameTutorialActive = false;
  Unsubscribe();
  engine::Destroy(gameObject());
  // The button sits under the game manager's canvas, not under this object, so destroying the
  // tutorial would leave it on screen. After a skip it is already gone and the reference is null.
  if (engine::Button* b = skipButton.get()) engine::DestroyImmediate(b->gameObject());
  skipButton = nullptr;
}

void TutorialSystem::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.asset("handPrefab", handPrefab);
  f.asset("tutorialCompletePrefab", tutorialCompletePrefab);
  f.asset("highLightMaskPrefab", highLightMaskPrefab);
  f.asset("alphaSpritePrefab", alphaSpritePrefab);
  // The data key "skipButton" fills the template; the member skipButton is the copy made at run
  // time.
  f.asset("skipButton", skipButtonPrefab);
  f("alphaColor", alphaColor);
  f("isGameTutorialActive", isGameTutorialActive);
}

}  // namespace Game::Tutorial
