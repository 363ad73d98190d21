/*
 * Handles food being piled, held to a mouth and cooked. A drop goes through OnHandleInteractee,
 * which passes it up the pile to the top piece, where both foods change to their sliced sprite and
 * resize their colliders. Cooking runs as a coroutine that raises eatableState step by step and
 * darkens the same renderer, until isCooked ends it.
 */
#include "objects/IOEatable.h"

#include "objects/IMouth.h"

#include "core/InteractiveSystem.h"
#include "core/MergerSystem.h"
#include "library/Collider2DExtension.h"
#include "core/surfaces/IEShelf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"

namespace Game::inline Objects {

namespace {
// What food may be dropped on besides what every pile may.
constexpr int kFoodFilter[] = {Core::ID::CHARACTER_MOUTH, Core::ID::SIMPLE_PLATE, Core::ID::UTENSILS,
                               Core::ID::EATABLE,         Core::ID::COMMON_MOUTH, Core::ID::SANTA,
                               Core::ID::ANIMALOBJECT};
}  // namespace

void IOEatable::Init() {
  IOStack::Init();
  id = Core::ID::EATABLE;
  if (mergerID == Core::ID::MergeID::EGG) onReleaseFilter.AddInteractors({Core::ID::DOUGHMAKER});
  if (handleByGlass) onReleaseFilter.AddInteractors({Core::ID::GLASS});
  onReleaseFilter.AddInteractors(kFoodFilter);
  if (!eatableRenderer) eatableRenderer = spriteRenderer;
}

bool IOEatable::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee == this) return false;
  // What the merge table combines is merged, not piled.
  Core::InteractiveSystem* room = ISystem();
  if (room && room->mergerSystem && room->mergerSystem->CanMerge(interactee, this)) return false;
  // Food whose bottom is lower than this piece's is refused, unless this piece is already stacked.
  if (interactee->Bottom() < Bottom() && !IsStacked()) return false;
  if (Core::IEntity* p = Parent()) {
    if (p->id == Core::ID::CHARACTER_HAND || p->id == Core::ID::BASKET) return false;
    if (dynamic_cast<Core::IEShelf*>(p)) return false;
  }
  if (interactee->id != Core::ID::EATABLE) return false;
  // An object with the EATABLE id but another type leaves food null; it is then piled without any
  // change of look.
  auto* food = dynamic_cast<IOEatable*>(interactee);
  if (food && !food->cuttingSprite) return false;
  // The piece above runs all of these checks again for itself, so the call climbs until a piece
  // refuses or the top one takes the food.
  if (IOStack* top = stackedChild.get(); top && top != this) return top->OnHandleInteractee(interactee);
  // Done before PutOnTop, so the colliders already have their sliced size when the food is put in
  // place.
  if (food) StackEatableItems(food);
  return PutOnTop(interactee);
}

bool IOEatable::OnHoverEnter(Core::IEntity* interactor) {
  // A mouth opens for food.
  if (interactor && interactor->id == Core::ID::CHARACTER_MOUTH) {
    if (auto* mouth = dynamic_cast<IMouth*>(interactor)) mouth->OpenMouth(this);
    return true;
  }
  return IOStack::OnHoverEnter(interactor);
}

bool IOEatable::OnHover(Core::IEntity*) { return true; }

void IOEatable::OnHoverExit(Core::IEntity* interactor) {
  if (interactor && interactor->id == Core::ID::CHARACTER_MOUTH)
    if (auto* mouth = dynamic_cast<IMouth*>(interactor)) mouth->CloseMouth(this);
  IOStack::OnHoverExit(interactor);
}

// --- cooking ------------------------------------------------------------------------

void IOEatable::StartPreparing() {
  prepareCoroutine.Stop();
  prepareCoroutine = StartCoroutine(PrepareRoutine());
}

void IOEatable::StopPreparing() { prepareCoroutine.Stop(); }

// Time counts from zero on each start, while the step reached is kept in eatableState. Heat taken
// off after 2 seconds leaves the one step gained at 1.4 and loses the remaining 0.6 towards the
// next.
engine::Routine IOEatable::PrepareRoutine() {
  co_await engine::Wait::NextFrame();
  float t = 0;
  float nextChange = kCookingInterval;
  int state = eatableState;
  if (state >= EatableState::Burned) co_return;
  for (;;) {
    if (isCooked) {
      prepareCoroutine = {};
      co_return;
    }
    t += engine::Time::deltaTime();
    if (t > nextChange) {
      // Counting on from the last threshold, not from t, keeps steps at 1.4, 2.8 and 4.2 seconds
      // even when a frame overshoots; a long frame still gives one step, and the next frames catch
      // up.
      nextChange += kCookingInterval;
      UpdateEatableState(++state);
      if (state >= EatableState::Burned) isCooked = true;
    }
    co_await engine::Wait::NextFrame();
  }
}

void IOEatable::UpdateEatableState(int state) {
  eatableState = state;
  // Worked out from white each time, so repeating a state does not darken further. State 2 gives 1
  // - 0.55 * 0.5 = 0.725; from state 4 on it stays at 0.45.
  const float g = 1.0f - kBurnDarkening * engine::Mathf::Clamp01(state * 0.25f);
  if (engine::SpriteRenderer* r = eatableRenderer.get()) r->SetColor({g, g, g, 1});
}

// --- piling -------------------------------------------------------------------------

void IOEatable::StackEatableItems(IOEatable* other) {
  Core::MergerSystem::PlayPoof(ISystem(), transform(), Position());
  if (other) other->ChangeSpriteOnStacked();
  ChangeSpriteOnStacked();
}

void IOEatable::ChangeSpriteOnStacked() {
  engine::SpriteRenderer* r = eatableRenderer.get();
  if (!r || !cuttingSprite) return;
  r->SetSprite(cuttingSprite);
  SetColliderSize();
}

void IOEatable::SetColliderSize() {
  engine::BoxCollider2D* main = MainCollider();
  engine::SpriteRenderer* r = eatableRenderer.get();
  if (!main || !r || !r->sprite()) return;
  const engine::Vector3 size = r->sprite()->bounds().size();
  main->SetSize({size.x, size.y});
  main->SetOffset({0, 0});
  // Copied after main has its new size, so the touch and interactee colliders follow the sliced
  // sprite too.
  Library::Collider2DExtension::CopyFrom(TouchCollider(), main);
  Library::Collider2DExtension::CopyFrom(InteracteeCollider(), main);
}

engine::RoutineHandle IOEatable::ChangeSpriteOnStackedWithDelay(float delay) {
  return StartCoroutine(SlicedLookAfter(delay));
}

engine::Routine IOEatable::SlicedLookAfter(float delay) {
  co_await engine::Wait::Seconds(delay);
  ChangeSpriteOnStacked();
}

void IOEatable::SerializeFields(engine::Fields& f) {
  IOStack::SerializeFields(f);
  f("eatableColor", eatableColor);
  f.ref("eatableRenderer", eatableRenderer);
  f.asset("cuttingSprite", cuttingSprite);
  f("handleByGlass", handleByGlass);
  f("canBeEatenBy", canBeEatenBy);
}

}  // namespace Game::Objects
