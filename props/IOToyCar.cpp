/*
 * Lets a toy car be pushed by finger and roll on after it is let go. Moves during the drag turn
 * the wheels and collect speed samples; lifting the finger averages them into dragVelocity. The
 * car rolls only once the ground has taken it, which sets moveVehicle, and IUpdate then moves it
 * between the two limits while friction slows it. A new press clears samples, speed and that flag.
 * Facing and the entities the car carries are saved with it.
 */
#include "props/IOToyCar.h"

#include <cmath>
#include <numeric>

#include "core/IBuildPalette.h"
#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "objects/PositionalRecords.h"

namespace Game::inline Props {

namespace {
// Null unless the room allows building and its creator handler has a palette of the right type, so
// callers need only one test.
Core::IBuildPalette* CreatorPalette(const Core::IObject* o) {
  Core::InteractiveSystem* room = o->ISystem();
  if (!room || room->OnlyPlayMode() || !room->CreatorHandler()) return nullptr;
  return dynamic_cast<Core::IBuildPalette*>(room->CreatorHandler()->Palette());
}

// A facing that keeps the car visible: three finite, non-zero numbers.
bool ReadFacing(const nlohmann::json& j, engine::Vector3& out) {
  // `out` is written only after all three numbers have passed, so a refused value leaves it as it
  // was.
  if (!j.is_array() || j.size() != 3) return false;
  for (const auto& v : j)
    if (!v.is_number() || !std::isfinite(v.get<float>()) || v.get<float>() == 0) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  return true;
}
}  // namespace

void IOToyCar::Init() {
  IObject::Init();
  id = Core::ID::TOYCAR;
  // The carried entities get the car's own room.
  for (auto& e : childObjects)
    if (Core::IEntity* c = e.get()) c->SetISystem(ISystem());
  onReleaseFilter.AddInteractors({Core::ID::GROUND, Core::ID::WALL, Core::ID::TRASH, Core::ID::GIFTPACKINGAREA,
                                  Core::ID::OBSTRUCTAREA, Core::ID::OBSTRUCTWALL});
  dragVelocities.clear();
  UpdateLimits();
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

// Works out the car positions at which its edges meet those of the scrolling layer, then moves
// each inwards by kEdgeMargin. If the layer or a collider is missing, the earlier limits stay in
// force.
void IOToyCar::UpdateLimits() {
  Core::InteractiveSystem* room = ISystem();
  Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr;
  if (!layer || !layer->MainCollider() || !MainCollider()) return;
  leftLimit = PositionAfterSettingLeft(layer->Left()).x + kEdgeMargin;
  rightLimit = PositionAfterSettingRight(layer->Right()).x - kEdgeMargin;
}

Core::IObject* IOToyCar::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  dragVelocities.clear();
  // The first move measures its time from this press, not from the last drag.
  lastTouchTime = engine::Time::time();
  dragDistance = 0;
  dragVelocity = 0;
  moveVehicle = false;
  return IObject::OnPointerDown(worldPoint, pointerId);
}

Core::IObject* IOToyCar::OnPointerUp(engine::Vector2 worldPoint, int pointerId) {
  if (pointerId == draggingPointerId) {
    // Samples of 2, 4 and 6 give a speed of 4; a press without any move gives 0, which also avoids
    // dividing by zero.
    const float mean = dragVelocities.empty()
                           ? 0.0f
                           : std::accumulate(dragVelocities.begin(), dragVelocities.end(), 0.0f) /
                                 static_cast<float>(dragVelocities.size());
    // A mean that is not finite counts as standing still, as it would otherwise end up in the
    // car's position.
    dragVelocity = engine::Mathf::Clamp(std::isfinite(mean) ? mean : 0.0f, -kMaxSpeed, kMaxSpeed);
    // Taken afresh so that the roll is bounded by the layer's and the car's present edges.
    UpdateLimits();
  }
  return IObject::OnPointerUp(worldPoint, pointerId);
}

void IOToyCar::OnMoved(engine::Vector2 move) {
  IObject::OnMoved(move);
  // Rolling without slipping: the angle in radians is distance over radius. One unit to the right
  // on a radius of 0.5 turns a wheel by 2 radians, about -114.6 degrees about z. A zero radius is
  // left out because of the division.
  if (isWheelPresent && wheelRadius != 0)
    for (auto& w : wheelTransforms)
      if (engine::Transform* t = w.get())
        t->SetLocalRotation(t->localRotation() *
                            engine::Quaternion::Euler(0, 0, -move.x * engine::Mathf::Rad2Deg / wheelRadius));
  const float now = engine::Time::time();
  // Two moves in one frame give no speed of their own.
  if (now > lastTouchTime) {
    // A move of 0.1 in 0.02 seconds is a sample of 5 units per second; the sign keeps the
    // direction.
    dragVelocities.push_back(move.x / (now - lastTouchTime));
    // Drops the oldest sample, so the release speed reflects only the latest moves.
    if (static_cast<int>(dragVelocities.size()) > kMaxSamples) dragVelocities.erase(dragVelocities.begin());
  }
  if (audioSource && audioSource->clip()) audioSource->Play();
  dragDistance += std::fabs(move.x);
  if (playVfx && dragDistance > emitParticleAfterDistance) {
    if (vfxSmoke) vfxSmoke->Emit(engine::Random::Range(1, 4));
    // Starts over from zero; distance beyond the threshold is not carried into the next puff.
    dragDistance = 0;
  }
  const float facing = LocalScale().x;
  // Turns only on a push stronger than kTurnPush against the present facing, so small jitters do
  // not flip the car. A scale whose x is neither about 1 nor about -1 is left alone.
  if (move.x > kTurnPush && engine::Mathf::Approximately(facing, -1.0f)) SetLocalScale(rightDirScale);
  else if (move.x < -kTurnPush && engine::Mathf::Approximately(facing, 1.0f)) SetLocalScale(leftDirScale);
  lastTouchTime = now;
  if (IsSelected())
    if (Core::IBuildPalette* palette = CreatorPalette(this); palette && Position().x > CreatorPaletteLeft)
      palette->MakeRoomForDrag();
}

void IOToyCar::OnReleased() {
  IObject::OnReleased();
  // Back when the child had it showing before the drag.
  if (Core::IBuildPalette* palette = CreatorPalette(this)) palette->ReturnAfterDrag();
}

bool IOToyCar::OnHandleInteractor(Core::IEntity* interactor) {
  // Other targets do not set the flag, so a car put down elsewhere does not roll off with its
  // release speed.
  if (interactor && interactor->id == Core::ID::GROUND) moveVehicle = true;
  return IObject::OnHandleInteractor(interactor);
}

void IOToyCar::IUpdate() {
  if (!IsSelected() && moveVehicle && std::fabs(dragVelocity) > kStopSpeed) {
    const engine::Vector3 p = Position();
    // At a limit the car stays put while its speed goes on fading.
    const float x = engine::Mathf::Clamp(p.x + dragVelocity * engine::Time::deltaTime(), leftLimit, rightLimit);
    SetPosition({x, p.y, p.z});
    // Taken off once per update: with friction 0.1 a speed of 4 becomes 3.6, then 3.24. At
    // kStopSpeed or below the roll ends.
    dragVelocity -= dragVelocity * engine::Mathf::Clamp01(friction);
    // The base update is skipped while the car rolls and resumes when it stops.
    return;
  }
  IObject::IUpdate();
}

void IOToyCar::ToggleAllColliders(bool value) {
  IObject::ToggleAllColliders(value);
  // Carried entities that are IObjects follow the car, so their colliders go on and off together
  // with its own.
  for (auto& e : childObjects)
    if (auto* o = dynamic_cast<Core::IObject*>(e.get())) o->ToggleAllColliders(value);
}

nlohmann::json IOToyCar::ToJSON(nlohmann::json node) {
  node = IObject::ToJSON(std::move(node));
  if (!node.is_object()) node = nlohmann::json::object();
  node[PositionalRecords::kKey] = PositionalRecords::Write(childObjects);
  node["direction"] = LocalScale();
  return node;
}

void IOToyCar::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  // Every car keeps its facing, with or without entities of its own. A zero
  // or non-number scale would squash it out of sight: refused.
  engine::Vector3 facing{1, 1, 1};
  // A record without "direction" gives the facing 1, 1, 1; only an unreadable one falls back to
  // the car's current scale.
  if (node.is_object() && node.contains("direction") && !ReadFacing(node["direction"], facing)) {
    engine::Log::Warning(GetName() + ": its \"direction\" " + node["direction"].dump() +
                         " is no facing; it keeps its own");
    facing = LocalScale();
  }
  SetLocalScale(facing);
  PositionalRecords::Restore(childObjects, node, ISystem());
}

void IOToyCar::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("isWheelPresent", isWheelPresent);
  f("wheelRadius", wheelRadius);
  f.refs("wheelTransforms", wheelTransforms);
  f("playVfx", playVfx);
  f.ref("vfxSmoke", vfxSmoke);
  f("emitParticleAfterDistance", emitParticleAfterDistance);
  f.refs("childObjects", childObjects);
  f.ref("audioSource", audioSource);
  f("rightDirScale", rightDirScale);
  f("leftDirScale", leftDirScale);
  f("friction", friction);
}

}  // namespace Game::Props
