#pragma once
// The last step: the completion panel grows in front of the room; a tap on
// it, once it is fully shown, ends the tutorial and goes back to the town
// map with the home screen below.
#include <memory>

#include "tutorial/TutorialAction.h"

namespace engine {
class Prefab;
}

namespace Game::inline Tutorial {

class TutorialCompletePanel;

class TutorialCompleteAction : public TutorialAction {
 public:
  static constexpr float kPause = 0.25f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kGrowSeconds = 0.5f;
  TutorialCompleteAction(std::string eventName, std::shared_ptr<engine::Prefab> tutorialCompleteTemplate,
                         bool isNewLayout)
      : TutorialAction(std::move(eventName)), tutorialCompleteTemplate(std::move(tutorialCompleteTemplate)),
        isNewLayoutPresent(isNewLayout) {}
  std::shared_ptr<engine::Prefab> tutorialCompleteTemplate;
  engine::Ref<engine::Transform> tutorialCompleteTransform;
  bool isNewLayoutPresent;
  // True once the panel takes taps.
  bool AcceptsTap() const { return accepting_; }

  void InitEvent() override;
  void UpdateEvent() override {}
  void ExitEvent() override {}
  void PointerClickDelegate();

 private:
  bool accepting_ = false;
};

}  // namespace Game::Tutorial