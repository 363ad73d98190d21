/*
 * Turns the height of an object's bottom into a z, so that a flat area reads as having depth. Init
 * has to run first, because it fixes the front z that GetZOrder builds on. A drop or a fall then
 * takes its z from GetZOrder, which subclasses may replace, while a loaded object is attached from
 * its saved record instead.
 */
#include "core/surfaces/IEGround.h"

#include <string>

#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "core/surfaces/IEMainGround.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Core {

void IEGround::Init() {
  id = ID::GROUND;
  engine::BoxCollider2D* col = MainCollider();
  // Read before SetSize below, or the depth would come from the new height and not the authored
  // one.
  if (depth <= 0 && col) depth = Top() - Bottom();
  startZ = transform()->position().z - depth;
  if (col) {
    col->SetSize({width, height});
    col->SetOffset({0, 0});
  }
  if (height <= 0)
    engine::Log::Warning(GetName() + ": ground height " + std::to_string(height) +
                         " is not positive; every object gets the front depth");
}

// With z 0, depth 50 and height 50, startZ is -50, and a bottom 10 above the edge gives -40. A
// height of 0 would divide by zero and a negative one would reverse the order.
float IEGround::GetZOrder(float bottom) {
  if (height <= 0) return startZ;
  return startZ + depth * (bottom - Bottom()) / height;
}

bool IEGround::IsMainGround() {
  InteractiveSystem* room = ISystem();
  // While the room has no main ground registered, the type decides.
  if (room && room->mainGround) return room->mainGround.get() == this;
  return dynamic_cast<IEMainGround*>(this) != nullptr;
}

bool IEGround::OnHandleInteractee(IObject* interactee) {
  if (!interactee) return false;
  // The main ground also takes objects from below its edge, where a positive depth gives a z under
  // startZ.
  if (interactee->Bottom() < Bottom() && !IsMainGround()) return false;
  float z = GetZOrder(interactee->Bottom());
  if (interactee->isFloorMount) z += kFloorMountOffset;
  const engine::Vector3 p = interactee->Position();
  interactee->SetPosition({p.x, p.y, z});
  interactee->ModifiedPlacedPosition = interactee->Position();
  return true;
}

bool IEGround::HandleEntityOnSceneLoad(IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  ReattachChild(interactee, node);
  return true;
}

bool IEGround::OnHandleInteracteeFromTop(IObject* interactee, engine::Vector3 hitPoint) {
  if (!interactee) return false;
  engine::Vector3 target = interactee->PositionAfterSettingBottom(hitPoint.y);
  target.z = GetZOrder(hitPoint.y);
  const float dt = engine::Time::deltaTime();
  // An object below the edge has to rise, so it slides; otherwise it bounces.
  const LerpFunction curve = interactee->Bottom() < Bottom() ? LerpFunction::GetLerpFunction(Easing::Linear, dt)
                                                             : LerpFunction::GetLerpFunction(Easing::EaseOutBounce, dt);
  interactee->MoveTo(target, curve, false);
  return true;
}

void IEGround::SerializeFields(engine::Fields& f) {
  IEGroundSurface::SerializeFields(f);
  f("width", width);
  f("height", height);
  f("depth", depth);
}

}  // namespace Core
