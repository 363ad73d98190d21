#pragma once
// The ice-cream scoop (kind 84): dipped in a tub it carries a ball of that
// flavour (another flavour swaps it, the same one changes nothing); over a
// mouth the ball is eaten, over a glass or a cone it is served there.
#include <string>

#include "engine/core/Math.h"
#include "objects/IOSimple.h"

namespace Game::inline Objects { class IOEatable; }
namespace Game::inline Hospital {


class IOScoop : public IOSimple {
  ENGINE_COMPONENT(IOScoop)
 public:
  // Seconds a ball lasts in a mouth.
  static constexpr float kEatSeconds = 1.0f;

  // --- authored ---
  // Where the ball sits on the scoop.
  engine::Vector3 placement;
  std::string sound;

  // --- state ---
  engine::Ref<IOEatable> child;

  IOEatable* Carried() const { return child.get(); }

  void Init() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  bool Dip(class IOIceCreamTub* tub);
  void Serve(Core::IEntity* to);
};

}  // namespace Game::Hospital