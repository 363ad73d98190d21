/*
 * Makes a dropped object a child of the surface and moves it to a fixed height and depth in the
 * surface's local space. A fall from above takes the same path as a drop, while loading skips the
 * admission checks and attaches straight from the saved record. Saving and loading both go through
 * ChildRecords, so the record format is kept there. The order of the transform's children doubles
 * as the order of arrival, which the restaggering relies on.
 */
#include "core/surfaces/IEGroundSurface.h"

#include <string>
#include <vector>

#include "core/ChildRecords.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"

namespace Core {


void IEGroundSurface::Init() { id = ID::GROUNDSURFACE; }

// Kinds other than these two pass whatever the flags say.
bool IEGroundSurface::AdmitsKind(int kind) const {
  if (kind == ID::CHARACTER && !handleCharacter) return false;
  if (kind == ID::PETCHARACTER && !handlePetCharacter) return false;
  return true;
}

bool IEGroundSurface::OnHandleInteractee(IObject* interactee) {
  if (!interactee) return false;
  // Even where it is refused (a lone book stands upright again).
  interactee->OnGroundSurfaceReached();
  if (interactee->Bottom() < Bottom() || !AdmitsKind(interactee->id)) return false;

  // The target below is local to this surface, so the object has to be its child for the move.
  interactee->SetParent(this, nullptr);
  engine::Vector3 target = transform()->InverseTransformPoint(interactee->PositionAfterSettingBottom(Top() + localY));
  target.z = localZ;
  // Rising onto the top slides; coming down onto it bounces.
  const LerpFunction curve = interactee->Bottom() < Top()
                                 ? LerpFunction::GetLerpFunction(Easing::Linear, engine::Time::deltaTime() * 5.0f)
                                 : LerpFunction::GetGroundHitFunction();
  interactee->MoveTo(target, curve, true);

  // The newest arrival keeps its depth; each older one steps back a little
  // more, so the stack draws in arrival order.
  const auto& children = transform()->children();
  const int n = static_cast<int>(children.size());
  // The newcomer is the last child and is skipped. The steps add up over arrivals: with A, B and C
  // dropped in turn at one depth, A ends three steps back, B one and C none.
  for (int k = 1; k < n; ++k) {
    engine::Transform* child = children[static_cast<size_t>(n - 1 - k)];
    engine::Vector3 p = child->position();
    p.z += static_cast<float>(k) * kRestaggerStep;
    child->SetPosition(p);
  }
  return true;
}

// The hit point is not needed, since the standing height is fixed.
bool IEGroundSurface::OnHandleInteracteeFromTop(IObject* interactee, engine::Vector3) {
  return OnHandleInteractee(interactee);
}

// Other keys of a given object are kept; anything that is not an object is replaced by an empty
// one.
nlohmann::json IEGroundSurface::ToJSON(nlohmann::json node) {
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = GetName();
  node["children"] = ChildRecords::Write(transform());
  return node;
}

// A record without children leaves the surface as it is, and the saved name is not read back.
void IEGroundSurface::FromJSON(const nlohmann::json& node) {
  if (node.is_object())
    if (auto list = node.find("children"); list != node.end()) ChildRecords::Restore(this, *list);
}

void IEGroundSurface::ReattachChild(IObject* interactee, const nlohmann::json& node) {
  ChildRecords::Attach(this, interactee, node);
}

bool IEGroundSurface::HandleEntityOnSceneLoad(IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  ReattachChild(interactee, node);
  return true;
}

void IEGroundSurface::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("localY", localY);
  f("localZ", localZ);
  f("handleCharacter", handleCharacter);
  f("handlePetCharacter", handlePetCharacter);
}

}  // namespace Core
