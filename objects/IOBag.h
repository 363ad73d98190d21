#pragma once
// A bag that opens and closes on a tap and keeps a fixed set of things
// inside; each of them is saved with the bag, in its place in the list.
#include <vector>

#include "objects/IOAnimatedDoor.h"

namespace Game::inline Objects {

class IOBag : public IOAnimatedDoor {
  ENGINE_COMPONENT(IOBag)
 public:
  // The things that belong to the bag, in a fixed order.
  std::vector<engine::Ref<Core::IObject>> childObjects;

  void Init() override;
  // "children" holds one record per entry, a null where an entry is gone or
  // writes nothing, so every record keeps its position.
  nlohmann::json ToJSON(nlohmann::json node) override;
  // Each record goes back to the entry at its own position.
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Objects