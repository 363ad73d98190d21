#pragma once
// The upper, upright part of a room's backdrop. An object let go in front of
// it hangs on it (wall mounts: pictures, clocks), bounces off it (balls), or
// falls straight down until something below catches it: a standing surface,
// a piece of grouped furniture, or finally the foot of the wall.
#include <array>
#include <string>

#include "core/IEntity.h"
#include "core/LerpFunction.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace Core {

class IEWall : public IEntity {
  ENGINE_COMPONENT(IEWall)
 public:
  // Only the nearest this many colliders below a falling object count.
  static constexpr int kRaycastHitCount = 25;
  // Wall mounts hang this share of the wall's depth in front of it.
  static constexpr float kWallMountDepthShare = 0.25f;

  // Authored: the collider size and the wall's depth span.
  float width = 50;
  float height = 50;
  float depth = 50;
  LerpFunction lerpFunction;
  engine::ContactFilter2D filter2D;
  std::array<engine::RaycastHit2D, kRaycastHitCount> raycastHits{};
  std::string _objectStickOnWallSound = "Sticker Pop 2";

  void Init() override;
  bool OnHandleInteractee(IObject* interactee) override;
  // Lets the object fall from where it is; always true.
  virtual bool HandleGroundBelow(IObject* interactee);
  // The same fall with a given landing height (surfaces still catch it).
  virtual bool HandleGroundBelow2(IObject* interactee, float bottom);
  void PlayStickSound();
  void SerializeFields(engine::Fields& f) override;

 private:
  // Casts down from the object; the hit count.
  int CastDown(IObject* interactee);
  // The entity of hit i, unless it is the object (or part of it).
  IEntity* EntityHit(IObject* interactee, int i);
  // A standing surface below (not a ground) that takes the object.
  bool CatchOnSurface(IObject* interactee, IEntity* e, int i);
};

}  // namespace Core
