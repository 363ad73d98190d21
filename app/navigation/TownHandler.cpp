/*
 * Lays out the town hub and opens the scene behind each of its buttons. Init prepares the scene
 * name, storage slots, captions and layout. LoadTown and LoadSceneSelection then send an analytics
 * event, build a configuration with scene type and slot, and pass it to GameManager. LoadCc does
 * the same with the configuration the character creator supplies.
 */
#include "app/navigation/TownHandler.h"

#include <algorithm>

#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/config/TownType.h"
#include "core/IOScrollingObject.h"
#include "creators/character/CharacterCreatorInteractiveSystem.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/plugin/PluginManager.h"

namespace Game::inline App {

namespace {
// The fallback text is used while the plugin manager or its localization is absent, so a label is
// never left without a caption.
void Caption(engine::Ref<engine::Text>& label, const char* id, const char* fallback) {
  engine::Text* t = label.get();
  if (!t) return;
  PluginManager* plugin = PluginManager::Instance();
  t->SetText(plugin && plugin->Localization ? plugin->Localization->GetText(id, fallback) : fallback);
}
}  // namespace

void TownHandler::Init() {
  sceneName = kTownSelectionScene;
  Core::InteractiveSystem* room = ISystem();
  if (room)
    if (Core::IOScrollingObject* layer = room->scrollingListner.get()) layer->lockX = true;
  if (setButtonTransform) {
    LayOut(room ? room->cameraSize.x : 0.0f);
  } else if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
    engine::Camera* cam = room ? room->Camera() : nullptr;
    // Without a camera 16:9 is assumed, which gives a rectangle of 2048 by 1152.
    const float aspect = cam ? cam->aspect() : 16.0f / 9.0f;
    rect->SetSizeDelta({aspect * kLayoutHeight, kLayoutHeight});
  }
  slotIDs = {TownType::CustomTown, TownType::PremadeTown};
  Caption(playText, "play", "Play");
  Caption(buildText, "build", "Build");
  Caption(ccText, "Character_creator", "Character Creator");
}

// Shrinks the buttons until they and n + 1 gaps fill the width, but never enlarges them. Three
// buttons of size 8 with spacing 1 in a width of 20 get the scale (20 - 4) / 3 / 8 = 0.667 and
// stand at x = -6.33, 0 and 6.33. A width of 40 would give 1.5, which is capped at 1, with
// positions -9, 0 and 9.
void TownHandler::LayOut(float cameraWidth) {
  const int n = static_cast<int>(townButtons.size());
  if (n == 0 || buttonSize <= 0) return;
  const float s = std::min((cameraWidth - spacing * (n + 1)) / n / buttonSize, 1.0f);
  for (int i = 0; i < n; ++i) {
    engine::Transform* b = townButtons[static_cast<size_t>(i)].get();
    // A missing button is skipped but its place stays free, since positions follow the index.
    if (!b) continue;
    b->SetLocalScale({s, s, s});
    b->SetLocalPosition({-spacing - buttonSize * s + (spacing + s * buttonSize) * i, 0, -1});
  }
}

void TownHandler::LoadTown(int i) {
  if (i < 0 || i > 1) {
    engine::Log::Warning("TownHandler: no town " + std::to_string(i));
    return;
  }
  // An empty slot ID, as before Init has run, falls back to the same constant Init would store.
  const std::string& slot = slotIDs[static_cast<size_t>(i)].empty()
                                ? std::string(i == 0 ? TownType::CustomTown : TownType::PremadeTown)
                                : slotIDs[static_cast<size_t>(i)];
  AnalyticsManager::Builder(EventName::SceneOpened).Add(ParameterName::CategoryName, slot).Send();
  nlohmann::json config = nlohmann::json::object();
  PP_JSONHelper::SetNextSceneType(config, SceneType::SCENE_SELECTION);
  PP_JSONHelper::SetSlotID(config, slot);
  GameManager::LoadScene(sceneName, config);
}

void TownHandler::LoadCc() {
  AnalyticsManager::Builder(EventName::SceneOpened).Add(ParameterName::CategoryName, "CharacterCreator").Send();
  GameManager::LoadScene(CharacterCreatorInteractiveSystem::kSceneName, CharacterCreatorInteractiveSystem::MakeConfig());
}

void TownHandler::LoadSceneSelection(const std::string& selectionScene) {
  const SceneBuilder* builder = SceneBuilder::Instance();
  // The slot is carried over from the running scene's configuration, so the new scene works on the
  // same town; without a builder or a stored slot it is empty.
  const std::string slot = PP_JSONHelper::GetSlotID(builder ? builder->currentConfigData : nlohmann::json()).value_or("");
  Core::InteractiveSystem* room = ISystem();
  AnalyticsManager::Builder(EventName::SceneOpened)
      .Add(ParameterName::CategoryName, selectionScene + "_" + (room ? room->townMode : std::string()))
      .Send();
  nlohmann::json config = nlohmann::json::object();
  PP_JSONHelper::SetNextSceneType(config, SceneType::SCENE_SELECTION);
  PP_JSONHelper::SetSlotID(config, slot);
  GameManager::LoadScene(selectionScene, config);
}

bool TownHandler::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  // A nonzero integer wins; otherwise the string is parsed. Integer 0 with "1" opens town 1, while
  // 0 with an empty or non-numeric string opens town 0.
  if (method == "LoadTown") LoadTown(arg.intParameter ? arg.intParameter : std::atoi(arg.stringParameter.c_str()));
  else if (method == "LoadCc") LoadCc();
  else return false;
  return true;
}

void TownHandler::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("setButtonTransform", setButtonTransform);
  f.refs("townButtons", townButtons);
  f("spacing", spacing);
  f("buttonSize", buttonSize);
  f.ref("playText", playText);
  f.ref("buildText", buildText);
  f.ref("ccText", ccText);
}

}  // namespace Game::App
