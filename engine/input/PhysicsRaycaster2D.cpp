/*
 * Finds the scene object under a screen point by asking each eligible camera's physics raycaster
 * for the colliders there, and reads the layer mask that limits the search. The caller's accept
 * test decides which collider's object is taken.
 */
#include "engine/input/PhysicsRaycaster2D.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/detail/WorldRaycast.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace engine {

void PhysicsRaycaster2D::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  // Either a raw mask or a list of layer names.
  if (f.reading() && f.has("eventMask") && f.node()["eventMask"].is_array()) {
    // The list replaces the old mask, so an empty one leaves no layer selected.
    unsigned m = 0;
    for (auto& n : f.node()["eventMask"]) {
      if (n.is_string()) m |= Layers::Mask(n.get<std::string>());
      else Log::Warning("PhysicsRaycaster2D.eventMask: layer names expected");
    }
    eventMask_ = m;
    return;
  }
  f("eventMask", eventMask_);
}

namespace detail {

SceneObject* RaycastWorld(Vector2 screenPos, const std::function<bool(SceneObject*)>& accept, Camera** camOut,
                         std::weak_ptr<bool>* camLife) {
  // Cleared first, so a miss never leaves an earlier camera behind.
  if (camOut) *camOut = nullptr;
  if (camLife) camLife->reset();
  std::vector<Camera*> cams = Camera::allCameras();  // ascending depth
  // Backwards, so the camera with the highest depth is asked first.
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    Camera* cam = *it;
    // Such a camera draws into a texture, not at this screen point.
    if (cam->targetTexture()) continue;
    auto* rc = cam->GetComponent<PhysicsRaycaster2D>();
    if (!rc || !rc->isActiveAndEnabled()) continue;
    if (!cam->pixelRect().Contains(screenPos)) continue;
    const Vector3 w = cam->ScreenToWorldPoint(Vector3(screenPos.x, screenPos.y, 0.0f));
    for (Collider2D* col : Physics2D::OverlapPointAll(Vector2(w.x, w.y), rc->eventMask())) {
      if (!col) continue;
      SceneObject* o = col->gameObject();
      // A refused collider does not block: the search goes on to the next one, then to lower
      // cameras.
      if (!accept || accept(o)) {
        if (camOut) *camOut = cam;
        if (camLife) *camLife = cam->LifeToken();
        return o;
      }
    }
  }
  return nullptr;
}

}  // namespace detail
}  // namespace engine
