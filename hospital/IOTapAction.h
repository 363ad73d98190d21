#pragma once
// A tappable spot that counts its taps in its TapData and raises onTapEvent
// with it, so a handler can tell the first tap from later ones.
#include "core/IObject.h"
#include "hospital/BoundEvent.h"
#include "props/TapData.h"

namespace Game::inline Hospital {

class IOTapAction : public Core::IObject {
  ENGINE_COMPONENT(IOTapAction)
 public:
  // --- authored ---
  TapData tapData;
  BoundEvent onTapEvent;

  void Init() override {}
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital
