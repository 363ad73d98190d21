#pragma once
// The town map's sign to the custom rooms: a tap opens the room-choice
// screen. It never takes the pointer, so a drag across it scrolls the map.
#include <string>

#include "core/IObject.h"

namespace Game::inline Creators {

class RoomChoiceSign : public Core::IObject {
  ENGINE_COMPONENT(RoomChoiceSign)
 public:
  std::string sceneName = "RoomChoice";

  void Init() override { isStatic = true; }
  void OnReleased() override {}
  IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Creators