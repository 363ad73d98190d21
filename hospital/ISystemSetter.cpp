/*
 * Hands one room to the entities below this component, one per frame, in a coroutine that Start
 * launches.
 */
#include "hospital/ISystemSetter.h"

#include <vector>

#include "core/IEntity.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "foundation/SceneBuilder.h"

namespace Game::inline Hospital {

void ISystemSetter::Start() { StartCoroutine(SetAll()); }

engine::Routine ISystemSetter::SetAll() {
  co_await engine::Wait::While([] { return SceneBuilder::IsSceneLoading(); });
  if (!iSystem) iSystem = GetComponentInParent<Core::InteractiveSystem>(true);
  if (!iSystem) co_return;
  // Gathered once, so an entity added to the subtree later is not joined. Frames pass between
  // turns, so entity and room are both looked up again on each one.
  std::vector<engine::Ref<Core::IEntity>> entities;
  for (Core::IEntity* e : GetComponentsInChildren<Core::IEntity>(true)) entities.emplace_back(e);
  for (auto& e : entities) {
    Core::InteractiveSystem* room = iSystem.get();
    if (!room) co_return;
    if (Core::IEntity* entity = e.get()) entity->SetISystem(room);
    co_await engine::Wait::NextFrame();
  }
}

void ISystemSetter::SerializeFields(engine::Fields& f) { f.ref("iSystem", iSystem); }

}  // namespace Game::Hospital
