/*
 * Limits a dragged trolley to a range of x worked out once from the room's collider, and saves
 * what it carries. Init must run before the range means anything; until then, or when either
 * collider is missing, the wide default limits leave the drag practically free.
 */
#include "props/mechanics/IOTrolley.h"

#include <algorithm>

#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "objects/PositionalRecords.h"

namespace Game::inline Props {

void IOTrolley::Init() {
  IObject::Init();
  // Not lifted when picked up.
  elevationOffset = 0;
  for (auto* e : gameObject()->GetComponentsInChildren<Core::IEntity>(true))
    if (e != this) e->SetISystem(ISystem());
  Core::InteractiveSystem* room = ISystem();
  engine::BoxCollider2D* scene = room ? room->GetComponent<engine::BoxCollider2D>() : nullptr;
  if (!scene || !MainCollider()) return;
  const engine::Bounds b = scene->bounds();
  const float x = Position().x;
  // The limits are for the position, not the edges, so each adds the distance from position to
  // edge. In a room from -10 to 10, a trolley at 0 with edges at -1 and 1.5 may move from -9 to
  // 8.5.
  _minX = b.min().x + (x - Left());
  _maxX = b.max().x - (Right() - x);
  // A trolley wider than the room keeps to its middle.
  if (_minX > _maxX) _minX = _maxX = (_minX + _maxX) / 2;
  engine::Log::Info(std::to_string(_minX) + " : " + std::to_string(_maxX));
}

engine::Vector3 IOTrolley::OnPositionUpdate(engine::Vector3 p) {
  const engine::Vector3 now = Position();
  // Only x comes from the drag; y and z stay as they are. std::clamp needs the lower limit not to
  // exceed the upper, which Init ensures.
  return IObject::OnPositionUpdate({std::clamp(p.x, _minX, _maxX), now.y, now.z});
}

nlohmann::json IOTrolley::ToJSON(nlohmann::json node) {
  node = IObject::ToJSON(std::move(node));
  if (!node.is_object()) node = nlohmann::json::object();
  node[PositionalRecords::kKey] = PositionalRecords::Write(iEntityChildren);
  return node;
}

void IOTrolley::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  PositionalRecords::Restore(iEntityChildren, node, ISystem());
}

void IOTrolley::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.refs("iEntityChildren", iEntityChildren);
}

}  // namespace Game::Props
