/*
 * Grows a lens when the object is picked up, shrinks it to nothing on release, and pushes it back
 * toward the room while it is dragged. Init must come first: it records the lens's rest position,
 * the scrolling layer's edges and how far the pivot sits from the object's top and bottom. The
 * child camera is switched on at pick-up and off again once a shrink has run its course.
 */
#include "objects/IOMagnifyingGlass.h"

#include <algorithm>

#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "library/Easing.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace Game::inline Objects {

void IOMagnifyingGlass::Init() {
  IOSimple::Init();
  const float pivotY = transform()->position().y;
  _topOffset = pivotY - Top();
  _bottomOffset = pivotY - Bottom();
  if (engine::Transform* holder = glassParent.get()) {
    holder->SetLocalScale({0, 0, 0});
    magnifyingGlassCollider = holder->gameObject()->GetComponentInChildren<engine::BoxCollider2D>(true);
  }
  Core::InteractiveSystem* room = ISystem();
  if (Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr) {
    sceneLeft = layer->Left();
    sceneRight = layer->Right();
    sceneTop = layer->Top();
    sceneBottom = layer->Bottom();
  }
  cam = GetComponentInChildren<engine::Camera>(true);
  if (engine::Camera* c = cam.get()) c->SetEnabled(false);
  if (engine::Transform* lens = glassTransform.get()) initialLocalPos = lens->localPosition();
}

engine::Bounds IOMagnifyingGlass::ColliderBounds() {
  if (engine::BoxCollider2D* lens = magnifyingGlassCollider.get()) return lens->bounds();
  if (engine::BoxCollider2D* own = MainCollider()) return own->bounds();
  return engine::Bounds{};
}

// Init's offsets turn limits on the object's edges into limits on its pivot. With the pivot
// mid-way up a glass 2 units tall they are -1 and 1, so y stays within -10.52 and -1. A glass
// taller than the room would put the upper limit below the lower one, which std::clamp does not
// allow, hence the max.
engine::Vector3 IOMagnifyingGlass::OnPositionUpdate(engine::Vector3 p) {
  // Top at or below y 0, bottom at or above the room's floor line.
  p.y = std::clamp(p.y, _bottomOffset - kRoomDepth, std::max(_topOffset, _bottomOffset - kRoomDepth));
  return IOSimple::OnPositionUpdate(p);
}

void IOMagnifyingGlass::OnSelected() {
  IOSimple::OnSelected();
  if (engine::Camera* c = cam.get()) c->SetEnabled(true);
  if (engine::Transform* lens = glassTransform.get()) lens->SetLocalPosition(initialLocalPos);
  StartCoroutine(ScaleGlass(1, kGrowSpeed));
}

void IOMagnifyingGlass::OnReleased() {
  StartCoroutine(ScaleGlass(-1, kShrinkSpeed));
  IOSimple::OnReleased();
}

// An ease-out covers most of the change early: at p 0.5 a grow is at 0.875 and a shrink at 0.125.
// The last step of ScaleGlass can carry p past 1, and the clamp keeps the scale from going above 1
// or below 0.
float IOMagnifyingGlass::LensScale(int dir, float p) {
  float e = Core::Easing::EaseOutCubic(0, 1, p);
  if (dir != 1) e = 1 - e;
  return std::clamp(e, 0.0f, 1.0f);
}

engine::Routine IOMagnifyingGlass::ScaleGlass(int dir, float scaleSpeed) {
  float p = 0;
  while (true) {
    p += engine::Time::deltaTime() * scaleSpeed;
    const float e = LensScale(dir, p);
    if (engine::Transform* holder = glassParent.get()) holder->SetLocalScale({e, e, e});
    if (p > 1) break;
    co_await engine::Wait::NextFrame();
  }
  // The camera stays on until the lens has shrunk completely, about 0.29 seconds at kShrinkSpeed.
  if (dir == -1)
    if (engine::Camera* c = cam.get()) c->SetEnabled(false);
}

void IOMagnifyingGlass::IUpdate() {
  IOSimple::IUpdate();
  engine::Transform* lens = glassTransform.get();
  if (!lens) return;
  engine::Vector3 local = lens->localPosition();
  if (IsSelected()) {
    const engine::Bounds b = ColliderBounds();
    // The left edge is tested before the right and the top before the bottom, so a lens
    // overhanging both sides is corrected for the first one alone.
    if (b.min().x < sceneLeft) local.x += sceneLeft - b.min().x;
    else if (b.max().x > sceneRight) local.x -= b.max().x - sceneRight;
    if (b.max().y > sceneTop) local.y -= b.max().y - sceneTop;
    else if (b.min().y < sceneBottom) local.y += sceneBottom - b.min().y;
    local.z = 0;
  }
  // The pull toward rest follows the edge push in the same frame: a lens pushed 1 unit from rest
  // ends at 0.75. Once let go, only the pull is left and the offset fades by a quarter per frame.
  lens->SetLocalPosition(engine::Vector3::Lerp(local, initialLocalPos, kLensReturn));
}

void IOMagnifyingGlass::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("glassParent", glassParent);
  f.ref("glassTransform", glassTransform);
}

}  // namespace Game::Objects
