/*
 * Catches objects released in front of a table, and saves and restores its tops. A release is
 * judged by height, apart from wrapper groups that opt out, and either falls to the table's foot
 * or is refused. Records are matched to tops by position, not by name.
 */
#include "objects/IETable.h"

#include <vector>

#include "core/IObject.h"
#include "core/surfaces/IETableTop.h"
#include "engine/scene/Fields.h"
#include "objects/IOWrapper.h"

namespace Game::inline Objects {

bool IETable::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || !obstructHandle) return false;
  if (auto* group = dynamic_cast<IOWrapper*>(interactee); group && !group->handleByTable) return false;
  const float bottom = interactee->Bottom();
  // With the table at y 1 and tableHalf 2, the edge is 1 + 2 - 0.5 = 2.5: a bottom at 2.2 drops,
  // one at 2.6 is refused.
  const float topEdge = transform()->position().y + tableHalf - kTopMargin;
  if (!(bottom < topEdge && bottom > Bottom())) return false;
  engine::Vector3 target = interactee->PositionAfterSettingBottom(Bottom());
  target.z = transform()->position().z - depth;
  interactee->MoveTo(target, Core::LerpFunction::GetGroundHitFunction(), false);
  return true;
}

nlohmann::json IETable::ToJSON(nlohmann::json) {
  nlohmann::json tops = nlohmann::json::array();
  for (Core::IETableTop* top : GetComponentsInChildren<Core::IETableTop>()) tops.push_back(top->ToJSON(nullptr));
  return {{"name", GetName()}, {"children", std::move(tops)}};
}

void IETable::FromJSON(const nlohmann::json& node) {
  if (!node.is_object()) return;
  auto records = node.find("children");
  if (records == node.end() || !records->is_array()) return;
  const std::vector<Core::IETableTop*> tops = GetComponentsInChildren<Core::IETableTop>();
  // Stops at the shorter list: surplus tops keep their state and surplus records are ignored.
  for (size_t i = 0; i < tops.size() && i < records->size(); ++i) {
    tops[i]->SetISystem(ISystem());
    tops[i]->FromJSON((*records)[i]);
  }
}

void IETable::SerializeFields(engine::Fields& f) {
  Core::IEWall::SerializeFields(f);
  f("tableHalf", tableHalf);
  f("obstructHandle", obstructHandle);
}

}  // namespace Game::Objects
