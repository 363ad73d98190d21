#include "props/scene/IOObstructTapInput.h"

#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

void IOObstructTapInput::Init() {
  onReleaseFilter.Reset();
  isStatic = true;
  // Only a collider of its own: when it shares the touch collider, turning
  // it off would let every finger through.
  engine::Collider2D* interactee = InteracteeCollider();
  if (interactee && interactee != TouchCollider()) interactee->SetEnabled(false);
}

Core::IObject* IOObstructTapInput::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  if (!blockAllInputs) return nullptr;
  Core::InteractiveSystem* room = ISystem();
  Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr;
  return layer ? layer->OnPointerDown(worldPoint, pointerId) : nullptr;
}

void IOObstructTapInput::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("blockAllInputs", blockAllInputs);
}

}  // namespace Game::Props