#pragma once
// One button of the town hub: a tap opens its town (0 custom, 1 ready-made)
// or, with town -1, the character creator. It never takes the pointer.
#include "core/IObject.h"

namespace Game {

class TownHandler;

class TownHubButton : public Core::IObject {
  ENGINE_COMPONENT(TownHubButton)
 public:
  static constexpr int kCharacterCreator = -1;

  engine::Ref<TownHandler> townHandler;
  int town = 1;

  void Init() override { isStatic = true; }
  void OnReleased() override {}
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
