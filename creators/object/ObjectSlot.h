#pragma once
// The marks of a saved-designs slot: a plus while the slot holds no stored
// design yet, a pencil while its design is the one on the stand.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Game::inline Creators {

class ObjectSlot : public engine::Component {
  ENGINE_COMPONENT(ObjectSlot)
 public:
  engine::Ref<engine::Image> plusImage, editImage;
  engine::Ref<engine::Button> button;

  void DisableAllImage();
  void Show(bool empty, bool open);
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::inline Creators
