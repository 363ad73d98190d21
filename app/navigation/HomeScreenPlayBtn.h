#pragma once
// The controller of the home scene: music fading in, the first-run consent,
// the buttons' attention loops, the settings panel's commands, the sound
// toggle, the tutorial replay, and play, which opens the town map.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Animator;
class AudioSource;
class Sprite;
class Transform;
}  // namespace engine

namespace Game::inline App {

class HomeScreenPlayBtn : public engine::Component, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(HomeScreenPlayBtn)
 public:
  static constexpr const char* kTutorialSave = "Apartment_Tutorial.json";
  // Volume the music starts from when it fades in.
  static constexpr float kFadeStartVolume = 0.2f;
  // Pause between play and the town map's load, seconds.
  static constexpr float kPlayDelay = 0.2f;

  std::string sceneName = "LevelSelectionScene";
  engine::Ref<engine::Transform> playButton, ccButton;
  engine::Ref<engine::SceneObject> settingsButtons;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::SceneObject> musicButton;
  std::shared_ptr<engine::Sprite> musicOnSprite, musicOffSprite;
  engine::Ref<engine::SceneObject> content_scroll, contentCanvas;
  engine::Ref<engine::Animator> settingAnim;
  engine::SequencePtr playSequence, ccSequence;

  // Play: hides the settings panel and opens the town map a moment later.
  void StartGame();
  void OpenCharacterCreator();
  // A command of the settings panel ("open settings", "close settings",
  // "update consent", "reset pelk", or a web link behind the parental gate).
  void OnButtonClick(const std::string& command);
  void OpenSettings();
  void CloseSettings();
  void ResetPelkWorld();
  void LoadFeedBackPanel();
  // Forgets the tutorial's progress and room and starts it again from the town map.
  void LoadTutorial();
  void InitMoreApps();
  void ToggleSound();
  void UpdateSoundButtons();
  engine::Routine StartFade(engine::Ref<engine::AudioSource> source, float duration, float targetVolume);
  void AnimatePlayAndShopButton();

  void Start() override;
  void OnDestroy() override;
  void OnPointerClick(engine::PointerEventData& e) override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine StartRoutine();
  engine::Routine OutTransition();
};

}  // namespace Game::App