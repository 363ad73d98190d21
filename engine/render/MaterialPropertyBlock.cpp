/*
 * Looks values up in four separate maps, one per kind, so the same name can hold a float and a
 * colour at once; reading a missing name adds no entry, and the Has checks stay true to what was
 * set.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Texture2D.h"

namespace engine {

float MaterialPropertyBlock::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

Color MaterialPropertyBlock::GetColor(const std::string& name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::clear() : it->second;
}

Vector3 MaterialPropertyBlock::GetVector(const std::string& name) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? Vector3::zero() : it->second;
}

std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

// Also gives up this block's share in the textures it held.
void MaterialPropertyBlock::Clear() {
  floats_.clear();
  colors_.clear();
  vectors_.clear();
  textures_.clear();
}

}  // namespace engine
