#pragma once
// A shelf board. Objects let go above its base line settle on that line at
// the shelf's depth; objects let go lower keep their height with a
// pseudo-depth. It keeps its objects ordered by depth, may keep them inside
// its sides, and can catch objects falling past it through a second collider.
#include <vector>

#include "core/LerpFunction.h"
#include "core/surfaces/IEGround.h"
#include "engine/ui/Signal.h"

namespace engine {
class BoxCollider2D;
}

namespace Core {

class IEShelf : public IEGround {
  ENGINE_COMPONENT(IEShelf)
 public:
  // Authored: height of the board above the shelf's position.
  float baseLine = 0;
  bool keepInsideColliderArea = false;
  // Take grouped furniture even when it does not ask for tables.
  bool handleWrapper = false;
  // The area that catches falling objects (optional).
  engine::Ref<engine::BoxCollider2D> obstructCollider;
  // The depth span of the z rule: height / 2 + baseLine.
  float newHeight = 0;
  // How far an object may stick out and still be taken.
  float boundaryOffset = 0.6f;
  // The objects on the shelf, furthest back first.
  std::vector<engine::Ref<IObject>> childrenList;
  LerpFunction lerpFunction;
  engine::Signal<IObject*> OnChildAdded;
  engine::Signal<IObject*> OnChildDetached;

  engine::Vector3 Position() const;

  void Init() override;
  bool OnHandleInteractee(IObject* interactee) override;
  bool OnObstructInteractee(IObject* interactee) override;
  void OnChildAttached(IEntity* child) override;
  void OnChildRemoved(IEntity* child) override;
  bool HandleEntityOnSceneLoad(IObject* interactee, const nlohmann::json& node) override;
  float GetZOrder(float bottom) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  bool AdmitsObject(IObject* interactee);
};

}  // namespace Core
