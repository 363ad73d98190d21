/*
 * Collects a star rating, reports yes or no to the registered handlers and chooses the next step
 * from the number given. Init connects the stars and locks submit, Star records the rating and
 * unlocks it, and Submit acts on it. Handlers are used up by the first Answer, while NotNow and
 * Background close without calling it.
 */
#include "foundation/screens/RateUs.h"

#include "foundation/screens/ScreenManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/rateus/InAppRateUs.h"

namespace Game::inline Foundation {

void RateUs::Init() {
  SimpleScreen::Init();
  for (size_t i = 0; i < stars.size(); ++i)
    if (engine::Image* star = stars[i].get()) {
      if (hollowStar) star->SetSprite(hollowStar);
      auto* b = star->GetComponent<engine::Button>();
      // The index is captured by value, so each star's listener keeps its own zero-based position.
      if (b) b->onClick.AddListener([this, i] { Star(static_cast<int>(i)); });
    }
  if (engine::Button* b = submit.get()) {
    b->SetInteractable(false);
    b->onClick.AddListener([this] { Submit(); });
  }
  OnClick(later.get(), [this] { NotNow(); });
}

void RateUs::OnEnter(UIScreen* /*previous*/) { gameObject()->SetActive(true); }

void RateUs::Star(int index) {
  if (stars.empty() || index < 0 || index >= static_cast<int>(stars.size())) return;
  if (!alreadyEnabled) {
    alreadyEnabled = true;
    if (engine::Button* b = submit.get()) b->SetInteractable(true);
  }
  // A click on index 2 gives 3 stars: positions 0 to 2 show ratedStar and the rest hollowStar. A
  // later click on index 0 lowers the rating to 1.
  starsGiven = index + 1;
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    if (engine::Image* star = stars[i].get()) star->SetSprite(i <= index ? ratedStar : hollowStar);
}

void RateUs::Answer(bool value) {
  // The list is emptied before the calls, so a handler is not run again by a later Answer, and one
  // that calls AddHandler does not disturb this loop.
  auto handlers = std::move(handlers_);
  handlers_.clear();
  for (auto& h : handlers)
    if (h) h(value);
}

void RateUs::Submit() {
  engine::Log::Info("submit called starsGiven = " + std::to_string(starsGiven));
  // Handlers hear the answer before the store request or the next screen starts.
  if (starsGiven >= 4) {
    Answer(true);
    InAppRateUs::Rate();
    ScreenManager::SetScreen(nullptr);
  } else if (starsGiven >= 1 && starsGiven <= 2) {
    engine::Log::Info("feedback called");
    Answer(false);
    // If the feedback screen cannot be loaded, setting null still takes this popup off as the
    // current screen.
    if (UIScreen* s = ScreenManager::LoadScreen("Feedback")) ScreenManager::SetScreen(s);
    else ScreenManager::SetScreen(nullptr);
  } else {
    // Three stars count as a no. A rating of 0, possible when Submit is called without a star
    // chosen, closes without telling the handlers.
    if (starsGiven == 3) Answer(false);
    Close();
  }
}

engine::Routine RateUs::SubmitWithDelay() {
  co_await engine::Wait::Seconds(1);
  Submit();
}

void RateUs::NotNow() { Close(); }

void RateUs::Background() {
  engine::Log::Info("background called");
  Close();
}

void RateUs::SetButtonText(const std::string& titleText, const std::string& submitText,
                           const std::string& notNowText, std::function<void(bool)> handler) {
  // Replaces the handlers registered so far, whereas AddHandler adds to them.
  handlers_.clear();
  AddHandler(std::move(handler));
  auto label = [](engine::Button* b, const std::string& t) {
    if (!b) return;
    if (auto* text = b->GetComponentInChildren<engine::Text>()) text->SetText(t);
  };
  label(submit.get(), submitText);
  label(later.get(), notNowText);
  if (engine::Text* t = title.get()) t->SetText(titleText);
}

void RateUs::AddHandler(std::function<void(bool)> h) {
  // Empty functions are dropped, so passing none to SetButtonText leaves the list empty.
  if (h) handlers_.push_back(std::move(h));
}

void RateUs::SerializeFields(engine::Fields& f) {
  SimpleScreen::SerializeFields(f);
  f.refs("stars", stars);
  f.asset("hollowStar", hollowStar);
  f.asset("ratedStar", ratedStar);
  f.ref("submit", submit);
  f.ref("later", later);
  f.ref("title", title);
}

}  // namespace Game::Foundation
