/*
 * Flies a prop by joystick and lands it again. A tap or an arrival on the seat goes through
 * ToggleDroneState, which sets isFlying; that flag then decides whether IUpdate steers the drone
 * or leaves it to IOSimple, and how touches are answered. The joystick comes from a
 * DroneController that the room owns.
 */
#include "objects/IODrone.h"

#include <algorithm>

#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "objects/DroneController.h"
#include "objects/DroneJoystick.h"
#include "objects/IOChair.h"

namespace Game::inline Objects {

namespace {
constexpr int kDroneFilter[] = {Core::ID::GROUND, Core::ID::WALL,    Core::ID::GROUNDSURFACE, Core::ID::BOUNDARIES,
                                Core::ID::BASKET, Core::ID::DUSTBIN, Core::ID::TRASH};
}  // namespace

DroneController* IODrone::Controller() const {
  Core::InteractiveSystem* room = ISystem();
  return room ? dynamic_cast<DroneController*>(room->droneController.get()) : nullptr;
}

void IODrone::Init() {
  // Not an ordinary prop: only the movable-object set-up and its own filter.
  IObject::Init();
  id = Core::ID::DRONE;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors(kDroneFilter);
  audioSource = GetComponent<engine::AudioSource>();
  if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
  if (Core::InteractiveSystem* room = ISystem()) {
    // The first drone to initialise creates the room's controller; later ones find it and share
    // it.
    if (!room->droneController) room->droneController = std::make_unique<DroneController>(room);
    if (DroneController* c = Controller()) joystick = c->GetDroneController(joystickCanvas.get());
  }
  // A non-zero seatListener_ marks a live subscription, so a second Init does not add another.
  if (IOChair* seat = _chair.get(); seat && !seatListener_) {
    engine::Ref<IODrone> self(this);
    seatListener_ = seat->OnObjectAdded.AddListener([self](Core::IObject* o) {
      if (IODrone* d = self.get()) d->StartDrone(o);
    });
  }
}

void IODrone::OnDestroy() {
  if (IOChair* seat = _chair.get(); seat && seatListener_) seat->OnObjectAdded.RemoveListener(seatListener_);
  seatListener_ = 0;
  IOSimple::OnDestroy();
}

Core::IObject* IODrone::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  if (isFlying) return this;
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

Core::IObject* IODrone::OnPointerUp(engine::Vector2 worldPoint, int pointerId) {
  // With no pointer dragging it, a release over a flying drone is answered here and IOSimple's
  // handling does not run; a drag begun before take-off still goes to the base.
  if (isFlying && draggingPointerId == EMPTY) return this;
  return IOSimple::OnPointerUp(worldPoint, pointerId);
}

bool IODrone::OnTap(engine::Vector2, int) {
  // Read before ToggleDroneState changes isFlying, because the sound, the stop button and the
  // controller all depend on the same answer.
  const bool starting = !isFlying;
  engine::AudioSource* sound = audioSource.get();
  if (starting) {
    if (sound && sound->clip()) sound->Play();
  } else {
    SetParent(nullptr, nullptr);
    if (sound) sound->Stop();
  }
  if (DroneJoystick* j = joystick.get()) j->ShowStopButton(starting);
  ToggleDroneState(starting);
  if (DroneController* c = Controller())
    c->ToggleDroneController(starting ? Core::Palette::State::Visible : Core::Palette::State::Hidden, this);
  return true;
}

void IODrone::StartDrone(Core::IObject*) {
  if (isFlying) return;
  if (DroneJoystick* j = joystick.get()) j->ShowStopButton(true);
  ToggleDroneState(true);
  if (DroneController* c = Controller()) c->ToggleDroneController(Core::Palette::State::Visible, this);
}

void IODrone::ToggleDroneState(bool value) {
  const bool wasFlying = isFlying;
  isFlying = value;
  if (engine::Animator* a = animator.get()) a->Play(value ? "anim1" : "anim0");
  if (value) {
    // The flight owns the position: a landing move still running stops.
    moveCoroutine.Stop();
    return;
  }
  // Only a real landing counts and releases the drone; a call with false while it is already down
  // just replays anim0 and stops the sound.
  if (wasFlying) {
    ++landings;
    OnReleased();
  }
  if (engine::AudioSource* sound = audioSource.get()) sound->Stop();
}

void IODrone::IUpdate() {
  if (!isFlying) {
    IOSimple::IUpdate();
    return;
  }
  const float dt = engine::Time::deltaTime();
  DroneJoystick* stick = joystick.get();
  const float horizontal = stick ? stick->Horizontal() : 0.0f;
  const engine::Vector2 direction = stick ? stick->Direction() : engine::Vector2{};
  angle -= horizontal;
  // The stick pushes the tilt and SmoothDamp draws it back towards zero, so it levels out once the
  // stick is let go. The clamped result is what is stored, so a held stick cannot build up more
  // than kMaxTilt.
  angle = engine::Mathf::SmoothDamp(angle, 0.0f, rotSmoothDampVelocity, angleSettleTime, 1e30f, dt);
  angle = std::clamp(angle, -kMaxTilt, kMaxTilt);
  SetLocalRotation(engine::Quaternion::Euler(0, 0, angle));

  Core::InteractiveSystem* room = ISystem();
  Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr;
  engine::Vector3 p = Position();
  p.x += direction.x * dt * flyingSpeed;
  p.y += direction.y * dt * flyingSpeed;
  // std::clamp needs an upper bound no lower than its lower one; if Right() falls below Left(),
  // the range shrinks to Left() alone.
  if (layer) p.x = std::clamp(p.x, layer->Left(), std::max(layer->Left(), layer->Right()));
  p.y = std::clamp(p.y, kLowestY, kHighestY);
  p.z = kFlightDepth;
  SetPosition(p);

  engine::Camera* cam = room ? room->Camera() : nullptr;
  if (layer && cam) {
    // Measured after SetPosition, so it uses this frame's place. At 0.7 across the view the x
    // offset is 0.1, at 0.6 it is zero and at 0.5 it is -0.1.
    const engine::Vector3 v = cam->WorldToViewportPoint(Position());
    layer->AutoScroll({v.x - kFollowPoint, v.y - kFollowPoint}, EMPTY);
  }
}

void IODrone::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.asset("joystickCanvas", joystickCanvas);
  f("flyingSpeed", flyingSpeed);
  f.ref("animator", animator);
  f("angleSettleTime", angleSettleTime);
  f.ref("_chair", _chair);
}

}  // namespace Game::Objects
