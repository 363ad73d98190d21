#pragma once
// A simpler combination than the merge table: rows of two object templates
// and the template they make together, matched by the inputs' asset GUIDs.
// The result appears where the second input stood (under the same holder);
// both inputs are put away in the room's trash.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Prefab;
}

namespace Core {

class IEntity;
class InteractiveSystem;

struct IComboSetup {
  std::shared_ptr<engine::Prefab> interactor;
  std::shared_ptr<engine::Prefab> interactee;
  std::shared_ptr<engine::Prefab> preparedObj;
};

class IComboSystem : public engine::Component {
  ENGINE_COMPONENT(IComboSystem)
 public:
  std::vector<IComboSetup> combinations;

  void Init(InteractiveSystem* interactiveSystem);
  // True when a row matched and the result was made.
  bool HandleCombination(IEntity* interactee, IEntity* interactor);
  void SerializeFields(engine::Fields& f) override;

  // The asset GUID a template's entity carries ("" when it has none).
  static std::string PrefabGuidOf(const engine::Prefab* prefab);

 private:
  engine::Ref<InteractiveSystem> iSystem_;
};

}  // namespace Core
