#pragma once
// The first-play choice: pick one of the option buttons, then OK drops a gift
// into the open scene's interactive system with a poof.
#include <string>
#include <vector>

#include "foundation/screens/SimpleScreen.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Game::inline App {

class ChooseCharacterScreen : public SimpleScreen {
  ENGINE_COMPONENT(ChooseCharacterScreen)
 public:
  static constexpr const char* kNewGamePlay = "NewGamePlay";

  // The selection marker, moved onto the chosen option.
  engine::Ref<engine::Transform> selectedImage;
  engine::Ref<engine::Button> okButton;
  std::vector<engine::Ref<engine::Button>> options;
  // The chosen option's object name; empty until one is chosen.
  std::string gameName;
  // Asset GUID of the gift's movable object.
  std::string giftGuid;

  void Init() override;
  void SerializeFields(engine::Fields& f) override;

  void OnOptionSelect(engine::Button* button);
  void OkButtonClicked();
  void SpawnGift();
};

}  // namespace Game::App