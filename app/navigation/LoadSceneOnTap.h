#pragma once
// A shortcut placed inside a room: a tap opens another building in the same
// town (keeping any suffix of the current room's id), with the history reset
// so that back goes to the town map and then home.
#include <optional>
#include <string>

#include "foundation/data/SceneInfo.h"
#include "app/navigation/TapOnlyObject.h"

namespace Game::inline App {

class LoadSceneOnTap : public TapOnlyObject {
  ENGINE_COMPONENT(LoadSceneOnTap)
 public:
  // The building in the scene-selection table.
  std::string sceneName;
  bool isCharacterCreator = false;

  const SceneInfo* GetSceneInfo() const { return sceneInfo_ ? &*sceneInfo_ : nullptr; }
  // The configuration a tap would load, from the configuration of the room now open.
  nlohmann::json BuildConfig(const nlohmann::json& current) const;
  // Opens the character creator; `name` only labels the analytics event.
  void LoadCharacterCreatorScene(const std::string& name);

  // Keeps the layer and colliders its template gives it.
  void OnCreated() override {}
  void Init() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  std::optional<SceneInfo> sceneInfo_;
};

}  // namespace Game::App