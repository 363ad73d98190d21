#pragma once
#include <string>

#include "core/ID.h"

namespace Core {

// One row of the merge table: two merge kinds, in either order, and the asset
// path of the object they make together.
struct MergeItems {
  ID::MergeID A = ID::MergeID::DEFAULT;
  ID::MergeID B = ID::MergeID::DEFAULT;
  std::string path;
};

}  // namespace Core
