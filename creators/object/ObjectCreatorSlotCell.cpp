/*
 * Keeps one cell of the saved-designs list in step with the record stored at its path. PlaceObject
 * reads the record and sets isStored, which MarkOpen later reuses to choose the marks without
 * reading again. A tap hands the cell to the system given in InitCell.
 */
#include "creators/object/ObjectCreatorSlotCell.h"

#include "characters/wearables/wear/StoredPartSprite.h"
#include "creators/object/ObjectCreatorInteractiveSystem.h"
#include "creators/object/ObjectSlot.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "foundation/assets/CustomAssetManager.h"

namespace Game::inline Creators {

// The first key whose picture loads wins. A key that is missing, not a string, empty, "none" or
// names a picture that fails to load passes on to the next.
std::shared_ptr<engine::Sprite> ObjectCreatorSlotCell::DesignPicture(const std::string& path) {
  auto record = CustomAssetManager::ReadRecord(path);
  if (!record || !record->is_object()) return nullptr;
  // A hat keeps one image; a garment its folded picture among its parts.
  for (const char* key : {"spritePath", "Folded"}) {
    auto it = record->find(key);
    if (it == record->end() || !it->is_string()) continue;
    const std::string picture = it->get<std::string>();
    if (picture.empty() || picture == "none") continue;
    if (auto s = StoredPartSprite::LoadPicture(picture, kPicturePixelsPerUnit)) return s;
  }
  return nullptr;
}

void ObjectCreatorSlotCell::InitCell(ObjectCreatorInteractiveSystem* system) {
  iSystem = system;
  BindButton();
}

// A path without a slash names the cell whole, because npos + 1 wraps to 0.
void ObjectCreatorSlotCell::PlaceObject(const std::string& path) {
  creatorPath = path;
  // Named after the design ("Slot_Shirt_1"), for the dump and the driver.
  gameObject()->SetName("Slot_" + (path.empty() ? std::string("New") : path.substr(path.find_last_of('/') + 1)));
  isStored = !path.empty() && CustomAssetManager::ReadRecord(path).has_value();
  std::shared_ptr<engine::Sprite> picture = isStored ? DesignPicture(path) : nullptr;
  if (displayIcon) {
    displayIcon->SetSprite(picture);
    displayIcon->gameObject()->SetActive(picture != nullptr);
  }
  // This clears the pencil, so the open design's cell needs MarkOpen again after each PlaceObject.
  if (objectSlot) objectSlot->Show(!isStored, false);
}

void ObjectCreatorSlotCell::MarkOpen(bool open) {
  if (objectSlot) objectSlot->Show(!isStored, open);
}

void ObjectCreatorSlotCell::OnButtonClick() {
  if (iSystem) iSystem->OnObjectSlotSelected(this);
}

void ObjectCreatorSlotCell::SerializeFields(engine::Fields& f) {
  f.ref("displayIcon", displayIcon);
  f.ref("objectSlot", objectSlot);
}

}  // namespace Game::inline Creators
