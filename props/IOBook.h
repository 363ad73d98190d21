#pragma once
// A book: piles only with other books. A book lying flat is turned -90
// degrees; one standing upright on a shelf, in a basket or on a surface takes
// no book on it, and a pile goes onto a shelf or into a basket only when it
// fits there.
#include "objects/IOStack.h"

namespace Game::inline Props {

class IOBook : public IOStack {
  ENGINE_COMPONENT(IOBook)
 public:
  // Degrees about z of a book lying flat.
  static constexpr float kFlatAngle = -90.0f;

  // --- authored ---
  // Never laid flat when dropped on other objects.
  bool dontRotate = false;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  void OnSelected() override;
  // Does the book with its pile fit that shelf, basket or surface.
  bool CanHandle(Core::IEntity* interactor);
  // A lone book stands upright again.
  void OnGroundSurfaceReached() override;
  bool KeepsRotationOnSeat() const override { return true; }
  void SerializeFields(engine::Fields& f) override;

 private:
  void LayFlat();
};

}  // namespace Game::Props