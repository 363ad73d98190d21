/*
 * Keeps a handle on a straight track. Each proposed position passes through OnPositionUpdate,
 * which clamps the free axis between the two markers, pins the other coordinates to startPos and
 * sends the resulting 0..1 value to onDragged before handing the point to the base class. Init has
 * to run before the first move, because startPos is taken there.
 */
#include "props/mechanics/ClampedDraggableObject.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "objects/PositionalRecords.h"

namespace Game::inline Props {

// Dividing by the signed distance makes either marker order work. With the first marker at 2 and
// the second at 6, p = 5 gives 3 / 4 = 0.75; with them swapped it gives -1 / -4 = 0.25. Points
// beyond the track end up at 0 or 1.
float ClampedDraggableObject::ValueAt(float p) const {
  if (!minTransform || !maxTransform) return 0;
  const float m = Axis(minTransform->position()), M = Axis(maxTransform->position());
  if (m == M) return 0;
  const float t = (p - m) / (M - m);
  return t < 0 ? 0.0f : std::min(t, 1.0f);
}

float ClampedDraggableObject::Value() const { return ValueAt(Axis(transform()->position())); }

void ClampedDraggableObject::Init() {
  // A picked-up handle stays on its track.
  elevationOffset = 0;
  startPos = Position();
  // Gives listeners already attached the starting value, so they need not wait for the first drag.
  if (onDragged.listenerCount() > 0) onDragged.Invoke(Value());
}

engine::Vector3 ClampedDraggableObject::OnPositionUpdate(engine::Vector3 p) {
  if (!minTransform || !maxTransform) return IObject::OnPositionUpdate(p);
  const engine::Vector3 a = minTransform->position(), b = maxTransform->position();
  switch (dragDirection) {
    case DragDirection::Vertical:
      // std::clamp needs its low bound first, and the markers may stand in either order, hence the
      // min and max.
      p = {startPos.x, std::clamp(p.y, std::min(a.y, b.y), std::max(a.y, b.y)), startPos.z};
      break;
    case DragDirection::Horizontal:
      p = {std::clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x)), startPos.y, startPos.z};
      break;
    default:
      // A direction that is neither of the two leaves the handle in place and sends no signal.
      return Position();
  }
  // Computed from p and not through Value(), which reads the transform that this method has not
  // moved yet.
  onDragged.Invoke(ValueAt(Axis(p)));
  return IObject::OnPositionUpdate(p);
}

void ClampedDraggableObject::OnSelected() {
  IObject::OnSelected();
  if (audioSource) audioSource->Play();
}

void ClampedDraggableObject::OnReleased() {
  IObject::OnReleased();
  if (audioSource) audioSource->Stop();
}

bool ClampedDraggableObject::OnTap(engine::Vector2 worldPos, int pointerId) {
  if (!tapTarget || tapMethod.empty()) return IObject::OnTap(worldPos, pointerId);
  tapTarget->SendMessage(tapMethod, engine::MessageArg{});
  return true;
}

nlohmann::json ClampedDraggableObject::ToJSON(nlohmann::json node) {
  node = IObject::ToJSON(std::move(node));
  // A string key on an array or a plain value makes nlohmann throw, so anything but an object is
  // replaced by an empty one.
  if (!node.is_object()) node = nlohmann::json::object();
  node[PositionalRecords::kKey] = PositionalRecords::Write(entities);
  return node;
}

void ClampedDraggableObject::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  // Back where it was left along its track (the room keeps a fixed part's
  // "pos" but does not place it).
  if (node.is_object() && node.contains("pos")) {
    const nlohmann::json& p = node["pos"];
    const bool readable = p.is_array() && p.size() == 3 &&
                          std::all_of(p.begin(), p.end(), [](const nlohmann::json& v) {
                            // Tested after the conversion to float, since a number that fits a
                            // double, such as 1e39, can still become infinite as a float.
                            return v.is_number() && std::isfinite(v.get<float>());
                          });
    if (readable) SetPosition({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
    else engine::Log::Warning(GetName() + ": its \"pos\" " + p.dump() + " is no position; it stays where it is");
  }
  // Runs whether or not a position was read, so an unreadable "pos" does not cost the entities
  // their records.
  PositionalRecords::Restore(entities, node, ISystem());
}

void ClampedDraggableObject::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("minTransform", minTransform);
  f.ref("maxTransform", maxTransform);
  f("dragDirection", dragDirection);
  f.ref("audioSource", audioSource);
  f.refs("entities", entities);
  f.ref("tapTarget", tapTarget);
  f("tapMethod", tapMethod);
}

}  // namespace Game::Props
