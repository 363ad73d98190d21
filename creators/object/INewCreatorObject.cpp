/*
 * Keeps the stickers that sit on a design and turns them into records. ThrowSticker makes a
 * sticker and drops it near the design, TakeSticker reparents and lists one that lands, and
 * OnChildRemoved takes it off the list again. StickerRecords then reads the list to write what is
 * left. Taking and removing both set edited, which tells whether stored images are still current.
 */
#include "creators/object/INewCreatorObject.h"

#include <cmath>

#include <algorithm>

#include "core/ID.h"
#include "creators/object/DraggableCreatorItem.h"
#include "creators/object/EntityCreatorAssetManager.h"
#include "creators/object/ObjectCreator.h"
#include "creators/object/ObjectCreatorInteractiveSystem.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "library/Guid.h"

namespace Game::inline Creators {

void INewCreatorObject::Init() {
  IObject::Init();
  id = Core::ID::CREATOROBJECT;
  isStatic = true;
  draggableItems.clear();
}

void INewCreatorObject::SetMannequinData(const EntityCreatorAssetManagerBase& m) {
  creatorEntityGuid = m.creatorEntityGuid;
  templatePrefabGuid = m.basePrefabGuid;
}

void INewCreatorObject::EnsureCustomisedGuid() {
  if (CustomizedGuid().empty())
    SetCustomizedGuid(std::string(CustomObjectPaths::kRoot) + EntityTypeName(entityType) + "/" + Library::Guid::NewGuid());
}

void INewCreatorObject::ThrowSticker(const std::shared_ptr<CustomizableAsset>& sticker, float radius) {
  // dynamic_cast gives null for a null pointer too, so a design held by no system also stops here.
  auto* system = dynamic_cast<ObjectCreatorInteractiveSystem*>(HeldSystem());
  if (!system || !system->objectCreator) return;
  const engine::Vector3 at = transform()->position();
  const engine::Vector2 r = engine::Random::insideUnitCircle();
  // With the design at (3, 1), radius 2 and r (0.5, -0.5), the sticker lands at (4, 0).
  const engine::Vector2 p{at.x + r.x * radius, at.y + r.y * radius};
  if (DraggableCreatorItem* item = system->objectCreator->GetDraggableItem(sticker, p)) {
    item->OnPointerDown(p, 0);
    item->LetGo();
  }
}

bool INewCreatorObject::TakeSticker(DraggableCreatorItem* sticker, engine::Transform* parentTransform, int sortingOrder) {
  if (!sticker) return false;
  // Read before SetParent, so the drop point is known whatever the new parent does to the
  // transform.
  const engine::Vector3 world = sticker->transform()->position();
  sticker->SetParent(this, parentTransform ? parentTransform : transform());
  const engine::Vector3 local = sticker->transform()->parent()->InverseTransformPoint(world);
  // The old depth is dropped for a random one, so overlapping stickers rarely share the same z.
  sticker->transform()->SetLocalPosition({local.x, local.y, engine::Random::Range(-0.15f, -0.05f)});
  if (sortingOrder >= 0) sticker->SetSortingOrder(sortingOrder);
  // Listed after SetParent and only if absent, so a sticker taken twice is recorded once.
  if (std::find(draggableItems.begin(), draggableItems.end(), sticker) == draggableItems.end())
    draggableItems.push_back(sticker);
  edited = true;
  return true;
}

void INewCreatorObject::OnChildRemoved(Core::IEntity* child) {
  IObject::OnChildRemoved(child);
  // Empty references are swept out along with the child.
  std::erase_if(draggableItems, [child](const engine::Ref<DraggableCreatorItem>& s) { return !s || s.get() == child; });
  edited = true;
}

void INewCreatorObject::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  std::string kind = EntityTypeName(entityType);
  f("entityType", kind);
  // The kind travels as text, so it is parsed back after f has had the chance to replace it.
  entityType = ParseEntityType(kind);
  f("creatorEntityGuid", creatorEntityGuid);
  f("templatePrefabGuid", templatePrefabGuid);
}

nlohmann::json INewCreatorObject::StickerRecords() const {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& s : draggableItems) {
    if (!s || s->IsDestroying()) continue;
    // Measured from the design's own transform, even when the sticker hangs under one of its
    // parts.
    const engine::Vector3 p = transform()->InverseTransformPoint(s->transform()->position());
    nlohmann::json one = {{"guid", s->spriteGuid}, {"x", p.x}, {"y", p.y}};
    // Stickers pulled off the sheet are larger than the list's.
    const float scale = s->transform()->localScale().x;
    // Only the x scale is compared: 1.0005 counts as usual size, 1.2 is written.
    if (std::fabs(scale - 1) > 1e-3f) one["scale"] = scale;
    out.push_back(std::move(one));
  }
  return out;
}

}  // namespace Game::inline Creators
