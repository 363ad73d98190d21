/*
 * Tells scrolling the sticker sheet from pulling a sticker out of it, within one drag. Refresh
 * first binds each picture to an asset of the current kind. OnBeginDrag then notes the picture
 * under the press, and OnDrag either scrolls or, past the sideways limit, has Pull make a
 * draggable copy. From then on drag and release events go to the system's input instead of the
 * scroll view, until OnEndDrag clears both references.
 */
#include "creators/object/ObjectCreatorSwipeHandler.h"

#include <cmath>

#include "core/IInputSystem.h"
#include "creators/character/CreatorCells.h"
#include "creators/character/ItemCategory.h"
#include "creators/object/DraggableCreatorItem.h"
#include "creators/object/ObjectAsset.h"
#include "creators/object/ObjectCreator.h"
#include "creators/object/ObjectCreatorInteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/AssetLoader.h"

namespace Game::inline Creators {

// Null when the item sits on a transform that is not a RectTransform; IsOverlap counts that as a
// miss.
engine::RectTransform* CreatorDisplayItem::rectTransform() const {
  return dynamic_cast<engine::RectTransform*>(const_cast<CreatorDisplayItem*>(this)->transform());
}

bool CreatorDisplayItem::IsOverlap(engine::Vector2 p) const {
  engine::RectTransform* rt = rectTransform();
  if (!rt || !gameObject()->activeInHierarchy()) return false;
  const auto r = rt->worldRect();
  return p.x > r.xMin() && p.x < r.xMax() && p.y > r.yMin() && p.y < r.yMax();
}

void CreatorDisplayItem::SetAsset(std::shared_ptr<CustomizableAsset> asset) {
  objectAsset = std::move(asset);
  // A null asset hides the picture, and IsOverlap then refuses it because it tests
  // activeInHierarchy.
  gameObject()->SetActive(objectAsset != nullptr);
  engine::Image* picture = displayImages.empty() ? nullptr : displayImages[0].get();
  // The sticker fills its picture as authored (the item grid's placing is
  // for its larger cells).
  if (auto* texture = dynamic_cast<TextureItemAsset*>(objectAsset.get()); texture && picture) {
    picture->SetSprite(AssetLoader::LoadAssetByGUID<engine::Sprite>(texture->spriteGuid));
    return;
  }
  // Assets that are not textures lay themselves out over all the item's images, not just the
  // first.
  CellImages images;
  for (const auto& i : displayImages) images.push_back(i.get());
  if (objectAsset) objectAsset->ConfigureItemDisplay(images);
}

void CreatorDisplayItem::SerializeFields(engine::Fields& f) {
  f.refs("displayImages", displayImages);
  f("assetIdentifier", assetIdentifier);
}

void ObjectCreatorSwipeHandler::Refresh() {
  ObjectCreator* editor = objectCreator.get();
  // Without an asset manager the pictures keep what they had, so Refresh has to run after the
  // editor has taken its kind.
  if (!editor || !editor->currentAssetManager) return;
  const auto stickers = editor->currentAssetManager->GetAllWearableAssetsList(ItemCategoryType::Sticker);
  for (const auto& item : currentDisplayItems) {
    if (!item) continue;
    std::shared_ptr<CustomizableAsset> found;
    // The loop does not stop at a match, so with duplicate identifiers the last sticker in the
    // list is used.
    for (const auto& a : stickers)
      if (a && a->identifier == item->assetIdentifier) found = a;
    if (!found) engine::Log::Warning("ObjectCreator: the sticker sheet's \"" + item->assetIdentifier + "\" is not in this kind's stickers");
    item->SetAsset(found);
  }
  gameObject()->SetActive(true);
}

engine::Vector2 ObjectCreatorSwipeHandler::WorldPoint(engine::Vector2 screen) const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return screen;
  const engine::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {w.x, w.y};
}

