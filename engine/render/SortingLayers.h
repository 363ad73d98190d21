#pragma once
// Sorting layers by name, drawn in list order (first is at the back).
#include <string>
#include <vector>

namespace engine {

namespace SortingLayers {
// Replaces the order. "Default" is added at the front when missing.
void Set(const std::vector<std::string>& namesBackToFront);
const std::vector<std::string>& Names();
// Position in the order; unknown names log once and sort as "Default".
int IndexOf(const std::string& name);
bool Exists(const std::string& name);
// Grows whenever the order is replaced, so cached indices can tell.
unsigned version();
}  // namespace SortingLayers

}  // namespace engine
