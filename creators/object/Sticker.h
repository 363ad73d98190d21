#pragma once
// The sticker of the creator's sticker sheet: held it is drawn whole above
// the design; dropped on the design it goes back into the design's sorting
// and is cut by the design's masks. Both orders are set in its template, so
// a design whose parts sort above 0 never hides what was stuck on it.
#include "creators/object/DraggableCreatorItem.h"

namespace Game::inline Creators {

class Sticker : public DraggableCreatorItem {
  ENGINE_COMPONENT(Sticker)
 public:
  // --- authored ---
  int heldSortingOrder = 3;
  int restSortingOrder = 0;

  void Init() override;
  IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  void OnReleased() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::inline Creators
