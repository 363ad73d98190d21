/*
 * Runs the closing step: it shows the completion panel, waits for a tap and then leaves for the
 * town map. InitEvent builds the panel and a timed sequence, whose last callback subscribes
 * PointerClickDelegate to the panel's tap. ExitEvent does nothing, so the subscription and the
 * sequence are released by the base destructor.
 */
#include "tutorial/TutorialCompleteAction.h"

#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/screenshot/ScreenShotCamera.h"
#include "tutorial/TutorialCompletePanel.h"
#include "tutorial/TutorialSystem.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline Tutorial {

void TutorialCompleteAction::InitEvent() {
  engine::Camera* cam = SceneCamera();
  // With no panel to tap the step completes itself, so the child is not left stuck in the room.
  if (!tutorialCompleteTemplate || !cam) {
    engine::Log::Warning("Tutorial: no completion panel; the tutorial ends here");
    PointerClickDelegate();
    return;
  }
  engine::SceneObject* panel = engine::Instantiate(*tutorialCompleteTemplate, cam->transform());
  panel->SetActive(true);
  tutorialCompleteTransform = panel->transform();
  panel->transform()->SetLocalPosition({0, 0, 5});
  panel->transform()->SetLocalScale({0, 0, 0});
  TutorialCompletePanel* trigger = panel->GetComponentInChildren<TutorialCompletePanel>(true);
  if (trigger) trigger->SetISystem(Room());
  // The waits and tweens add up to 0.25 + 0.5 + 0.25 + 0.5 = 1.5 seconds, or 1 second without a
  // dimming sprite.
  engine::SequencePtr seq = engine::Tweens::Sequence();
  seq->AppendInterval(kPause);
  if (engine::SpriteRenderer* dim = alphaRenderer.get())
    seq->Append(engine::DOColor(dim, engine::Color{0, 0, 0, 0}, kFadeSeconds)->SetEase(engine::Ease::InOutSine));
  seq->AppendInterval(kPause);
  seq->Append(engine::DOScale(panel->transform(), 1.0f, kGrowSeconds)->SetEase(engine::Ease::OutBack));
  engine::Ref<TutorialCompletePanel> target(trigger);
  // Subscribing only here makes taps on the growing panel count for nothing. The panel is held by
  // a Ref because it may be destroyed before the callback runs.
  seq->AppendCallback(Guard([this, target] {
    accepting_ = true;
    if (TutorialCompletePanel* t = target.get()) Listen(t->onPointerClick, t, [this] { PointerClickDelegate(); });
  }));
  Keep(seq);
}

void TutorialCompleteAction::PointerClickDelegate() {
  // A second tap must not send the analytics event or load the scene again.
  if (IsPerformed) return;
  AnalyticsManager::Builder(EventName::TutorialCompleted).Add(ParameterName::Category_01, "Tutorial_Completed").Send();
  IsPerformed = true;
  if (TutorialSystem* s = System()) s->ToggleTutorialState(false);
  nlohmann::json config = {{"nextSceneType", "SCENE_SELECTION"}};
  GameManager* gm = GameManager::Find();
  if (gm) gm->ChangeStack(std::vector<std::string>{"HomeScreen"});
  std::string scene = "LevelSelectionScene";
  // Only the old town is loaded without a sceneId; both other cases load LevelSelectionScene and
  // name it in the config too.
  if (isNewLayoutPresent) {
    config["sceneId"] = "LevelSelectionScene";
  } else if (engine::SceneManager::IsSceneInBuild(TutorialSystem::kOldLayoutTown)) {
    scene = TutorialSystem::kOldLayoutTown;
  } else {
    // The old town map is not part of this game: the town map stands in.
    config["sceneId"] = "LevelSelectionScene";
  }
  GameManager::LoadScene(scene, config);
  if (gm)
    if (ScreenShotCamera* cam = gm->GetScreenShotCamera()) cam->ToggleButtonVisibility(Core::Palette::State::Hidden);
}

}  // namespace Game::Tutorial
