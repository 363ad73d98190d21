#pragma once
// A movable simple object that carries entities of its own (a chair on a
// cart, say). Its entities join its room and are saved with it by position.
#include <vector>

#include "core/IObject.h"
#include "engine/scene/Fields.h"
#include "objects/IOSimple.h"

namespace Game::inline Objects {

class IOSimpleAdvanced : public IOSimple {
  ENGINE_COMPONENT(IOSimpleAdvanced)
 public:
  // The entities it carries, in order.
  std::vector<engine::Ref<Core::IEntity>> iEntityChildren;
  // Chairs, containers, shelves and table tops take it.
  bool isHandleByTable = false;
  // Character hands may hold it.
  bool isHandleCharacter = false;

  void Init() override;
  bool IsHandledByTable() const override { return isHandleByTable; }
  // "children": one element per carried entity, null where it writes nothing.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Objects