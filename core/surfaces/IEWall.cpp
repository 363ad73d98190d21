/*
 * Decides where an object let go in front of the wall ends up: hung in place, handed to its own
 * fall, or dropped along a downward ray. CastDown fills raycastHits, and EntityHit and
 * CatchOnSurface then read it by index. The indices therefore hold only until the next cast, and
 * only below the count it returned. The fall handlers go through the hits from the nearest down
 * and stop at the first taker, and the foot of the wall is the fallback.
 */
#include "core/surfaces/IEWall.h"

#include <cmath>
#include <span>
#include <string>

#include "foundation/sound/SoundManager.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "core/surfaces/IEGroundSurface.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Core {

namespace {
// The object itself and what it carries never catch it.
bool IsPartOf(IEntity* e, IObject* o) { return e == o || e->transform()->IsChildOf(o->transform()); }
}  // namespace

void IEWall::Init() {
  id = ID::WALL;
  if (engine::BoxCollider2D* col = MainCollider()) {
    col->SetSize({width, height});
    col->SetOffset({0, 0});
  }
  lerpFunction = LerpFunction::GetGroundHitFunction();
  filter2D = engine::ContactFilter2D{};
  // Colliders on other layers are left out of the cast.
  filter2D.SetLayerMask(engine::Layers::Mask("Layer_Interactable"));
  raycastHits.fill(engine::RaycastHit2D{});
}

bool IEWall::OnHandleInteractee(IObject* interactee) {
  if (!interactee || interactee->Bottom() < Bottom()) return false;
  const float wallZ = transform()->position().z;
  if (interactee->isWallMount) {
    const engine::Vector3 p = interactee->Position();
    // A wall at z 0 with depth 50 hangs the object at -12.5, behind the -50 used for objects
    // landing at its foot.
    interactee->SetPosition({p.x, p.y, wallZ - depth * kWallMountDepthShare});
    PlayStickSound();
    return true;
  }
  // True means the object has dealt with its own fall, so no ray is cast.
  if (interactee->FallFromWall(Bottom(), wallZ - depth)) return true;
  return HandleGroundBelow(interactee);
}

// The ray is a thin line from the object's position, so something under its edge alone is not hit.
int IEWall::CastDown(IObject* interactee) {
  const engine::Vector3 p = interactee->Position();
  return engine::Physics2D::RaycastNonAlloc({p.x, p.y}, {0, -1}, std::span<engine::RaycastHit2D>(raycastHits),
                                            engine::Physics2D::kInfinity, filter2D.layerMask);
}

// Null also covers a missing room and a collider that belongs to no entity; callers skip such
// hits.
IEntity* IEWall::EntityHit(IObject* interactee, int i) {
  const engine::RaycastHit2D& hit = raycastHits[static_cast<size_t>(i)];
  InteractiveSystem* room = ISystem();
  IEntity* e = room && hit.collider ? room->GetIEntityByInstanceId(hit.collider->GetInstanceID()) : nullptr;
  return e && !IsPartOf(e, interactee) ? e : nullptr;
}

bool IEWall::CatchOnSurface(IObject* interactee, IEntity* e, int i) {
  // Grounds (floors, shelves, table tops) are passed: the object falls on to
  // what stands in front of the wall.
  if (e->id == ID::GROUND || !interactee->onReleaseFilter.IsMatch(e->id)) return false;
  auto* surface = dynamic_cast<IEGroundSurface*>(e);
  const engine::Vector2 at = raycastHits[static_cast<size_t>(i)].point;
  if (!surface || !surface->OnHandleInteracteeFromTop(interactee, {at.x, at.y, 0})) return false;
  engine::Log::Info(interactee->GetName() + " handled by " + surface->GetName());
  return true;
}

bool IEWall::HandleGroundBelow(IObject* interactee) {
  if (!interactee) return false;
  const int n = CastDown(interactee);
  float landing = Bottom();
  float landingZ = transform()->position().z - depth;
  for (int i = 0; i < n; ++i) {
    IEntity* e = EntityHit(interactee, i);
    if (!e) continue;
    if (CatchOnSurface(interactee, e, i)) return true;
    // A garment falls on to a garment lying below and piles on it.
    if (auto* below = dynamic_cast<IObject*>(e); below && interactee->IsBodyGarment() && below->IsBodyGarment() &&
                                                 !below->IsPiled() && below->OnHandleInteractee(interactee))
      return true;
    // Grouped furniture counts when it spans the foot of the wall and the object is lower than its
    // top plus 0.2. With the foot at 0, furniture from -1 to 3 and an object 2 high, 2 is under
    // 3.2, so it lands at -1, just in front of the furniture. An object 3.5 high would land at 0.
    IEntity* furniture = e->IsGroup() ? e : nullptr;
    if (furniture && !interactee->IsGroup() && landing > furniture->Bottom() &&
        landing < furniture->Top() && interactee->Height() < std::fabs(furniture->Top() - landing + 0.2f)) {
      landing = furniture->Bottom();
      landingZ = furniture->transform()->position().z - 0.05f;
      break;
    }
  }
  // Floor mounts use only the landing height; landingZ goes to the plain drop.
  if (interactee->isFloorMount) interactee->DropTopToInteractorBottom(landing);
  else interactee->DropTo(landing, landingZ);
  return true;
}

// Garments and furniture below have no say here: either a surface catches the object or it lands
// at the given height.
bool IEWall::HandleGroundBelow2(IObject* interactee, float bottom) {
  if (!interactee) return false;
  const int n = CastDown(interactee);
  for (int i = 0; i < n; ++i)
    if (IEntity* e = EntityHit(interactee, i); e && CatchOnSurface(interactee, e, i)) return true;
  engine::Log::Info("BT=" + std::to_string(bottom));
  interactee->DropTo(bottom, transform()->position().z - depth);
  return true;
}

void IEWall::PlayStickSound() {
  // An empty name turns the sound off.
  if (_objectStickOnWallSound.empty()) return;
  InteractiveSystem* room = ISystem();
  if (Game::SoundManager* audio = room ? room->Audio() : nullptr) audio->PlayOneShot(_objectStickOnWallSound, 1.0f);
}

void IEWall::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("width", width);
  f("height", height);
  f("depth", depth);
  f("objectStickOnWallSound", _objectStickOnWallSound);
}

}  // namespace Core
