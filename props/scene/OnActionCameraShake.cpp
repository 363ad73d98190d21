#include "props/scene/OnActionCameraShake.h"

#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "objects/IOSimpleTap.h"

namespace Game {

void OnActionCameraShake::Start() {
  IOSimpleTap* door = simpleTap.get();
  if (!door || listener_) return;
  engine::Ref<OnActionCameraShake> self(this);
  listener_ = door->AddOnTapped([self](int state) {
    if (OnActionCameraShake* me = self.get()) me->ShakeCameraOnDoorOpen(state);
  });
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
    Core::InteractiveSystem* room = Core::InteractiveSystem::Current();
    engine::Camera* cam = room && room->Camera() ? room->Camera() : engine::Camera::main();
    if (!cam) return;
    LockScrolling(true);
    if (tween) tween->Kill();
    engine::Ref<OnActionCameraShake> self(this);
    tween = engine::DOShakePosition(cam->transform(), kDuration, kStrength, kVibrato, kRandomness, true)
                ->SetDelay(kDelay)
                ->OnComplete([self] {
                  if (OnActionCameraShake* me = self.get()) me->LockScrolling(false);
                })
                ->SetLink(cam->gameObject());
  } else if (state == 0) {
    if (tween) tween->Complete();
    LockScrolling(false);
    tween.reset();
  }
}

void OnActionCameraShake::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("simpleTap", simpleTap);
}

}  // namespace Game
