/*
 * Drives a confirmation screen: Init wires the two buttons, SetData fills in the picture, text and
 * action for one question, and either answer clears the current screen.
 */
#include "app/navigation/BuildingEditScreen.h"

#include "foundation/screens/ScreenManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::inline App {

void BuildingEditScreen::Init() {
  if (engine::Button* b = yesButton.get()) b->onClick.AddListener([this] { OnYes(); });
  if (engine::Button* b = noButton.get()) b->onClick.AddListener([this] { OnNo(); });
}

void BuildingEditScreen::SetData(std::shared_ptr<engine::Sprite> sprite, const std::string& description,
                                 std::function<void()> callback) {
  if (engine::Image* image = buildingImage.get()) {
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
    // The native size set just above is the base, so repeated calls do not keep enlarging the
    // picture: a 200 by 100 sprite shows at 260 by 130 each time.
    if (engine::RectTransform* rt = image->rectTransform()) rt->SetSizeDelta(rt->sizeDelta() * 1.3f);
  }
  if (engine::Text* text = descriptionText.get()) text->SetText(description);
  yesCallback = std::move(callback);
}

void BuildingEditScreen::OnYes() {
  // An empty callback is allowed, and yes then only closes. The callback runs before the screen is
  // cleared, the reverse of ClearBuildingSlot.
  if (yesCallback) yesCallback();
  ScreenManager::SetScreen(nullptr);
}

void BuildingEditScreen::OnNo() { ScreenManager::SetScreen(nullptr); }

void BuildingEditScreen::SerializeFields(engine::Fields& f) {
  UIScreen::SerializeFields(f);
  f.ref("descriptionText", descriptionText);
  f.ref("yesButton", yesButton);
  f.ref("noButton", noButton);
  f.ref("buildingImage", buildingImage);
}

}  // namespace Game::App
