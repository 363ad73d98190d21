/*
 * Hover actions that act on what the tool is held over, recognised by casting the interactor. The
 * fish food action starts feeding on enter and ends it on exit. The sprite action changes dough
 * and sculptures at intervals, counted in `timer`, and food on every hover call.
 */
#include "hospital/PlayHoverActions.h"

#include "core/IEntity.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "hospital/IODough.h"
#include "objects/IOEatable.h"
#include "props/aquarium/IEFishTank.h"
#include "props/mechanics/IOSculpture.h"

namespace Game::inline Hospital {

bool FishFoodHoverAction::OnEnter(Core::IObject*, Core::IEntity* interactor) {
  auto* tank = dynamic_cast<IEFishTank*>(interactor);
  if (!tank) return false;
  // The food's own x at the moment of entering is passed on; later movement is not reported.
  tank->FoodDistributionStart(transform()->position().x);
  return true;
}

bool FishFoodHoverAction::OnHover(Core::IObject*, Core::IEntity* interactor) {
  return dynamic_cast<IEFishTank*>(interactor) != nullptr;
}

void FishFoodHoverAction::OnExit(Core::IObject*, Core::IEntity* interactor) {
  if (auto* tank = dynamic_cast<IEFishTank*>(interactor)) tank->FoodDistributionEnd();
}

bool SpriteChangeHoverAction::OnEnter(Core::IObject*, Core::IEntity* interactor) {
  return dynamic_cast<IODough*>(interactor) || dynamic_cast<IOEatable*>(interactor) ||
         dynamic_cast<IOSculpture*>(interactor);
}

bool SpriteChangeHoverAction::OnHover(Core::IObject*, Core::IEntity* interactor) {
  auto* dough = dynamic_cast<IODough*>(interactor);
  auto* sculpture = dynamic_cast<IOSculpture*>(interactor);
  if (dough || sculpture) {
    timer += engine::Time::deltaTime();
    // With a limit of 1 s and 0.25 s frames, the fourth call reaches 1.0 and still waits; the
    // fifth changes the sprite and restarts the count.
    if (timer <= timeToChangeSprite) return true;
    timer = 0;
    // The target's own answer becomes the result of the hover.
    return dough ? dough->ChangeSprite() : sculpture->ChangeSprite();
  }
  if (auto* food = dynamic_cast<IOEatable*>(interactor)) {
    food->ChangeSpriteOnStacked();
    return true;
  }
  return false;
}

void SpriteChangeHoverAction::OnExit(Core::IObject*, Core::IEntity* interactor) {
  // Drops a partly counted interval, so the next hover waits the full time.
  if (dynamic_cast<IOSculpture*>(interactor) || dynamic_cast<IODough*>(interactor)) timer = 0;
}

void SpriteChangeHoverAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f("timeToChangeSprite", timeToChangeSprite);
}

}  // namespace Game::Hospital
