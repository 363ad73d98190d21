/*
 * Shows at most one of a slot's two marks, and skips an image that is not set.
 */
#include "creators/object/ObjectSlot.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Game::inline Creators {

void ObjectSlot::DisableAllImage() {
  if (plusImage) plusImage->gameObject()->SetActive(false);
  if (editImage) editImage->gameObject()->SetActive(false);
}

void ObjectSlot::Show(bool empty, bool open) {
  DisableAllImage();
  if (plusImage) plusImage->gameObject()->SetActive(empty);
  // The plus wins: Show(true, true) gives no pencil, so an open design that is not stored yet
  // shows only the plus.
  if (editImage) editImage->gameObject()->SetActive(open && !empty);
}

void ObjectSlot::SerializeFields(engine::Fields& f) {
  f.ref("plusImage", plusImage);
  f.ref("editImage", editImage);
  f.ref("button", button);
}

}  // namespace Game::inline Creators
