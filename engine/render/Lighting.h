#pragma once
// The global 2D light as renderers see it.
#include <string>

#include "engine/core/Math.h"

namespace engine {

namespace Lighting {
// colour * intensity of the first enabled global Light2D (alpha 1); white
// when there is none, so unlit scenes look as authored.
Color globalColor();
// Whether renderers on this sorting layer are multiplied by the global light.
bool IsLit(const std::string& sortingLayer);
void SetLayerLit(const std::string& sortingLayer, bool lit);
}  // namespace Lighting

}  // namespace engine
