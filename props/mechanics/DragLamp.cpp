#include "props/mechanics/DragLamp.h"

#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

void DragLamp::SetChainKinematic(bool on) {
  for (auto& b : allRigidbody2Ds)
    if (engine::Rigidbody2D* body = b.get()) body->SetIsKinematic(on);
}

void DragLamp::Start() {
  SetChainKinematic(true);
  cam = engine::Camera::main();
}

void DragLamp::OnPointerDown(engine::PointerEventData& e) {
  dragging = true;
  pointer = e.position;
  SetChainKinematic(false);
  if (rb) rb->SetGravityScale(0);
}

void DragLamp::OnPointerUp(engine::PointerEventData& e) {
  dragging = false;
  pointer = e.position;
  // The chain stays where it is.
  SetChainKinematic(true);
}

void DragLamp::Update() {
  if (!rb) return;
  // The room takes the world's pointer events, so the press is also watched
  // for here: a pointer coming down on the lamp's own collider.
  const bool pressed = engine::Input::touchCount() > 0;
  // The camera of the scene that was showing at start may have gone with it.
  if (!cam) cam = engine::Camera::main();
  if (pressed && !wasPressed_ && !dragging && cam) {
    const engine::Vector2 at = engine::Input::mousePosition();
    const engine::Vector3 w = cam->ScreenToWorldPoint({at.x, at.y, 0});
    if (auto* c = GetComponent<engine::Collider2D>(); c && c->OverlapPoint({w.x, w.y})) {
      engine::PointerEventData e;
      e.position = at;
      OnPointerDown(e);
    }
  } else if (!pressed && wasPressed_ && dragging) {
    engine::PointerEventData e;
    e.position = engine::Input::mousePosition();
    OnPointerUp(e);
  }
  wasPressed_ = pressed;
  if (!dragging) {
    rb->SetGravityScale(1);
    return;
  }
  pointer = engine::Input::mousePosition();
  if (!cam) return;
  const engine::Vector3 w = cam->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  rb->MovePosition({w.x, w.y});
}

void DragLamp::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.refs("allRigidbody2Ds", allRigidbody2Ds);
  f.ref("rb", rb);
  f.ref("cam", cam);
}

}  // namespace Game::Props