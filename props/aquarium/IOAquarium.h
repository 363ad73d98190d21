#pragma once
// A decorative aquarium: it takes decorations like a tank, and fish bags,
// which stay where they are let go.
#include <string>
#include <vector>

#include "props/IOTapOnly.h"

namespace Game::inline Props {

class Fish;

class IOAquarium : public IOTapOnly {
  ENGINE_COMPONENT(IOAquarium)
 public:
  std::vector<engine::Ref<Fish>> fishList;
  bool smallTank = false;
  std::string sound = "Object Drop";

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  bool OnTap(engine::Vector2, int) override { return false; }
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props