/*
 * Adds to the cupboard front a set of lights, switched off at the start and turned on or off
 * together, and a way for a wall-mounted door to pass falling objects to a wall below.
 */
#include "objects/IODoor.h"

#include "core/surfaces/IEWall.h"
#include "engine/scene/Fields.h"
#include "objects/DoorsInFront.h"

namespace Game::inline Objects {

void IODoor::Init() {
  IOCupboardFront::Init();
  TurnOffLights();
}

void IODoor::TurnOnLights() {
  for (auto& light : lights)
    if (SimpleLight* l = light.get()) l->TurnOnnLight();
}

void IODoor::TurnOffLights() {
  for (auto& light : lights)
    if (SimpleLight* l = light.get()) l->TurnOffLight();
}

void IODoor::SerializeFields(engine::Fields& f) {
  IOCupboardFront::SerializeFields(f);
  f.refs("lights", lights);
}

bool IODoor::IsOverlappingEntity(Core::IEntity* e) { return DoorsInFront::LiesBehind(this, e); }

bool IODoor::HandOnBelow(Core::IObject* interactee, float ledgeY) {
  if (!isWallMount) return false;
  Core::IEWall* below = nullptr;
  // Looks among what the object is touching for a wall whose bottom edge is lower than the ledge;
  // the callback returns true once it has one.
  interactee->GetCastedInteractors([&](Core::IEntity* e) {
    auto* wall = dynamic_cast<Core::IEWall*>(e);
    if (wall && wall->Bottom() < ledgeY) below = wall;
    return below != nullptr;
  });
  if (!below) return false;
  below->OnHandleInteractee(interactee);
  // True tells OnObstructInteractee that the object has been dealt with, so it is not dropped on
  // the ledge too.
  return true;
}

}  // namespace Game::Objects
