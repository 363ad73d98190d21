#pragma once
// Renders a design with the creator's image camera, alone: while it lives,
// the design's objects are on a layer of their own that only the camera
// sees; the camera's target, place, size and mask and the objects' layers
// are put back when it goes. Images are read back as textures.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class SceneObject;
class Texture2D;
class Transform;
}  // namespace engine

namespace Game::inline Creators {

class DesignImageCamera {
 public:
  static constexpr const char* kLayer = "ObjectImage";

  DesignImageCamera(engine::Camera* camera, engine::Transform* design);
  ~DesignImageCamera();
  DesignImageCamera(const DesignImageCamera&) = delete;
  DesignImageCamera& operator=(const DesignImageCamera&) = delete;

  // A width x height image of what the camera sees centred on `at` (world),
  // `orthographicSize` world units up and down; null when none was read.
  std::shared_ptr<engine::Texture2D> Render(int width, int height, engine::Vector2 at, float z,
                                            engine::Quaternion rotation, float orthographicSize);

 private:
  engine::Camera* camera_;
  std::vector<std::pair<engine::SceneObject*, int>> layers_;
  unsigned mask_ = 0;
  engine::Vector3 position_;
  engine::Quaternion rotation_;
  float size_ = 0;
};

}  // namespace Game::inline Creators
