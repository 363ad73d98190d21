#pragma once
// A tappable object that opens a selection scene in the storage slot of the
// scene now open. It stays put and lets drags scroll the map.
#include <string>

#include "core/IObject.h"

namespace Game {

class TownHandler;

class CustomSelectionScreen : public Core::IObject {
  ENGINE_COMPONENT(CustomSelectionScreen)
 public:
  engine::Ref<TownHandler> townHandler;
  std::string openScene;

  void Init() override { isStatic = true; }
  void OnReleased() override {}
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
