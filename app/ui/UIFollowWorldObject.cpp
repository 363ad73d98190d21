/*
 * Projects the target's world point through a camera and moves this UI object there, showing its
 * graphics only while the target is active.
 */
#include "app/ui/UIFollowWorldObject.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace Game::inline App {

void UIFollowWorldObject::Follow() {
  engine::Transform* t = target.get();
  engine::Camera* cam = viewCamera.get() ? viewCamera.get() : engine::Camera::main();
  if (!t || !cam) return;
  const bool shown = t->gameObject()->activeInHierarchy();
  // Toggles the graphics and not this object, so LateUpdate keeps running and can show them again.
  for (engine::Graphic* g : GetComponentsInChildren<engine::Graphic>(true)) g->SetEnabled(shown);
  if (!shown) return;
  const engine::Vector3 p = cam->WorldToScreenPoint(t->position() + worldOffset);
  // The projected depth is dropped; the object keeps its own z.
  transform()->SetPosition({p.x, p.y, transform()->position().z});
}

void UIFollowWorldObject::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("target", target);
  f("worldOffset", worldOffset);
  f.ref("viewCamera", viewCamera);
}

}  // namespace Game::App
