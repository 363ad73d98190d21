#pragma once
// Loaders for sprites and textures under the content folder. Keys name the
// file ("sprites/ball.svg"); a key without an extension tries .svg, then .png.
// An optional "<file>.sprite.json" next to the image sets
//   {"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "filterMode": "Point"|"Bilinear"}.
#include <string>

namespace engine {

namespace SpriteAssets {
void RegisterLoaders();
// The file a key resolves to, or empty when there is none.
std::string ResolvePath(const std::string& key);
}  // namespace SpriteAssets

}  // namespace engine
