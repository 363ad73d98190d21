/*
 * Replaces the worn neck wear with a fresh instance of the asset a GUID names, placed under the
 * owner's room and then attached to the slot's anchor.
 */
#include "characters/wearables/wear/NeckWearHandler.h"

#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::inline Characters {

void NeckWearHandler::ApplyNeckWear(const std::string& neckWearGuid) {
  if (IOSimple* worn = current.get()) {
    if (worn->PrefabGuid() == neckWearGuid) return;
    worn->SetParent(nullptr, nullptr);
    // The old item is hidden, not destroyed. The slot is emptied before the load, so a GUID that
    // loads nothing leaves no stale reference in current.
    worn->gameObject()->SetActive(false);
    current = nullptr;
  }
  IOSimple* tpl = LoadItem<IOSimple>(neckWearGuid);
  if (!tpl) return;
  PaletteObject* owner = character.get();
  Core::InteractiveSystem* room = owner ? owner->ISystem() : nullptr;
  engine::SceneObject* copy = engine::Instantiate(tpl->gameObject(), room ? room->transform() : nullptr);
  if (!copy) return;
  copy->SetActive(true);
  auto* item = copy->GetComponent<IOSimple>();
  if (!item) return;
  item->SetISystem(room);
  engine::SpriteRenderer* a = anchor.get();
  item->SetParent(owner, a ? a->transform() : nullptr);
  if (a) TakeSortingOrder(item, a->sortingOrder());
  item->SetLocalPosition({0, 0, 0});
  current = item;
  // current now holds a live item, so the slot must no longer count as pending.
  ClearPending();
}

}  // namespace Game::Characters
