/*
 * Fills, drinks from and tops a glass by answering the hover and drop calls made on it. Liquid
 * level and colour live in the filler base; the glass adds one topping slot and the collider
 * changes that go with it. A dropped topping goes to the rim or, once a child is set, to that
 * child's pile, and the colliders are then enlarged. At a mouth a short routine destroys the child
 * and restores the colliders, unless the hover ends first. Init must have stored the default
 * collider shape before that reset can work.
 */
#include "objects/IOGlass.h"

#include "library/Collider2DExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"
#include "objects/IELiquidDispenser.h"
#include "objects/IMouth.h"
#include "objects/IOEatable.h"

namespace Game::inline Objects {

void IOGlass::Init() {
  IOLiquidFiller::Init();
  id = Core::ID::GLASS;
  // Another glass too: a glass can be poured from into another.
  // Not another glass: a glass is drunk from or filled, it does not pour.
  onReleaseFilter.AddInteractors({Core::ID::CHARACTER_MOUTH, Core::ID::LIQUIDFILLER});
  // The base Init leaves a full, white filler, so this has to come after it to set the authored
  // colour and a level of 1 or 0.
  SetFillerPropertyBlock(fillAtStart ? 1.0f : 0.0f, liquidColor);
  if (engine::BoxCollider2D* main = MainCollider()) {
    defaultColliderSize = main->size();
    defaultColliderOffset = main->offset();
  }
}

bool IOGlass::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee == this) return false;
  auto* food = dynamic_cast<IOEatable*>(interactee);
  if (!food && interactee->MergeId != Core::ID::MergeID::ICECREAM) return false;
  if (IOEatable* first = child.get()) {
    // The pile decides; a refused topping leaves the glass as it is.
    const bool taken = first->OnHandleInteractee(interactee);
    if (taken) AdjustCollider(interactee);
    return taken;
  }
  // The resting height is worked out in world space from the stack line, then turned back into a
  // local height, because MoveTo below is given a position relative to the new parent.
  const float y = interactee->PositionAfterSettingBottom(transform()->TransformPoint({0, stackLine, 0}).y).y;
  interactee->SetParent(this, nullptr);
  const float localY = transform()->InverseTransformPoint({0, y, 0}).y;
  Core::LerpFunction curve = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, 0.1f);
  curve.OnFinish = [](Core::IObject* placed) {
    if (placed) placed->SetIsStatic(true);
  };
  interactee->MoveTo({0, localY, -0.05f}, curve, true);
  interactee->SetLocalScale(VECTORONE);
  child = food;
  AdjustCollider(interactee);
  isIceCreamAdded = true;
  return true;
}

void IOGlass::AdjustCollider(Core::IObject* interactee) {
  engine::BoxCollider2D* topping = interactee ? interactee->MainCollider() : nullptr;
  engine::BoxCollider2D* main = MainCollider();
  if (!topping || !main) return;
  // With a topping 0.8 high, q is 0.2. A main box of height 1 at offset 0 becomes 1.2 high at
  // offset 0.2, so its span goes from -0.5..0.5 to -0.4..0.8. Further toppings add to the box
  // already enlarged.
  const float q = topping->size().y / 4.0f;
  main->SetSize({main->size().x, main->size().y + q});
  main->SetOffset({main->offset().x, main->offset().y + q});
  if (auto* hover = dynamic_cast<engine::BoxCollider2D*>(InteracteeCollider())) {
    // The hover box is replaced, not grown: with q = 0.2 it spans 0.1 to 0.3, whatever its height
    // was before.
    hover->SetSize({hover->size().x, q});
    hover->SetOffset({hover->offset().x, q});
  }
}

void IOGlass::ResetCollider() {
  if (engine::BoxCollider2D* main = MainCollider()) {
    main->SetSize(defaultColliderSize);
    main->SetOffset(defaultColliderOffset);
  }
  if (auto* hover = dynamic_cast<engine::BoxCollider2D*>(InteracteeCollider())) {
    hover->SetSize(defaultColliderSize);
    hover->SetOffset(defaultColliderOffset);
  }
}

void IOGlass::SetNewInteracteeCollider() {
  // A topped glass keeps the hover box that AdjustCollider gave it; without this test, picking the
  // glass up would overwrite it with the opening.
  if (isIceCreamAdded) return;
  CopyShapeToInteractee(openCollider.get());
}

void IOGlass::SetDefaultInteracteeCollider() {
  if (isIceCreamAdded) return;
  CopyShapeToInteractee(TouchCollider());
}

// --- hover --------------------------------------------------------------------------

bool IOGlass::IsOverlapAABB(Core::IEntity* other) {
  // A dispenser is tested against the glass's own edges, not the upright opening the base
  // measures. The comparisons are strict, so edges that just touch do not overlap.
  if (dynamic_cast<IELiquidDispenser*>(other))
    return other->Left() < Right() && other->Right() > Left() && other->Top() > Bottom() && other->Bottom() < Top();
  return IOLiquidFiller::IsOverlapAABB(other);
}

bool IOGlass::OnHoverEnter(Core::IEntity* interactor) {
  if (!interactor) return false;
  if (interactor->id == Core::ID::CHARACTER_MOUTH) {
    if (auto* mouth = dynamic_cast<IMouth*>(interactor)) {
      mouth->OfferDrink(this);
      mouth->OpenMouth(this);
    }
    // The running test keeps a second enter from starting another routine for the same topping.
    if (child && !destroyCoroutine.IsRunning()) destroyCoroutine = StartCoroutine(DestroyEatables());
    return true;
  }
  if (auto* dispenser = dynamic_cast<IELiquidDispenser*>(interactor); dispenser && dispenser->fillOnHover) {
    dispenser->TogglePourAnimation(true);
    return true;
  }
  return IOLiquidFiller::OnHoverEnter(interactor);
}

bool IOGlass::OnHover(Core::IEntity* interactor) {
  if (auto* dispenser = dynamic_cast<IELiquidDispenser*>(interactor); dispenser && dispenser->fillOnHover) {
    FillCarrier(dispenser->GetLiquidColor());
    return true;
  }
  return IOLiquidFiller::OnHover(interactor);
}

void IOGlass::OnHoverExit(Core::IEntity* interactor) {
  if (auto* mouth = dynamic_cast<IMouth*>(interactor)) mouth->CloseMouth(this);
  if (auto* dispenser = dynamic_cast<IELiquidDispenser*>(interactor)) dispenser->TogglePourAnimation(false);
  // Leaving the mouth before kEatDelay has passed stops the routine at its wait, so the topping
  // stays on the glass.
  destroyCoroutine.Stop();
  destroyCoroutine = {};
  IOLiquidFiller::OnHoverExit(interactor);
}

engine::Routine IOGlass::DestroyEatables() {
  SetDefaultInteracteeCollider();
  co_await engine::Wait::Seconds(kEatDelay);
  if (IOEatable* first = child.get()) engine::Destroy(first->gameObject());
  // With no child, the next topping goes to the rim again instead of to a pile that is gone.
  child = nullptr;
  destroyCoroutine = {};
  isIceCreamAdded = false;
  ResetCollider();
}

void IOGlass::SerializeFields(engine::Fields& f) {
  IOLiquidFiller::SerializeFields(f);
  f.ref("openCollider", openCollider);
  f("fillAtStart", fillAtStart);
  f("stackLine", stackLine);
}

}  // namespace Game::Objects
