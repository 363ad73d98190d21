#pragma once
// One button of the town hub: a tap opens its town (0 custom, 1 ready-made)
// or, with town -1, the character creator. It never takes the pointer.
#include "app/navigation/TapOnlyObject.h"

namespace Game::inline App {

class TownHandler;

class TownHubButton : public TapOnlyObject {
  ENGINE_COMPONENT(TownHubButton)
 public:
  static constexpr int kCharacterCreator = -1;

  engine::Ref<TownHandler> townHandler;
  int town = 1;

  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::App