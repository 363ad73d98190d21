/*
 * Adds a fixed list of contents to the animated door and saves it as a list parallel to
 * childObjects. The order of that list is therefore part of the save format: reordering the
 * entries would hand old records to the wrong things. On restore the contents are read first, then
 * the bag's own state is applied.
 */
#include "objects/IOBag.h"

#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Game::inline Objects {

namespace {
constexpr const char* kChildren = "children";
}

void IOBag::Init() {
  IOAnimatedDoor::Init();
  // Never put into a basket.
  onReleaseFilter.RemoveInteractors({Core::ID::BASKET});
  // Its things join the room with it, so they can be touched once it opens.
  for (auto& entry : childObjects)
    if (Core::IObject* o = entry.get()) o->SetISystem(HeldSystem());
}

nlohmann::json IOBag::ToJSON(nlohmann::json node) {
  node = IOAnimatedDoor::ToJSON(std::move(node));
  if (!node.is_object()) return node;
  nlohmann::json children = nlohmann::json::array();
  for (auto& entry : childObjects) {
    Core::IObject* o = entry.get();
    nlohmann::json record = o ? o->ToJSON(nlohmann::json::object()) : nlohmann::json();
    // With the second of three entries gone, the list is [record, null, record], and the third
    // still finds its own.
    children.push_back(record.is_object() ? std::move(record) : nlohmann::json());
  }
  node[kChildren] = std::move(children);
  return node;
}

void IOBag::FromJSON(const nlohmann::json& node) {
  if (!node.is_object()) return;
  // Calls IOSimple directly, because the state is read and applied below, after the contents.
  IOSimple::FromJSON(node);
  auto it = node.find(kChildren);
  if (it != node.end() && !it->is_array()) engine::Log::Warning(GetName() + ": \"children\" is not a list; ignored");
  if (it != node.end() && it->is_array()) {
    // The lengths may differ; entries without a record stay as they are.
    const size_t n = std::min(it->size(), childObjects.size());
    for (size_t i = 0; i < n; ++i) {
      const nlohmann::json& record = (*it)[i];
      Core::IObject* o = childObjects[i].get();
      if (!o || !record.is_object()) continue;
      o->SetISystem(HeldSystem());
      o->FromJSON(record);
    }
  }
  int state = 0;
  if (ReadState(node, state)) {
    // Wrapped by totalStates, as the saved number may not fit the states this bag has.
    currentState = WrapState(state, totalStates);
    IOAnimatedDoor::UpdateState();
  }
}

void IOBag::SerializeFields(engine::Fields& f) {
  IOAnimatedDoor::SerializeFields(f);
  f.refs("childObjects", childObjects);
}

}  // namespace Game::Objects
