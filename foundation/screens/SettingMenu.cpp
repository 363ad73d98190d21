/*
 * Connects each settings button to a member function in Init and keeps the sound button's picture
 * in step with the stored volume. A tap either loads another popup by name through Open or acts on
 * GameManager and closes this menu. The volume is read back from GameManager on every refresh and
 * not held here, so the picture follows changes made elsewhere too.
 */
#include "foundation/screens/SettingMenu.h"

#include <functional>

#include "foundation/GameManager.h"
#include "foundation/screens/ScreenManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventName.h"
#include "services/analytics/ParameterName.h"

namespace Game::inline Foundation {

namespace {

void Open(const char* name) {
  // A null from LoadScreen leaves the current screen as it is, so a popup that cannot be made
  // turns the tap into a no-op.
  if (UIScreen* s = ScreenManager::LoadScreen(name)) ScreenManager::SetScreen(s);
}

}  // namespace

void SettingMenu::Init() {
  // The base call is what hooks up the close button.
  SimpleScreen::Init();
  if (engine::Text* t = appVersionText.get()) t->SetText("v " + engine::Application::version());
  OnClick(musicButton.get(), [this] { ToggleSound(); });
  OnClick(resetButton.get(), [this] { ResetGame(); });
  OnClick(feedbackButton.get(), [this] { OpenFeedBackPanel(); });
  OnClick(rateButton.get(), [this] { RateUs(); });
  OnClick(consentButton.get(), [this] { UpdateConsent(); });
  OnClick(tutorialButton.get(), [this] { LoadTutorial(); });
  ShowSoundState();
}

void SettingMenu::UIUpdate() { ShowSoundState(); }

void SettingMenu::ShowSoundState() {
  engine::Button* b = musicButton.get();
  auto* image = b ? b->GetComponent<engine::Image>() : nullptr;
  // Any volume other than 0 counts as on.
  if (image) image->SetSprite(GameManager::GlobalVolume() != 0 ? musicOnSprite : musicOffSprite);
}

void SettingMenu::ToggleSound() {
  // The result is only ever 0 or 1: a stored 0 becomes 1, and any other value becomes 0.
  const int volume = GameManager::GlobalVolume() == 0 ? 1 : 0;
  GameManager::SetGlobalVolume(volume);
  engine::AudioListener::SetVolume(static_cast<float>(volume));
  ShowSoundState();
}

void SettingMenu::ResetGame() { Open("GameUpdate"); }

void SettingMenu::OpenFeedBackPanel() { Open("Feedback"); }

void SettingMenu::LoadTutorial() {
  // Closing ends this screen, so the lines after it use only the game manager and no member of the
  // menu.
  CloseSettings();
  if (GameManager* gm = GameManager::GetOrCreate()) gm->ReplayTutorial(true);
}

void SettingMenu::RateUs() {
  Open("RateUS");
  if (GameManager* gm = GameManager::GetOrCreate()) gm->isRateUsDialogPopped = true;
  AnalyticsManager::Builder(EventName::RateUs).Add(ParameterName::Category_01, "Called from Setting Menu").Send();
}

void SettingMenu::UpdateConsent() {
  if (GameManager* gm = GameManager::GetOrCreate()) gm->UpdateConsent();
  CloseSettings();
}

void SettingMenu::CloseSettings() { Close(); }

void SettingMenu::SerializeFields(engine::Fields& f) {
  SimpleScreen::SerializeFields(f);
  f.ref("appVersionText", appVersionText);
  f.ref("musicButton", musicButton);
  f.asset("musicOnSprite", musicOnSprite);
  f.asset("musicOffSprite", musicOffSprite);
  f.ref("resetButton", resetButton);
  f.ref("feedbackButton", feedbackButton);
  f.ref("rateButton", rateButton);
  f.ref("consentButton", consentButton);
  f.ref("tutorialButton", tutorialButton);
}

}  // namespace Game::Foundation
