#pragma once
// The "Feedback" popup: a parent types a message and sends it with a short
// report of the app and the device; the form closes at once and the upload
// finishes on the game manager. The back key and the close button close it
// without sending.
#include "foundation/screens/SimpleScreen.h"

namespace engine {
class InputField;
}

namespace Game::inline Foundation {

class FeedbackForm : public SimpleScreen {
  ENGINE_COMPONENT(FeedbackForm)
 public:
  engine::Ref<engine::InputField> feedback;
  engine::Ref<engine::Button> send;

  void Init() override;
  void Send();
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Foundation