#pragma once
// A counter, bath, scale or mat on which a character stands. It adopts its
// occupant, scales (and perhaps mirrors) it, stands it on its top and tells
// listeners once the occupant has arrived and when it leaves. Several care
// stations derive from it.
#include <string>

#include "core/surfaces/IEGroundSurface.h"
#include "engine/ui/Signal.h"

namespace engine {
class Animator;
}

namespace Core {

class IECounterStandingSurface : public IEGroundSurface {
  ENGINE_COMPONENT(IECounterStandingSurface)
 public:
  // Authored: local x of a single occupant.
  float xPos = 0.3026193f;
  // Raised once the occupant's placing move has ended.
  engine::Signal<IObject*> OnCharacterAttached;
  engine::Signal<IObject*> OnCharacterRemoved;
  float scaleFactor = 1;
  bool handleSingleCharacterOnly = false;
  // The latest arrival.
  engine::Ref<IObject> child;
  // Plays "anim1" on arrival and "anim0" on departure.
  bool playAnimation = false;
  engine::Ref<engine::Animator> animator;
  // Played when an object is attached.
  std::string sound;
  // Raised at once when an object is attached (before it has arrived).
  engine::Signal<> onCharacterAttached;
  bool flipEntity = false;

  // Spread of the occupant's local z, so two occupants never tie.
  static constexpr float kDepthJitterMin = -0.01f;
  static constexpr float kDepthJitterMax = 0.1f;

  void Init() override;
  bool OnHandleInteractee(IObject* interactee) override;
  void OnChildAttached(IEntity* child) override;
  void OnChildRemoved(IEntity* child) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Core
