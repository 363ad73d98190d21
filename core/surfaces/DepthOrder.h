#pragma once
// The depth-ordered object lists of shelves and table tops: furthest back
// first (the objects' own comparison), and each object's sibling index is
// its list position, so draw order follows depth.
#include <vector>

#include "engine/core/Object.h"

namespace Core {

class IObject;

struct DepthOrder {
  // Adds `o` (once), drops entries that are gone, sorts, renumbers.
  static void Add(std::vector<engine::Ref<IObject>>& list, IObject* o);
  static void Remove(std::vector<engine::Ref<IObject>>& list, IObject* o);
  static bool Contains(const std::vector<engine::Ref<IObject>>& list, const IObject* o);
};

}  // namespace Core
