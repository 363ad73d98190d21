/*
 * Turns a tap on a room object into a portal action, with the sign of floorNo choosing which one;
 * without a portal the tap is logged and reported as not handled.
 */
#include "characters/palette/PortalButton.h"

#include "characters/palette/Portal.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

void PortalButton::Init() {
  IObject::Init();
  isStatic = true;
}

bool PortalButton::OnTap(engine::Vector2, int) {
  Portal* p = portal.get();
  if (!p) {
    engine::Log::Warning("Portal button " + GetName() + " has no portal");
    return false;
  }
  // Floor 0 is a real floor: only numbers below it, such as the default -1, open a random scene.
  if (floorNo < 0) p->OpenRandomScene();
  else p->OnButtonPress(floorNo);
  return true;
}

void PortalButton::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("portal", portal);
  f("floorNo", floorNo);
}

}  // namespace Game::Characters
