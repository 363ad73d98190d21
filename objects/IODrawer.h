#pragma once
// A drawer: a cupboard front that slides out. Shut, it takes no pointer;
// open, a press on it scrolls the room. Each opened slot lifts the drawer's
// sorting order by 2 so the open drawer is drawn over what it holds;
// closing puts it back.
#include "engine/ui/Signal.h"
#include "objects/IOCupboardFront.h"

namespace engine {
class SortingGroup;
}

namespace Game::inline Objects {

class IODrawer : public IOCupboardFront {
  ENGINE_COMPONENT(IODrawer)
 public:
  static constexpr int kOrderPerSlot = 2;

  // --- authored ---
  engine::Ref<engine::SortingGroup> sortingGroup;

  // --- state ---
  int originalSortingOrder = 0;
  // Raised after each state application.
  engine::Signal<> OnTapped;

  void Init() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  engine::Collider2D* ShutShape() override { return TouchCollider(); }
  void SlotHidden(engine::SceneObject* slotObject) override;
  void SlotShown(engine::SceneObject* slotObject) override;
  void RaiseTapped() override { OnTapped.Invoke(); }
};

}  // namespace Game::Objects