#pragma once
// The base of the object creator's designers (the garment and the hat on
// their stands). A designer is a user-made asset: its record lives at its
// customised GUID ("ObjectCreator/Shirt/Shirt_0") and names the designer
// template ("MannequinGuid", to reopen it in the creator) and the room item
// that shows the design ("PrefabGuid"). Stickers are released only onto
// designers (kind CREATOROBJECT).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/IObject.h"
#include "creators/character/CustomizableAsset.h"
#include "creators/character/ItemCategory.h"
#include "creators/object/EntityType.h"
#include "foundation/assets/ICustomizable.h"

namespace engine {
class Camera;
class Texture2D;
}  // namespace engine

namespace Game::inline Creators {

class DraggableCreatorItem;
class EntityCreatorAssetManagerBase;

class INewCreatorObject : public Core::IObject, public ICustomizable {
 public:
  // --- authored ---
  EntityType entityType = EntityType::None;
  std::string creatorEntityGuid;
  std::string templatePrefabGuid;

  // --- state ---
  std::vector<engine::Ref<DraggableCreatorItem>> draggableItems;
  // True once the child changed anything since the design was opened: an
  // unchanged reopened design keeps its stored images.
  bool edited = false;

  void Init() override;
  // Never moved by the finger: it stays on its stand.
  IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  void OnReleased() override {}
  void OnChildRemoved(Core::IEntity* child) override;
  void SerializeFields(engine::Fields& f) override;

  virtual bool ApplyWearableAsset(const std::shared_ptr<CustomizableAsset>& /*asset*/, ItemCategoryType /*category*/) {
    return false;
  }
  virtual bool ApplyColorAsset(const std::shared_ptr<CustomizableAsset>& asset, ItemCategoryType category) = 0;
  // The two template GUIDs of the kind's asset manager.
  virtual void SetMannequinData(const EntityCreatorAssetManagerBase& assetManager);
  // Writes the design's images with the creator's image camera.
  virtual void SaveData(engine::Camera* /*camera*/) {}
  virtual void OnReset() {}
  virtual void SendAnalyticsEvents() {}

  // "ObjectCreator/<Kind>/<new GUID>" when the design has no path yet.
  void EnsureCustomisedGuid();
  // A tapped sticker: thrown at the design within `radius` of its middle,
  // it sticks where it lands on the design and goes elsewhere. Only in the
  // object creator.
  void ThrowSticker(const std::shared_ptr<CustomizableAsset>& sticker, float radius);
  // A sticker dropped on the design.
  bool TakeSticker(DraggableCreatorItem* sticker, engine::Transform* parentTransform, int sortingOrder);
  // The record's stickers, {"guid", "x", "y"} in the design's local space, and
  // "scale" when a sticker is not of its usual size.
  nlohmann::json StickerRecords() const;

 protected:
  // The part of the design that a point falls on, for a sticker to sit in.
  virtual engine::Transform* PartAt(engine::Vector2 /*worldPoint*/) { return transform(); }
};

}  // namespace Game::inline Creators
