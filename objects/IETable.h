#pragma once
// A table standing in the room. What is let go in front of its legs (below
// the top) drops to the table's foot; what reaches the top is left to the
// table tops. Its record carries the records of its tops.
#include "core/surfaces/IEWall.h"

namespace Game::inline Objects {

class IETable : public Core::IEWall {
  ENGINE_COMPONENT(IETable)
 public:
  // Below the top's edge by less than this, an object is the top's to take.
  static constexpr float kTopMargin = 0.5f;

  // Authored: height of the top above the table's position (world units).
  float tableHalf = 0;
  bool obstructHandle = true;

  bool OnHandleInteractee(Core::IObject* interactee) override;
  // {"name", "children": [one record per active table top, in search order]}.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Objects