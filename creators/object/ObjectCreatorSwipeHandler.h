#pragma once
// The sticker sheet beside the design: a vertical scroll view of sticker
// pictures (CreatorDisplayItem). A drag up or down scrolls it; a drag that
// takes the finger more than one world unit sideways from a picture pulls
// that sticker out, and the finger carries it until it lets go (on the
// design it sticks, elsewhere it shrinks away).
#include <memory>
#include <string>
#include <vector>

#include "creators/character/CustomizableAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Game::inline Creators {

class DraggableCreatorItem;
class ObjectCreator;

class CreatorDisplayItem : public engine::Component {
  ENGINE_COMPONENT(CreatorDisplayItem)
 public:
  // --- authored ---
  std::vector<engine::Ref<engine::Image>> displayImages;
  // The sticker of the kind's catalogue this picture stands for.
  std::string assetIdentifier;
  // --- state ---
  std::shared_ptr<CustomizableAsset> objectAsset;

  engine::RectTransform* rectTransform() const;
  // Strictly inside the picture's rect (screen pixels: the canvas is an
  // overlay).
  bool IsOverlap(engine::Vector2 screenPoint) const;
  void SetAsset(std::shared_ptr<CustomizableAsset> asset);
  void SerializeFields(engine::Fields& f) override;
};

class ObjectCreatorSwipeHandler : public engine::ScrollRect {
  ENGINE_COMPONENT(ObjectCreatorSwipeHandler)
 public:
  // World units the finger must go sideways before a sticker comes out.
  static constexpr float kPullDistance = 1.0f;
  static constexpr float kPulledScale = 1.4f;

  // --- authored ---
  engine::Ref<ObjectCreator> objectCreator;
  std::vector<engine::Ref<CreatorDisplayItem>> currentDisplayItems;
  // The sticker template (a DraggableCreatorItem prefab).
  std::string draggableCategory;

  // --- state ---
  engine::Ref<CreatorDisplayItem> _selectedCreatorDisplayItem;
  engine::Vector2 _dragStart;
  engine::Ref<DraggableCreatorItem> _itemInstantiated;

  // The pictures take the stickers of the kind on the stand.
  void Refresh();
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Vector2 WorldPoint(engine::Vector2 screen) const;
  DraggableCreatorItem* Pull(CreatorDisplayItem* from, engine::Vector2 world, engine::PointerEventData& e);
};

}  // namespace Game::inline Creators
