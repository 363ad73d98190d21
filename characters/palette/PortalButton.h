#pragma once
// A button of the room that sends the player through a portal: a plain
// portal travels, a lift goes to the button's floor.
#include "core/IObject.h"

namespace Game::inline Characters {

class Portal;

class PortalButton : public Core::IObject {
  ENGINE_COMPONENT(PortalButton)
 public:
  engine::Ref<Portal> portal;
  // The lift's floor; below 0 for a plain portal.
  int floorNo = -1;

  void Init() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters