/*
 * Lets the player pick an option and confirm it, then places a gift in the open room and reports
 * the choice. Init wires the buttons and keeps OK locked; OnOptionSelect stores the choice and
 * unlocks it; OkButtonClicked gives the gift, sends the event and closes. In this code the choice
 * goes to the log and analytics and does not affect which gift is given.
 */
#include "app/ui/ChooseCharacterScreen.h"

#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/assets/AssetLoader.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "core/MergerSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventName.h"
#include "services/analytics/ParameterName.h"

namespace Game::inline App {

void ChooseCharacterScreen::Init() {
  SimpleScreen::Init();
  // Written as soon as the screen is set up, so the value is stored even if no option is ever
  // confirmed.
  engine::PlayerPrefs::SetInt(kNewGamePlay, 1);
  if (engine::Transform* marker = selectedImage.get()) marker->gameObject()->SetActive(false);
  if (engine::Button* ok = okButton.get()) {
    // OK stays locked until an option is chosen, so a click on it finds gameName filled in.
    ok->SetInteractable(false);
    ok->onClick.AddListener([this] { OkButtonClicked(); });
  }
  for (auto& option : options) {
    engine::Button* b = option.get();
    OnClick(b, [this, b] { OnOptionSelect(b); });
  }
}

void ChooseCharacterScreen::OnOptionSelect(engine::Button* button) {
  if (!button) return;
  if (engine::Button* ok = okButton.get()) ok->SetInteractable(true);
  if (engine::Transform* marker = selectedImage.get()) {
    marker->SetParent(button->transform(), false);
    // Zeroing the offset after the new parent is set puts the marker at its anchor on the chosen
    // button, whichever option it came from.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(marker)) rt->SetAnchoredPosition({0, 0});
    marker->gameObject()->SetActive(true);
  }
  gameName = button->gameObject()->GetName();
  engine::Log::Info("game type selected: " + gameName);
}

void ChooseCharacterScreen::OkButtonClicked() {
  // SpawnGift gives up with a warning when it cannot deliver, and the event and the closing still
  // follow.
  SpawnGift();
  AnalyticsManager::Builder(EventName::Corvel).Add(ParameterName::Category_02, gameName).Send();
  Close();
}

void ChooseCharacterScreen::SpawnGift() {
  SceneBuilder* builder = SceneBuilder::Instance();
  Core::InteractiveSystem* room = builder ? builder->sceneDelegate.InteractiveSystem() : nullptr;
  if (!room) {
    engine::Log::Warning("ChooseCharacterScreen: no room is open; the gift is not given");
    return;
  }
  Core::IObject* tpl = giftGuid.empty() ? nullptr : AssetLoader::LoadAssetByGUID<Core::IObject>(giftGuid);
  if (!tpl) {
    engine::Log::Warning("ChooseCharacterScreen: gift " + giftGuid + " not found; the gift is not given");
    return;
  }
  engine::Camera* cam = engine::Camera::main();
  // The gift appears at the camera's horizontal position, or at x 0 without a main camera, with
  // fixed height and depth.
  const engine::Vector3 at{cam ? cam->transform()->position().x : 0.0f, -10.0f, -40.0f};
  Core::IObject* gift = engine::Instantiate(tpl, room->transform());
  if (!gift) return;
  // The copy takes the template's name, so lookups by object name see the same name on both.
  gift->SetName(tpl->GetName());
  gift->transform()->SetPositionAndRotation(at, engine::Quaternion::identity());
  // The gift gets its interactive system and is registered with the room before OnReleased, so
  // that its release runs as a member of the room.
  gift->SetISystem(room);
  room->RegisterIObject(gift);
  // Falls and settles as if the child had just let go of it.
  gift->OnReleased();
  Core::MergerSystem::PlayPoof(room, room->transform(), at);
}

void ChooseCharacterScreen::SerializeFields(engine::Fields& f) {
  SimpleScreen::SerializeFields(f);
  f.ref("selectedImage", selectedImage);
  f.ref("okButton", okButton);
  f.refs("options", options);
  f("giftGuid", giftGuid);
}

}  // namespace Game::App
