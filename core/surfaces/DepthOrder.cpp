/*
 * Maintains lists in which position, depth and sibling index agree. Add restores that agreement in
 * full, while Remove only takes entries out.
 */
#include "core/surfaces/DepthOrder.h"

#include <algorithm>

#include "core/IObject.h"
#include "engine/core/Transform.h"

namespace Core {

bool DepthOrder::Contains(const std::vector<engine::Ref<IObject>>& list, const IObject* o) {
  return std::any_of(list.begin(), list.end(), [o](const engine::Ref<IObject>& r) { return r.get() == o; });
}

void DepthOrder::Add(std::vector<engine::Ref<IObject>>& list, IObject* o) {
  // Gone entries must leave before the sort, because the comparison dereferences them.
  list.erase(std::remove_if(list.begin(), list.end(), [](const engine::Ref<IObject>& r) { return !r; }), list.end());
  if (o && !Contains(list, o)) list.emplace_back(o);
  // An object already listed is still sorted again, so Add also refreshes the order after a depth
  // change. Ties keep their earlier order.
  std::stable_sort(list.begin(), list.end(), [](const engine::Ref<IObject>& a, const engine::Ref<IObject>& b) {
    return a->CompareTo(b.get()) < 0;
  });
  for (size_t i = 0; i < list.size(); ++i) list[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

void DepthOrder::Remove(std::vector<engine::Ref<IObject>>& list, IObject* o) {
  list.erase(std::remove_if(list.begin(), list.end(), [o](const engine::Ref<IObject>& r) { return !r || r.get() == o; }),
             list.end());
}

}  // namespace Core
