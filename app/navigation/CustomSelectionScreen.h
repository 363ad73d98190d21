#pragma once
// A tappable object that opens a selection scene in the storage slot of the
// scene now open. It stays put and lets drags scroll the map.
#include <string>

#include "app/navigation/TapOnlyObject.h"

namespace Game::inline App {

class TownHandler;

class CustomSelectionScreen : public TapOnlyObject {
  ENGINE_COMPONENT(CustomSelectionScreen)
 public:
  engine::Ref<TownHandler> townHandler;
  std::string openScene;

  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::App