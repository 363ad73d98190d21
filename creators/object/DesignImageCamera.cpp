/*
 * Isolates a design on its own layer for as long as the object lives, so that one camera can
 * picture it without the rest of the scene. The constructor saves what it changes, Render can then
 * be called repeatedly, and the destructor puts everything back. The camera and the design's
 * objects must outlive it, as it holds them by bare pointers.
 */
#include "creators/object/DesignImageCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Game::inline Creators {

DesignImageCamera::DesignImageCamera(engine::Camera* camera, engine::Transform* design) : camera_(camera) {
  const int layer = engine::Layers::Index(kLayer);
  std::vector<engine::Transform*> stack{design};
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    if (!t) continue;
    // The old layer is noted before the change, object by object, since children may be on
    // different layers. A null design ends the walk with nothing noted.
    layers_.push_back({t->gameObject(), t->gameObject()->layer()});
    t->gameObject()->SetLayer(layer);
    for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i));
  }
  if (!camera_) return;
  mask_ = camera_->cullingMask();
  position_ = camera_->transform()->position();
  rotation_ = camera_->transform()->rotation();
  size_ = camera_->orthographicSize();
  camera_->SetCullingMask(1u << layer);
}

DesignImageCamera::~DesignImageCamera() {
  for (auto& [o, layer] : layers_) o->SetLayer(layer);
  if (!camera_) return;
  camera_->SetCullingMask(mask_);
  camera_->transform()->SetPosition(position_);
  camera_->transform()->SetRotation(rotation_);
  camera_->SetOrthographicSize(size_);
}

std::shared_ptr<engine::Texture2D> DesignImageCamera::Render(int width, int height, engine::Vector2 at, float z,
                                                             engine::Quaternion rotation, float orthographicSize) {
  if (!camera_) return nullptr;
  engine::RenderTexture target(width, height);
  engine::RenderTexture* previousTarget = camera_->targetTexture();
  camera_->SetTargetTexture(&target);
  // Place, rotation and size stay changed between renders; only the destructor restores them.
  camera_->transform()->SetPosition({at.x, at.y, z});
  camera_->transform()->SetRotation(rotation);
  camera_->SetOrthographicSize(orthographicSize);
  engine::RenderTexture* previous = engine::RenderTexture::active();
  camera_->Render();
  engine::RenderTexture::SetActive(&target);
  std::shared_ptr<engine::Texture2D> texture = target.ReadBack();
  engine::RenderTexture::SetActive(previous);
  // target is a local, so the camera must let go of it before this returns.
  camera_->SetTargetTexture(previousTarget);
  return texture;
}

}  // namespace Game::inline Creators
