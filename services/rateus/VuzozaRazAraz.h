#pragma once
// The automatic rate-the-app prompt. It waits for the room to be untouched
// before it asks; the room's scene root hands itself over at set-up so the
// prompt can count the fingers on screen. The prompt itself comes later.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Core {
class InteractiveSystem;
}

namespace Game {

class VuzozaRazAraz : public engine::Component {
  ENGINE_COMPONENT(VuzozaRazAraz)
 public:
  engine::Ref<Core::InteractiveSystem> interactiveSystem;
};

}  // namespace Game
