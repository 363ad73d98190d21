#pragma once
// A tool the child drags over something to use it: a thermometer over a
// head, eye drops over an eye, a dental mirror over a mouth. It works while
// it hovers its target, through the hover actions it carries; which targets
// it may hover comes from the game's hover data, by the tool's kind.
#include <vector>

#include "core/ID.h"
#include "engine/ui/Signal.h"
#include "objects/IOSimple.h"

namespace Game::inline Hospital {

class HoverAction;

class IOHover : public IOSimple {
  ENGINE_COMPONENT(IOHover)
 public:
  // --- authored ---
  Core::ID::HoverID entityID = Core::ID::HoverID::Default;

  // --- state ---
  // The target kinds of this tool, from the hover data.
  std::vector<int> interactorIDs;
  // Every active action on the tool and its children, in component order.
  std::vector<engine::Ref<HoverAction>> hoverActions;

  // Picked up: with the entity it was lifted from (may be null), then after.
  engine::Signal<Core::IEntity*> OnBeforeEntitySelect;
  engine::Signal<> OnAfterEntitySelect;
  // Let go: before the drop is resolved, then with the new parent (may be null).
  engine::Signal<> OnBeforeEntityReleased;
  engine::Signal<Core::IEntity*> OnAfterEntityReleased;

  int Kind() const { return static_cast<int>(entityID); }
  void Init() override;
  // Overlap of the interactee collider's box with the entity's bounds.
  bool IsOverlapAABB(Core::IEntity* entity) override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  // Reads this tool kind's targets from the hover data into the release filter.
  void AddInteractors();

  void SerializeFields(engine::Fields& f) override;

 private:
  bool Lists(int kind) const;
  void FillPizza(Core::IEntity* target);
};

}  // namespace Game::Hospital