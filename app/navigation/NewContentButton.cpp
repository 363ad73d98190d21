/*
 * Rotates through a list of buildings and opens the one on display. The shared `index` links the
 * two: ChangePictures draws it and shows that entry's sprite, and OnTap opens the same entry.
 * OnTap therefore stops the rotation before reading it, then builds the configuration, sets the
 * history and loads. Pressing and releasing only animate the size, apart from this flow.
 */
#include "app/navigation/NewContentButton.h"

#include "foundation/GameManager.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/config/TownType.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/plugin/PluginManager.h"

namespace Game::inline App {

void NewContentButton::Start() {
  // Falls back to the object's own transform, which stays null here if it is not a RectTransform;
  // ResizeTo then does nothing.
  if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  rotation_ = StartCoroutine(ChangePictures());
}

engine::Routine NewContentButton::ChangePictures() {
  while (true) {
    co_await engine::Wait::Seconds(kChangeInterval);
    // Tested after the wait, so an empty list costs one check per interval instead of looping
    // without yielding.
    if (sceneList.empty()) continue;
    // The draw can repeat the current entry. Before the first draw, 3 s after start, index keeps
    // its initial 0 and the image its initial sprite.
    index = engine::Random::Range(0, static_cast<int>(sceneList.size()));
    if (engine::Image* image = buildingImage.get()) {
      image->SetSprite(sceneList[static_cast<size_t>(index)].buildingSprite);
      image->SetNativeSize();
    }
  }
}

nlohmann::json NewContentButton::GetRandomSceneConfigData() const {
  // Nothing is drawn at random here: index selects the entry and must be in range, which OnTap
  // checks before calling.
  const SceneData& entry = sceneList[static_cast<size_t>(index)];
  nlohmann::json config = nlohmann::json::object();
  config["playMode"] = true;
  // The id is the slot followed directly by the island name, the same prefix LoadSceneOnTap strips
  // to find a room's suffix.
  PP_JSONHelper::SetSceneIDName(config, std::string(TownType::PremadeTown) + ToString(entry.islandName));
  PP_JSONHelper::SetWorldName(config, entry.islandName);
  PP_JSONHelper::SetTownName(config, entry.townName);
  PP_JSONHelper::SetSlotID(config, TownType::PremadeTown);
  PP_JSONHelper::SetNextSceneType(config, SceneType::GAME_SCENE);
  return config;
}

void NewContentButton::OnTap() {
  StopCoroutine(rotation_);
  MoreAppsThumb& thumbs = *PluginManager::Instance()->MoreAppsThumb;
  if (thumbs.moreAppsCoroutine) thumbs.moreAppsCoroutine.Stop();
  // This also catches an empty list, where index 0 is not below size 0.
  if (index < 0 || index >= static_cast<int>(sceneList.size())) {
    engine::Log::Warning(GetName() + ": no building to open");
    return;
  }
  const nlohmann::json config = GetRandomSceneConfigData();
  const SceneData& entry = sceneList[static_cast<size_t>(index)];
  levelSelectionName = entry.levelSelectionName;
  sceneName = entry.sceneName;
  nlohmann::json town = nlohmann::json::object();
  PP_JSONHelper::SetNextSceneType(town, SceneType::SCENE_SELECTION);
  if (GameManager* gm = GameManager::Find()) gm->ChangeStack(levelSelectionName, town);
  AnalyticsManager::Builder(EventName::RandomSceneOpenedFromHomeScene)
      .Add(ParameterName::CategoryName, "RandomSceneOpenedFromHomeScene")
      .Send();
  GameManager::LoadScene(sceneName, config);
}

void NewContentButton::ResizeTo(float w, float h) {
  // A release within 0.4 s of the press would otherwise leave two tweens setting the size at once.
  if (sizeTween_) sizeTween_->Kill();
  // The lambdas capture this copy and not the component, so the tween can outlive the button
  // without touching it.
  engine::Ref<engine::RectTransform> rect = rectTransform;
  if (!rect) return;
  sizeTween_ = engine::Tweens::To(std::function<engine::Vector2()>([rect] { return rect ? rect->sizeDelta() : engine::Vector2{}; }),
                                  std::function<void(engine::Vector2)>([rect](engine::Vector2 v) { if (engine::RectTransform* r = rect.get()) r->SetSizeDelta(v); }),
                                  engine::Vector2{w, h}, 0.4f);
  sizeTween_->SetEase(engine::Ease::InOutSine);
}

// 500 by 425 is 1.25 times the 400 by 340 set on release, so the proportions hold.
void NewContentButton::OnPointerDown(engine::PointerEventData& /*e*/) { ResizeTo(500, 425); }
void NewContentButton::OnPointerUp(engine::PointerEventData& /*e*/) { ResizeTo(400, 340); }

void NewContentButton::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("rectTransform", rectTransform);
  f.ref("buildingImage", buildingImage);
  // The list is read but not written back. A missing key keeps the current list, while a key that
  // is not an array leaves it empty.
  if (!f.reading() || !f.has("sceneList")) return;
  sceneList.clear();
  const nlohmann::json& list = f.node()["sceneList"];
  if (!list.is_array()) return;
  for (const auto& e : list) {
    if (!e.is_object()) continue;
    SceneData d;
    if (auto s = e.find("buildingSprite"); s != e.end() && s->is_string()) d.buildingSprite = engine::Assets::Load<engine::Sprite>(*s);
    d.sceneName = e.value("sceneName", std::string());
    if (auto s = e.find("islandName"); s != e.end() && s->is_string()) TryParse(s->get<std::string>(), d.islandName);
    if (auto s = e.find("townName"); s != e.end() && s->is_string()) TryParse(s->get<std::string>(), d.townName);
    d.levelSelectionName = e.value("levelSelectionName", d.levelSelectionName);
    if (d.sceneName.empty()) engine::Log::Warning(GetName() + ": a shortcut without \"sceneName\" was skipped");
    else sceneList.push_back(std::move(d));
  }
}

}  // namespace Game::App
