/*
 * Saves and restores a fixed list of entities by index alone, so the list must have the same order
 * on load as on save.
 */
#include "objects/PositionalRecords.h"

#include <string>

#include "engine/platform/Log.h"

namespace Game::inline Objects {

nlohmann::json PositionalRecords::Write(const Entities& entities) {
  nlohmann::json parts = nlohmann::json::array();
  for (const auto& ref : entities) {
    Core::IEntity* e = ref.get();
    nlohmann::json record = e ? e->ToJSON(nullptr) : nlohmann::json();
    // Null keeps the later parts at their index.
    parts.push_back(record.is_object() ? std::move(record) : nlohmann::json());
  }
  return parts;
}

void PositionalRecords::Restore(const Entities& entities, const nlohmann::json& node, Core::InteractiveSystem* room) {
  if (!node.is_object()) return;
  auto parts = node.find(kKey);
  if (parts == node.end()) return;
  if (!parts->is_array()) {
    engine::Log::Warning("saved parts are not a list (" + std::string(parts->type_name()) + "); the parts keep their state");
    return;
  }
  // The shorter list sets the end: three saved parts and two entities read indexes 0 and 1.
  for (size_t i = 0; i < parts->size() && i < entities.size(); ++i) {
    Core::IEntity* e = entities[i].get();
    const nlohmann::json& record = (*parts)[i];
    if (!e) continue;
    // The room is set even when the record is null, and before FromJSON so that reading can use
    // it.
    e->SetISystem(room);
    if (!record.is_null()) e->FromJSON(record);
  }
}

}  // namespace Game::Objects
