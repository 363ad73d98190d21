#include "core/surfaces/IEMainGround.h"

#include "core/IObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"

namespace Core {

void IEMainGround::Init() {
  id = ID::GROUND;
  engine::BoxCollider2D* col = MainCollider();
  // A depth of 0 means "as deep as the authored collider is tall".
  if (depth <= 0 && col) depth = Top() - Bottom();
  startZ = transform()->position().z - depth;
  if (col) {
    col->SetSize({width, height});
    col->SetOffset({0, 0});
  }
}

float IEMainGround::GetZOrder(float bottom) {
  if (height == 0) return startZ;
  return startZ + depth * (bottom - Bottom()) / height;
}

bool IEMainGround::OnHandleInteractee(IObject* interactee) {
  if (!interactee) return false;
  float z = GetZOrder(interactee->Bottom());
  if (interactee->isFloorMount) z += 10.0f;
  const engine::Vector3 p = interactee->Position();
  interactee->SetPosition({p.x, p.y, z});
  interactee->ModifiedPlacedPosition = interactee->Position();
  return true;
}

void IEMainGround::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("width", width);
  f("height", height);
  f("depth", depth);
}

}  // namespace Core
