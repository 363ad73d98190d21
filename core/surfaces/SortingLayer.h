#pragma once
// Names of the two sorting layers renderers are put on.
namespace Core {

struct SortingLayer {
  // Lit by the room's 2D lights.
  static constexpr const char* Lighting = "Default";
  // Ignores the lights (palettes, effects that must stay bright at night).
  static constexpr const char* NoLighting = "Layer_NoLighting";
};

}  // namespace Core
