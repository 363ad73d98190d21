#pragma once
// Per-renderer shader values by name. The sprite renderer honours:
//   "_ClipThreshold" (float 0..1) draw only that bottom fraction of the sprite
//   "_Tint"          (colour)     multiplies the renderer colour
//   "_MainTex"       (texture)    drawn instead of the sprite's texture
// Other names are stored and read back untouched.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture2D;

class MaterialPropertyBlock {
 public:
  void SetFloat(const std::string& name, float v) { floats_[name] = v; }
  void SetInt(const std::string& name, int v) { floats_[name] = static_cast<float>(v); }
  void SetColor(const std::string& name, const Color& c) { colors_[name] = c; }
  void SetVector(const std::string& name, const Vector3& v) { vectors_[name] = v; }
  void SetTexture(const std::string& name, std::shared_ptr<Texture2D> t) { textures_[name] = std::move(t); }

  // Missing names read as 0, clear, zero and nullptr.
  float GetFloat(const std::string& name) const;
  int GetInt(const std::string& name) const { return Mathf::RoundToInt(GetFloat(name)); }
  Color GetColor(const std::string& name) const;
  Vector3 GetVector(const std::string& name) const;
  std::shared_ptr<Texture2D> GetTexture(const std::string& name) const;

  bool HasFloat(const std::string& name) const { return floats_.count(name) > 0; }
  bool HasColor(const std::string& name) const { return colors_.count(name) > 0; }
  bool HasVector(const std::string& name) const { return vectors_.count(name) > 0; }
  bool HasTexture(const std::string& name) const { return textures_.count(name) > 0; }
  bool isEmpty() const { return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty(); }
  void Clear();

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, Vector3> vectors_;
  std::map<std::string, std::shared_ptr<Texture2D>> textures_;
};

}  // namespace engine
