/*
 * Extends the ordinary prop with a list of carried entities that share its room and its save
 * record. Init sets who may hold the prop and hands the room on, while ToJSON and FromJSON pass
 * the list to PositionalRecords after the base class has done its part.
 */
#include "objects/IOSimpleAdvanced.h"

#include "objects/PositionalRecords.h"

namespace Game::inline Objects {

void IOSimpleAdvanced::Init() {
  IOSimple::Init();
  // The base Init has just allowed hands and chairs, so it must run first; hands come back only
  // when isHandleCharacter is set.
  onReleaseFilter.RemoveInteractors({Core::ID::CHARACTER_HAND, Core::ID::CHAIR});
  if (isHandleCharacter) onReleaseFilter.AddInteractors({Core::ID::CHARACTER_HAND});
  for (auto& ref : iEntityChildren)
    if (Core::IEntity* e = ref.get()) e->SetISystem(ISystem());
}

nlohmann::json IOSimpleAdvanced::ToJSON(nlohmann::json node) {
  node = IOSimple::ToJSON(std::move(node));
  // When the base gives no record, an empty object takes its place so that the carried entities
  // are still written.
  if (!node.is_object()) node = nlohmann::json::object();
  node[PositionalRecords::kKey] = PositionalRecords::Write(iEntityChildren);
  return node;
}

void IOSimpleAdvanced::FromJSON(const nlohmann::json& node) {
  IOSimple::FromJSON(node);
  PositionalRecords::Restore(iEntityChildren, node, ISystem());
}

void IOSimpleAdvanced::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.refs("iEntityChildren", iEntityChildren);
  f("isHandleByTable", isHandleByTable);
  f("isHandleCharacter", isHandleCharacter);
}

}  // namespace Game::Objects
