#pragma once
// A spray can: held still over a wall drawing for half a second it starts to
// spray its colour there; held over a graffiti sticker on the wall for a
// second it bakes its colour through the sticker's stencil.
#include "objects/IOSimple.h"

namespace Game::inline Props {

class IOSprayCan : public IOSimple {
  ENGINE_COMPONENT(IOSprayCan)
 public:
  // Half-size in pixels of a spray dab.
  static constexpr int kPenWidth = 10;
  // Seconds over a sticker before its stencil takes paint.
  static constexpr float kStencilHold = 1.0f;

  engine::Color color{0.2f, 0.6f, 1.0f, 1.0f};

  void Init() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  float stickerTime_ = 0;
};

}  // namespace Game::Props