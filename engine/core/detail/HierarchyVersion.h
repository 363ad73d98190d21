#pragma once
// Grows whenever any transform's parent changes, so a cache of what lies
// above an object (the sorting groups a renderer sorts under) can tell when
// to look again. Private to engine.

namespace engine::detail {

unsigned HierarchyVersion();

}  // namespace engine::detail
