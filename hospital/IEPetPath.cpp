/*
 * Moves a pet along a straight line to targetPosition over two seconds, with its touch collider
 * off so that it cannot be grabbed on the way. Things that are not pets fall through to the
 * shelf's handling. One runner is tracked at a time, and a newly dropped pet replaces it.
 */
#include "hospital/IEPetPath.h"

#include <cmath>

#include "characters/PetBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"

namespace Game::inline Hospital {

// runner_ keeps naming the last pet after its run ends, so the routine is checked as well.
bool IEPetPath::IsRunning(const PetBehaviour* pet) const {
  return pet && runner_.get() == pet && run_.IsRunning();
}

bool IEPetPath::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee) return false;
  auto* pet = dynamic_cast<PetBehaviour*>(interactee);
  if (!pet) return IEShelf::OnHandleInteractee(interactee);
  if (pet->Bottom() < Bottom()) return false;
  if (engine::Collider2D* touch = pet->TouchCollider()) touch->SetEnabled(false);
  pet->SetParent(this, nullptr);
  pet->StopPooping();
  pet->StopRandomAnimation();
  pet->PlayAnimation(pet->petType == PetType::Cat ? "Running" : "Running_01", AnimState::Running);
  engine::Vector3 s = pet->LocalScale();
  // The sign is set from the absolute value, not flipped, so dropping the same pet again keeps its
  // direction: with Right, both 1 and -1 give -1.
  s.x = orientation == OrientedType::Right ? -std::fabs(s.x) : std::fabs(s.x);
  pet->SetLocalScale(s);
  // A pet already running here stops where it is, and can be picked up again.
  run_.Stop();
  // Stopping the routine skips its last step, which turns the collider back on, so that is done
  // here for the replaced pet. The same pet dropped again keeps it off for its new run.
  if (PetBehaviour* before = runner_.get(); before && before != pet)
    if (engine::Collider2D* touch = before->TouchCollider()) touch->SetEnabled(true);
  runner_ = pet;
  run_ = StartCoroutine(Run(pet));
  return true;
}

engine::Routine IEPetPath::Run(engine::Ref<PetBehaviour> pet) {
  PetBehaviour* p = pet.get();
  if (!p) co_return;
  // Read after the pet became a child of the path, so start and target are in the same space.
  const engine::Vector3 from = p->transform()->localPosition();
  float t = 0;
  while (t < kRunSeconds) {
    co_await engine::Wait::NextFrame();
    // The pet may have been destroyed during the frame, so it is fetched again before use.
    p = pet.get();
    if (!p) co_return;
    // Taken off the path some other way: it is free again.
    if (p->Parent() != this) break;
    t += engine::Time::deltaTime();
    // Capped at 1 so that the last step lands exactly on the target: t = 0.5 gives 0.25 of the
    // way, t = 2.03 gives 1.
    const float k = t >= kRunSeconds ? 1.0f : t / kRunSeconds;
    p->transform()->SetLocalPosition(from + (targetPosition - from) * k);
  }
  if (p->Parent() == this) p->PlayAnimation("Jumping", AnimState::None);
  // Reached after a full run and after an early break, so the pet can be touched again either way.
  if (engine::Collider2D* touch = p->TouchCollider()) touch->SetEnabled(true);
}

void IEPetPath::SerializeFields(engine::Fields& f) {
  IEShelf::SerializeFields(f);
  int o = static_cast<int>(orientation);
  f("orientation", o);
  // Any stored number other than 1 reads as Right.
  if (f.reading()) orientation = o == 1 ? OrientedType::Left : OrientedType::Right;
  f("targetPosition", targetPosition);
}

}  // namespace Game::Hospital
