/*
 * Shakes the camera through a helper node: a tween moves the node, and LateUpdate adds the node's
 * local position to the room's camera position. Start creates the node and listens to the door,
 * whose state starts or ends the shake. TakeOffAfterDrawing puts the camera back at the end of a
 * shaken frame, and Stop clears the tween, the offset and the scroll lock together.
 */
#include "props/scene/OnActionCameraShake.h"

#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "objects/IOSimpleTap.h"

namespace Game::inline Props {

void OnActionCameraShake::Start() {
  if (!offset_) {
    engine::SceneObject* node = engine::SceneObject::Create("CameraShakeOffset", gameObject()->scene());
    node->transform()->SetParent(transform(), false);
    offset_ = node->transform();
  }
  IOSimpleTap* door = simpleTap.get();
  if (!door || listener_) return;
  engine::Ref<OnActionCameraShake> self(this);
  listener_ = door->AddOnTapped([self](int state) {
    if (OnActionCameraShake* me = self.get()) me->ShakeCameraOnDoorOpen(state);
  });
}

void OnActionCameraShake::LateUpdate() {
  engine::Transform* offset = offset_.get();
  if (!tween || !offset) return;
  Core::InteractiveSystem* room = Core::InteractiveSystem::Current();
  engine::Camera* cam = room ? room->Camera() : nullptr;
  if (!cam) return;
  // Built from cameraPosition each time, so offsets do not add up from frame to frame.
  cam->transform()->SetLocalPosition(room->cameraPosition + offset->localPosition());
  // applied_ stays set until the routine has run, which keeps it to one pending routine.
  if (!applied_) StartCoroutine(TakeOffAfterDrawing());
  applied_ = true;
}

engine::Routine OnActionCameraShake::TakeOffAfterDrawing() {
  co_await engine::Wait::EndOfFrame();
  applied_ = false;
  Core::InteractiveSystem* room = Core::InteractiveSystem::Current();
  if (engine::Camera* cam = room ? room->Camera() : nullptr) cam->transform()->SetLocalPosition(room->cameraPosition);
}

engine::Vector3 OnActionCameraShake::Offset() const {
  const engine::Transform* offset = offset_.get();
  return tween && offset ? offset->localPosition() : engine::Vector3::zero();
}

void OnActionCameraShake::OnDestroy() {
  if (IOSimpleTap* door = simpleTap.get(); door && listener_) door->RemoveOnTapped(listener_);
  listener_ = 0;
  if (tween) tween->Kill();
  tween.reset();
}

void OnActionCameraShake::LockScrolling(bool locked) {
  Core::InteractiveSystem* room = Core::InteractiveSystem::Current();
  if (Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr) layer->lockX = locked;
}

void OnActionCameraShake::ShakeCameraOnDoorOpen(int state) {
  if (state == 1) {
    engine::Transform* offset = offset_.get();
    // Checked before the lock, because without a node no tween would run to free scrolling again.
    if (!offset) return;
    LockScrolling(true);
    // Opening again in mid-shake starts over from zero rather than on top of the old offset.
    if (tween) tween->Kill();
    offset->SetLocalPosition(engine::Vector3::zero());
    engine::Ref<OnActionCameraShake> self(this);
    // Scrolling stays locked through the delay and the shake, 0.28 + 2.5 = 2.78 s, unless the door
    // closes sooner.
    tween = engine::DOShakePosition(offset, kDuration, kStrength, kVibrato, kRandomness, true)
                ->SetDelay(kDelay)
                ->OnComplete([self] {
                  if (OnActionCameraShake* me = self.get()) me->Stop();
                })
                ->SetLink(offset->gameObject());
  } else if (state == 0) {
    if (tween) tween->Complete();
    // Also covers a close with no tween running; a second Stop in a row changes nothing more.
    Stop();
  }
}

void OnActionCameraShake::Stop() {
  LockScrolling(false);
  tween.reset();
  if (engine::Transform* offset = offset_.get()) offset->SetLocalPosition(engine::Vector3::zero());
  Core::InteractiveSystem* room = Core::InteractiveSystem::Current();
  if (engine::Camera* cam = room ? room->Camera() : nullptr) cam->transform()->SetLocalPosition(room->cameraPosition);
}

void OnActionCameraShake::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("simpleTap", simpleTap);
}

}  // namespace Game::Props
