#pragma once
// The "RateUS" popup: five stars and a submit button. Four or five stars ask
// the store for a review, one or two open the feedback form, three just
// close. Submit stays off until a star is chosen.
#include <functional>
#include <memory>
#include <vector>

#include "foundation/screens/SimpleScreen.h"
#include "services/plugin/PluginHost.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Game::inline Foundation {

class RateUs : public SimpleScreen, public RateUsAnswer {
  ENGINE_COMPONENT(RateUs)
 public:
  std::vector<engine::Ref<engine::Image>> stars;
  std::shared_ptr<engine::Sprite> hollowStar;
  std::shared_ptr<engine::Sprite> ratedStar;
  engine::Ref<engine::Button> submit;
  engine::Ref<engine::Button> later;
  engine::Ref<engine::Text> title;
  bool alreadyEnabled = false;
  int starsGiven = 0;

  void Init() override;
  void OnEnter(UIScreen* previous) override;
  void Star(int index);
  void Submit();
  engine::Routine SubmitWithDelay();
  void NotNow();
  void Background();
  void SetButtonText(const std::string& titleText, const std::string& submitText, const std::string& notNowText,
                     std::function<void(bool)> handler);
  void AddHandler(std::function<void(bool)> h) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void Answer(bool value);
  std::vector<std::function<void(bool)>> handlers_;
};

}  // namespace Game::Foundation