#pragma once
// A building on a town map. A tap builds the configuration of its room
// (storage slot, saved-room id, play mode, the scene type that follows) and
// asks the game manager to open the room; a drag across it scrolls the map.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/data/SceneInfo.h"
#include "core/IObject.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Foundation { class SceneSelectonScriptable; }
namespace Game::inline App {


class SceneSelectionItem : public Core::IObject {
  ENGINE_COMPONENT(SceneSelectionItem)
 public:
  // The saved room is the slot followed by this name.
  std::string sceneName;
  engine::Ref<engine::SpriteRenderer> playImage;
  std::shared_ptr<engine::Sprite> playSprite;
  // The saved-room id of the last tap.
  std::string sceneID;
  // Taps do not open the room.
  bool editMode = false;

  // Null until SetData found a description.
  const SceneInfo* GetSceneInfo() const { return sceneInfo_ ? &*sceneInfo_ : nullptr; }
  void SetData(const SceneSelectonScriptable* sceneData);

  // Builds the room's configuration and opens it.
  virtual void LoadScene();
  // A hook for building slots.
  virtual void SetAsSlot() {}
  // "Reset?" with yes and no; yes forgets the building's saved room.
  virtual void ResetBuilding();
  void ShowBuildingEditScreen(const std::string& text, std::function<void()> callback);

  // The storage slot a tap would use now: the current town's, else by the
  // description's town.
  std::string CurrentSlot() const;

  void OnCreated() override;
  void Init() override {}
  void OnReleased() override {}
  IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  std::optional<SceneInfo> sceneInfo_;
};

// The plain building of the town map.
class LevelSelectionItem : public SceneSelectionItem {
  ENGINE_COMPONENT(LevelSelectionItem)
};

}  // namespace Game::App