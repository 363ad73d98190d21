#include "core/ISystemHandler.h"

#include <vector>

#include "core/IEntity.h"
#include "core/InteractiveSystem.h"
#include "engine/render/Camera.h"

namespace Core {

namespace {
// Depth first below `t`, inactive objects included, skipping `skip` and
// everything under it (the camera carries the palettes, which keep their own
// set-up across mode switches).
void CollectEntities(engine::Transform* t, const engine::Transform* skip, std::vector<engine::Ref<IEntity>>& out) {
  for (engine::Transform* c : t->children()) {
    if (c == skip) continue;
    for (auto& comp : c->gameObject()->components())
      if (auto* e = dynamic_cast<IEntity*>(comp.get())) out.emplace_back(e);
    CollectEntities(c, skip, out);
  }
}
}  // namespace

engine::Routine ISystemHandler::OnSceneLoaded(nlohmann::json, nlohmann::json) { co_return; }
engine::Routine ISystemHandler::OnSceneUnload(nlohmann::json*) { co_return; }
engine::Routine ISystemHandler::OnEnter(ISystemHandler*) { co_return; }
void ISystemHandler::SerializeFields(engine::Fields&) {}
void ISystemHandler::SaveOnPause(nlohmann::json&) {}
engine::Routine ISystemHandler::OnExit(ISystemHandler*) { co_return; }

engine::Routine ISystemHandler::SwitchTo(ISystemHandler* next) {
  if (!iSystem || !next) co_return;
  std::vector<engine::Ref<IEntity>> entities;
  engine::Camera* cam = iSystem->Camera();
  CollectEntities(iSystem->transform(), cam ? cam->transform() : nullptr, entities);
  for (auto& e : entities)
    if (e) next->InitIEntity(e.get());
  co_await OnExit(next);
  co_await next->OnEnter(this);
}

}  // namespace Core
