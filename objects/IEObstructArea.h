#pragma once
// An invisible area no released object may rest in (behind a bed head, in
// the gap under a counter). It pushes the object out through the nearest of
// its open sides, then lets it go again so whatever is there takes it.
#include "core/IEntity.h"

namespace Game::inline Objects {

class IEObstructArea : public Core::IEntity {
  ENGINE_COMPONENT(IEObstructArea)
 public:
  // Gap left between the area and a pushed-out object (world units); less
  // for characters and pets, whose colliders are drawn tight.
  static constexpr float kGap = 0.5f;
  static constexpr float kCharacterGap = 0.25f;

  // Authored: the sides an object may leave by. None open: the bottom.
  bool handleLeft = false;
  bool handleRight = false;
  bool handleTop = false;
  bool handleBottom = false;

  enum class Side { Left, Right, Top, Bottom };

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  // The side an object at `at` (world) leaves by.
  Side ExitSide(engine::Vector3 at);
  // Where the object is pushed to (world).
  engine::Vector3 Distance(Core::IObject* interactee);
  // The push has ended: the object is let go again.
  void OnInteracteeMove(Core::IObject* interactee);
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Objects