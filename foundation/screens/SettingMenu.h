#pragma once
// The settings menu of the home screen and the town map: the sound toggle
// (kept in "Global_volume"), the game reset, feedback, rating, the consent
// form and the tutorial replay.
#include <memory>

#include "foundation/screens/SimpleScreen.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace Game::inline Foundation {

class SettingMenu : public SimpleScreen {
  ENGINE_COMPONENT(SettingMenu)
 public:
  engine::Ref<engine::Text> appVersionText;
  // The sound toggle; its image shows the state.
  engine::Ref<engine::Button> musicButton;
  std::shared_ptr<engine::Sprite> musicOnSprite;
  std::shared_ptr<engine::Sprite> musicOffSprite;
  engine::Ref<engine::Button> resetButton;
  engine::Ref<engine::Button> feedbackButton;
  engine::Ref<engine::Button> rateButton;
  engine::Ref<engine::Button> consentButton;
  engine::Ref<engine::Button> tutorialButton;

  void Init() override;
  void UIUpdate() override;
  // Sound on when it was off and off otherwise, stored and applied at once.
  void ToggleSound();
  void ResetGame();
  void OpenFeedBackPanel();
  void LoadTutorial();
  void RateUs();
  void UpdateConsent();
  void CloseSettings();
  void SerializeFields(engine::Fields& f) override;

 private:
  void ShowSoundState();
};

}  // namespace Game::Foundation