/*
 * Finds the merge-table row for two entities, makes that row's prefab and retires both inputs.
 * CanMerge and OnMergerSystem share FirstMatch, so they agree on which row applies. Init has to
 * supply the room first; without a room or a table nothing matches. The inputs are switched off
 * only once the result is known to hold an entity, so a failed merge leaves them in place.
 */
#include "core/MergerSystem.h"

#include "core/IEntity.h"
#include "core/InteractiveSystem.h"
#include "core/MergerScriptable.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneLoader.h"

namespace Core {

void MergerSystem::Init(InteractiveSystem* interactiveSystem) { iSystem_ = interactiveSystem; }

const MergeItems* MergerSystem::FirstMatch(IEntity* interactee, IEntity* interactor) const {
  InteractiveSystem* room = iSystem_.get();
  if (!room || !room->mergerScriptable || !interactee || !interactor) return nullptr;
  const ID::MergeID a = interactee->MergeId, b = interactor->MergeId;
  // The first row in table order wins. The returned pointer points into the table's vector, so it
  // must not be held across a change to the table. A row with A equal to B needs two entities of
  // that kind.
  for (const MergeItems& row : room->mergerScriptable->mergerItems)
    if ((row.A == a && row.B == b) || (row.B == a && row.A == b)) return &row;
  return nullptr;
}

bool MergerSystem::CanMerge(IEntity* interactee, IEntity* interactor) const {
  return FirstMatch(interactee, interactor) != nullptr;
}

IEntity* MergerSystem::OnMergerSystem(IEntity* interactee, IEntity* interactor) {
  const MergeItems* row = FirstMatch(interactee, interactor);
  if (!row) return nullptr;
  const std::string path = row->path;
  auto prefab = engine::Assets::Load<engine::Prefab>(path);
  if (!prefab) {
    engine::Log::Warning("prefab not found :  " + path);
    return nullptr;
  }
  engine::Transform* root = interactor->transform()->root();
  const engine::Vector3 at = interactor->transform()->position();
  engine::SceneObject* made = engine::Instantiate(*prefab, root);
  IEntity* result = made ? made->GetComponent<IEntity>() : nullptr;
  if (!result) {
    engine::Log::Error("merge result " + path + " has no entity; nothing merged");
    // The copy without an entity is removed again here, while both inputs are still active.
    if (made) engine::DestroyImmediate(made);
    return nullptr;
  }
  made->transform()->SetPositionAndRotation(at, engine::Quaternion::identity());

  // The puff is parented to the new object, because the inputs are about to be switched off.
  PlayPoof(iSystem_.get(), made->transform(), at);

  result->SetISystem(iSystem_.get());
  // Inactive objects leave the registries and are not saved.
  interactee->gameObject()->SetActive(false);
  interactor->gameObject()->SetActive(false);
  return result;
}

void MergerSystem::PlayPoof(InteractiveSystem* room, engine::Transform* parent, engine::Vector3 at) {
  if (!room || !room->mergerScriptable || room->mergerScriptable->poofParticle.empty()) return;
  if (auto poof = engine::Assets::Load<engine::Prefab>(room->mergerScriptable->poofParticle)) {
    engine::SceneObject* p = engine::Instantiate(*poof, parent);
    p->transform()->SetPositionAndRotation(at, engine::Quaternion::identity());
    for (auto* ps : p->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play();
  }
}

}  // namespace Core
