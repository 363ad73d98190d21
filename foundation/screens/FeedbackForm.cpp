/*
 * Passes the typed message to FeedbackSender when the send button is clicked, then closes the form
 * without looking at any result.
 */
#include "foundation/screens/FeedbackForm.h"

#include "foundation/GameManager.h"
#include "foundation/screens/ScreenManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "services/feedback/FeedbackSender.h"

namespace Game::inline Foundation {

void FeedbackForm::Init() {
  SimpleScreen::Init();
  OnClick(send.get(), [this] { Send(); });
}

void FeedbackForm::Send() {
  engine::InputField* field = feedback.get();
  // The text is copied out before the form closes. Without a field the message is empty, and empty
  // text is still sent.
  const std::string text = field ? field->text() : "";
  // The upload belongs to the game manager, so it survives the form.
  FeedbackSender::Send(text, GameManager::Find());
  Close();
}

void FeedbackForm::SerializeFields(engine::Fields& f) {
  SimpleScreen::SerializeFields(f);
  f.ref("feedback", feedback);
  f.ref("send", send);
}

}  // namespace Game::Foundation
