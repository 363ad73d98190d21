#pragma once
// Merges two objects into a third by the merge table: the two inputs vanish
// and the result appears where the object was dropped on, with a puff.
#include "core/ID.h"
#include "engine/core/Component.h"

namespace Core {

class IEntity;
class InteractiveSystem;
struct MergeItems;

class MergerSystem : public engine::Component {
  ENGINE_COMPONENT(MergerSystem)
 public:
  void Init(InteractiveSystem* interactiveSystem);
  // The room's merge puff at `at` (world units), under `parent`; nothing
  // when the room's merge table names none.
  static void PlayPoof(InteractiveSystem* room, engine::Transform* parent, engine::Vector3 at);
  bool CanMerge(IEntity* interactee, IEntity* interactor) const;
  // `interactee` is the dropped object, `interactor` the entity under it.
  // The new entity, or null when no row matches or the result is missing.
  IEntity* OnMergerSystem(IEntity* interactee, IEntity* interactor);

  InteractiveSystem* iSystem() const { return iSystem_.get(); }

 private:
  const MergeItems* FirstMatch(IEntity* interactee, IEntity* interactor) const;
  engine::Ref<InteractiveSystem> iSystem_;
};

}  // namespace Core
