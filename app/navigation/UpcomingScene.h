#pragma once
// The badge of a building that is not open yet. Its text comes from the
// remote under-construction list: entries separated by ",", each the
// building's two-letter abbreviation, a status letter (C coming soon, U needs
// an update, or a month letter D F J M N O) and, for a month, a day.
#include <ctime>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace Game::inline App {

class UpcomingScene : public engine::Component {
  ENGINE_COMPONENT(UpcomingScene)
 public:
  static constexpr const char* kComingSoon = "Coming soon";
  static constexpr const char* kUpdateTheApp = "Update The App";

  std::string sceneAbbreviation;
  engine::Ref<engine::Text> remainingDaysText;
  engine::Ref<engine::SceneObject> updateNowBtn;

  // Against the local clock now.
  void ApplySceneRemainingDays(const std::string& data);
  // Against `now` (local time).
  void ApplySceneRemainingDays(const std::string& data, std::time_t now);
  void OnUpdateNowBtnClicked();
  // "D" 12, "F" 2, "J" 1, "M" 3, "N" 11, "O" 10; 0 for anything else.
  static int GetMonthFromChar(char letter);

  // What the label reads now (also when there is no label).
  const std::string& label() const { return label_; }

  void Start() override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void SetText(const std::string& text);
  std::string label_;
};

}  // namespace Game::App