#pragma once
// The offer to clear the saved game after an app update: a question, and on
// yes an erase of every saved file while an animation plays; the screen
// closes when the animation reports its end. It is offered again only after
// the next update and at least 60 days after the last reset.
#include <cstdint>
#include <string>

#include "foundation/screens/SimpleScreen.h"
#include "engine/routine/Routine.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Game::inline Foundation {

class GameUpdateScreen : public SimpleScreen {
  ENGINE_COMPONENT(GameUpdateScreen)
 public:
  static constexpr int daysToResetGame = 60;
  static constexpr const char* LAST_ERASED_TIME = "LAST_ERASED_TIME";
  // How long an erase without an animation shows its object.
  static constexpr double kPlainEraseSeconds = 1.0;

  engine::Ref<engine::SceneObject> popup;
  engine::Ref<engine::SceneObject> resetAnim;
  engine::Ref<engine::Text> resetTitleText;
  engine::Ref<engine::Text> resetDescText;
  engine::Ref<engine::Button> resetButton;
  bool animationFinished = false;

  // The app was updated since its last launch and no reset happened in the
  // last 60 days (whole local seconds since 1970 for `now`).
  static bool IsReadyToReset();
  static bool IsReadyToReset(int64_t now);

  void Init() override;
  void OnEnter(UIScreen* previous) override;
  // The confirm control: erases every saved file and remembers when.
  void ResetGame();
  // The cancel control: closes without erasing.
  void Dismiss();
  // The erase animation's last event.
  void AE_AnimationEnd();
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine ResetRoutine();
};

}  // namespace Game::Foundation