#pragma once
// The panel that ends the tutorial: it floats in front of the room and
// passes a tap on to whoever listens (the completion step adds itself once
// the panel has fully appeared).
#include "core/IObject.h"
#include "engine/ui/Signal.h"

namespace Game::inline Tutorial {

class TutorialCompletePanel : public Core::IObject {
  ENGINE_COMPONENT(TutorialCompletePanel)
 public:
  engine::Signal<> onPointerClick;
  void Init() override;
  void OnReleased() override {}
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
};

}  // namespace Game::Tutorial