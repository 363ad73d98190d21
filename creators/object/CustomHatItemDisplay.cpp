/*
 * Seats a hat on the stand's form and swaps the plus icon out while it is there.
 */
#include "creators/object/CustomHatItemDisplay.h"

#include "characters/wearables/wear/HeadWear.h"
#include "core/IObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Creators {

void CustomHatItemDisplay::SetItemOnDisplay(Core::IObject* item) {
  auto* hat = dynamic_cast<Characters::HeadWear*>(item);
  // Another kind of item leaves the icon and the hat already shown as they were.
  if (!hat) return;
  if (plusIcon) plusIcon->SetEnabled(false);
  shown_ = hat;
  // On the form's crown, just in front of it.
  if (seat) {
    const engine::Vector3 at = seat->position();
    // The hat keeps its own z; only x and y come from the seat.
    hat->transform()->SetPosition({at.x, at.y, hat->transform()->position().z});
  }
}

void CustomHatItemDisplay::ResetDisplayItem() {
  if (plusIcon) plusIcon->SetEnabled(true);
  // Only the reference is dropped; the hat is not moved.
  shown_ = nullptr;
}

void CustomHatItemDisplay::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("plusIcon", plusIcon);
  f.ref("headForm", headForm);
  f.ref("seat", seat);
}

}  // namespace Game::inline Creators
