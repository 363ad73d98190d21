#pragma once
// A display stand in a room for a designed garment or hat. Empty, a tap
// opens the object creator for a new design of its kind at the first free
// path, which the room saves ("objectPath"); back in the room the stand
// shows the design that was stored there. Picking the design up empties
// the stand; the design stays in the room as an ordinary item.
#include <string>

#include "core/IObject.h"
#include "creators/object/EntityType.h"
#include "creators/object/IDisplayItem.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Creators {

class LoadAndDisplayObjectCreator : public Core::IObject {
  ENGINE_COMPONENT(LoadAndDisplayObjectCreator)
 public:
  // --- authored ---
  EntityType creatorType = EntityType::Shirt;
  std::string sceneName = "ObjectCreator";
  // Where on the stand the design rests (local).
  engine::Vector3 displayOffset{0, 0, -0.1f};
  // --- state ---
  std::string objectPath;
  engine::Ref<Core::IObject> createdObject;
  // An optional look beside the stand (a dress form), on the same object.
  IDisplayItem* displayItem = nullptr;

  void OnCreated() override {}
  void Init() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  void OnReleased() override {}
  void OnChildRemoved(Core::IEntity* child) override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void ShowOwnSprite(bool on);
};

// The build palette's button that opens the object creator with no kind.
class ObjectCreatorPaletteButton : public Core::IObject {
  ENGINE_COMPONENT(ObjectCreatorPaletteButton)
 public:
  void OnCreated() override {}
  void Init() override;
  void InitAsPaletteObject() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  void OnReleased() override {}
};

}  // namespace Game::inline Creators
