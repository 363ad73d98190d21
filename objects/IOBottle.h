#pragma once
// A bottle or jug: pours into glasses, is drunk from, waters the dough
// maker when it is the water jug and is scanned when it is a medicine. A
// throwaway one shrinks away once it is put down empty.
#include "objects/IOLiquidFiller.h"

namespace Game::inline Objects {

class IOBottle : public IOLiquidFiller {
  ENGINE_COMPONENT(IOBottle)
 public:
  static constexpr float kShrinkAwaySeconds = 0.5f;

  // --- authored ---
  // The spout; the hover shape while held.
  engine::Ref<engine::Collider2D> openCollider;
  bool fillAtStart = false;
  bool destroyOnEmpty = false;
  bool isMedicine = false;

  void Init() override;
  void OnReleased() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SetDefaultInteracteeCollider() override;
  void SetNewInteracteeCollider() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Objects