void ObjectCreatorSwipeHandler::OnBeginDrag(engine::PointerEventData& e) {
  ScrollRect::OnBeginDrag(e);
  _itemInstantiated = nullptr;
  // Measured from the press and not from the current position, so the way the finger went before
  // the drag was recognised counts towards the pull.
  _dragStart = WorldPoint(e.pressPosition);
  _selectedCreatorDisplayItem = nullptr;
  for (const auto& item : currentDisplayItems)
    if (item && item->objectAsset && item->IsOverlap(e.pressPosition)) {
      _selectedCreatorDisplayItem = item;
      break;
    }
}

// Once a sticker is out, the sheet takes no more of the drag. Before that, each event tests the
// sideways distance in world units, either way: pressed at x 2.0, the finger pulls at 3.1 but not
// at exactly 3.0.
void ObjectCreatorSwipeHandler::OnDrag(engine::PointerEventData& e) {
  ObjectCreatorInteractiveSystem* system = objectCreator ? objectCreator->iSystem : nullptr;
  if (_itemInstantiated) {
    if (system) system->Input().OnDrag(e);
    return;
  }
  const engine::Vector2 world = WorldPoint(e.position);
  if (_selectedCreatorDisplayItem && std::fabs(world.x - _dragStart.x) > kPullDistance) {
    // The sheet stays where it was while the sticker is carried.
    StopMovement();
    // When Pull returns null the drag goes on as a scroll, and since the selection is kept, the
    // next event tries again.
    _itemInstantiated = Pull(_selectedCreatorDisplayItem.get(), world, e);
    if (_itemInstantiated) return;
  }
  ScrollRect::OnDrag(e);
}

// Makes the sticker under the finger and passes it the drag already under way. Null, with nothing
// created, when there is no system, no asset or no template.
DraggableCreatorItem* ObjectCreatorSwipeHandler::Pull(CreatorDisplayItem* from, engine::Vector2 world,
                                                      engine::PointerEventData& e) {
  ObjectCreatorInteractiveSystem* system = objectCreator ? objectCreator->iSystem : nullptr;
  if (!system || !from->objectAsset) return nullptr;
  auto* tpl = AssetLoader::LoadAssetByPath<DraggableCreatorItem>(draggableCategory);
  if (!tpl) {
    engine::Log::Warning("ObjectCreator: the sheet's sticker " + draggableCategory + " does not load");
    return nullptr;
  }
  DraggableCreatorItem* item = engine::Instantiate(tpl, system->transform());
  item->gameObject()->SetActive(true);
  item->transform()->SetPosition({world.x, world.y, -45});
  item->SetISystem(system);
  // Init comes before the pointer is handed over, so a Sticker has its release filter set by the
  // time the finger lets go.
  item->Init();
  // The sticker's own picture and colliders; its sprite GUID is what a
  // record keeps, so the design comes back with it.
  item->SetData(from->objectAsset);
  // A Sticker replaces this order with its heldSortingOrder in OnPointerDown below.
  item->SetSortingOrder(1);
  item->SetLocalScaleLerped({kPulledScale, kPulledScale, 1});
  // The press landed on the sheet, so the new item never received one. It is tied to the running
  // pointer here and then told of the press directly.
  system->Input().AddExternalPointerEvents(e, item);
  item->OnPointerDown(world, e.pointerId);
  return item;
}

void ObjectCreatorSwipeHandler::OnEndDrag(engine::PointerEventData& e) {
  if (_itemInstantiated) {
    if (objectCreator && objectCreator->iSystem) objectCreator->iSystem->Input().OnPointerUp(e);
  }
  _itemInstantiated = nullptr;
  _selectedCreatorDisplayItem = nullptr;
  // Called after a pull too, since OnBeginDrag opened a scroll drag in the base class for every
  // gesture.
  ScrollRect::OnEndDrag(e);
}

void ObjectCreatorSwipeHandler::SerializeFields(engine::Fields& f) {
  ScrollRect::SerializeFields(f);
  f.ref("objectCreator", objectCreator);
  f.refs("currentDisplayItems", currentDisplayItems);
  f("draggableCategory", draggableCategory);
}

}  // namespace Game::inline Creators
