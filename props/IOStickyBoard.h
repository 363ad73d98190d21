#pragma once
// A pin board: whatever may go on it stays where it was let go, pulled in
// so that it lies inside the board's edges, and the board saves what it
// holds under "children", in the order things were pinned.
#include <vector>

#include "core/IObject.h"

namespace Game::inline Props {

class IOStickyBoard : public Core::IObject {
  ENGINE_COMPONENT(IOStickyBoard)
 public:
  // --- authored ---
  // Where pinned objects are parented; the board itself when unset.
  engine::Ref<engine::Transform> content;

  // --- state ---
  std::vector<engine::Ref<Core::IObject>> stickyObjectList;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Transform* Content();
};

}  // namespace Game::Props