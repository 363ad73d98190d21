#pragma once
// Which colliders a filtered query (OverlapCollider) reports. A default filter
// filters nothing but triggers, as in the engine this mirrors: useTriggers
// false leaves trigger colliders out. NoFilter() lets everything through.
#include <limits>

namespace engine {

struct ContactFilter2D {
  bool useTriggers = false;
  bool useLayerMask = false;
  bool useDepth = false;
  unsigned layerMask = 0xffffffffu;
  // Inclusive range of the colliders' world z, used with useDepth.
  float minDepth = -std::numeric_limits<float>::infinity();
  float maxDepth = std::numeric_limits<float>::infinity();

  static ContactFilter2D NoFilter() {
    ContactFilter2D f;
    f.useTriggers = true;
    return f;
  }
  ContactFilter2D& SetLayerMask(unsigned mask) {
    layerMask = mask;
    useLayerMask = true;
    return *this;
  }
  void ClearLayerMask() {
    useLayerMask = false;
    layerMask = 0xffffffffu;
  }
  ContactFilter2D& SetDepth(float lo, float hi) {
    minDepth = lo;
    maxDepth = hi;
    useDepth = true;
    return *this;
  }
  void ClearDepth() {
    useDepth = false;
    minDepth = -std::numeric_limits<float>::infinity();
    maxDepth = std::numeric_limits<float>::infinity();
  }
};

}  // namespace engine
