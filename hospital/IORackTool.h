#pragma once
// A hand tool tied to its rack: the finger can carry it only within
// `moveRadius` of the rack, and let go anywhere it goes back into the rack.
#include "engine/core/Object.h"
#include "objects/IOSimple.h"

namespace Game::inline Hospital {

class IObjectHolder;

class IORackTool : public IOSimple {
 public:
  // --- authored ---
  // None: the rack it was first found in.
  engine::Ref<IObjectHolder> holder;
  float moveRadius = 3;

  // `p` pulled onto the circle of `radius` round `anchor` (in x and y) when
  // it lies outside; the depth is the anchor's when `anchorDepth`.
  static engine::Vector3 Tethered(engine::Vector3 p, engine::Vector3 anchor, float radius, bool anchorDepth);
  bool OutOfReach(engine::Vector3 p) const;
  // Hands the tool to its rack; false when the rack would not take it.
  bool BackToRack();

  engine::Vector3 OnPositionUpdate(engine::Vector3 newPosition) override;
  void IUpdate() override;
  void OnReleased() override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  // The dental tool and the probe sink to the rack's depth when pulled in.
  virtual bool TakesAnchorDepth() const { return true; }
  void FindRack();
  // Ends a hover still under way, as a drop would.
  void EndHover();
};

}  // namespace Game::Hospital