#pragma once
// A small coloured bottle on the syringe rack: the injection syringe fills
// itself from it, and tipped over a saline bag it tops the bag up.
#include "engine/core/Math.h"
#include "objects/IOSimple.h"

namespace engine {
class BoxCollider2D;
}

namespace Game::inline Hospital {

class IOSyringeBottle : public IOSimple {
  ENGINE_COMPONENT(IOSyringeBottle)
 public:
  engine::Color liquidColor = engine::Color::white();
  // The tilt over a bag, degrees about z.
  float rotation = 0;
  engine::Ref<engine::BoxCollider2D> hoverCollider;

  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital