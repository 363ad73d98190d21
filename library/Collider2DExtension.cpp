/*
 * Helpers for 2D colliders that work from the concrete shape type or from the bounding box.
 * AddLike and CopyFrom belong together: the first adds a collider of the matching type, the second
 * fills in its shape and offset. The overlap test and the random points use bounds only, so they
 * are approximate for shapes that do not fill their box.
 */
#include "library/Collider2DExtension.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace Library {

// Box is the fallback, so a null or unrecognised model also yields a box collider.
engine::Collider2D* Collider2DExtension::AddLike(engine::SceneObject* o, const engine::Collider2D* like) {
  if (dynamic_cast<const engine::CircleCollider2D*>(like)) return o->AddComponent<engine::CircleCollider2D>();
  if (dynamic_cast<const engine::PolygonCollider2D*>(like)) return o->AddComponent<engine::PolygonCollider2D>();
  if (dynamic_cast<const engine::CapsuleCollider2D*>(like)) return o->AddComponent<engine::CapsuleCollider2D>();
  return o->AddComponent<engine::BoxCollider2D>();
}

namespace {
// Returns whether the source is a T, not whether the shape was copied. A mismatched destination is
// logged and still gives true, which ends the chain of attempts in CopyFrom.
template <class T>
bool CopyShape(engine::Collider2D* dest, const engine::Collider2D* source, void (*copy)(T*, const T*)) {
  auto* s = dynamic_cast<const T*>(source);
  if (!s) return false;
  if (auto* d = dynamic_cast<T*>(dest)) copy(d, s);
  else engine::Log::Warning(std::string("CopyFrom: ") + dest->TypeName() + " cannot take the shape of a " +
                            source->TypeName() + ", only the offset is copied");
  return true;
}

engine::Vector2 RandomIn(const engine::Bounds& b) {
  const engine::Vector3 mn = b.min(), mx = b.max();
  return {engine::Random::Range(mn.x, mx.x), engine::Random::Range(mn.y, mx.y)};
}
}  // namespace

void Collider2DExtension::CopyFrom(engine::Collider2D* dest, const engine::Collider2D* source) {
  if (!dest || !source) {
    engine::Log::Warning("CopyFrom: missing collider");
    return;
  }
  // The shapes are tried in turn and || stops at the first that fits the source. If none fits,
  // just the offset below is copied, without a warning.
  CopyShape<engine::BoxCollider2D>(dest, source, [](engine::BoxCollider2D* d, const engine::BoxCollider2D* s) {
    d->SetSize(s->size());
    d->SetEdgeRadius(s->edgeRadius());
  }) ||
      CopyShape<engine::PolygonCollider2D>(dest, source,
                                           [](engine::PolygonCollider2D* d, const engine::PolygonCollider2D* s) {
                                             // The count is set first so that each path index
                                             // written next exists in the destination.
                                             d->SetPathCount(s->pathCount());
                                             for (int i = 0; i < s->pathCount(); ++i) d->SetPath(i, s->GetPath(i));
                                           }) ||
      CopyShape<engine::CircleCollider2D>(
          dest, source, [](engine::CircleCollider2D* d, const engine::CircleCollider2D* s) { d->SetRadius(s->radius()); }) ||
      CopyShape<engine::CapsuleCollider2D>(dest, source,
                                           [](engine::CapsuleCollider2D* d, const engine::CapsuleCollider2D* s) {
                                             d->SetSize(s->size());
                                             d->SetDirection(s->direction());
                                           });
  dest->SetOffset(source->offset());
}

void Collider2DExtension::ClampToSprite(engine::Collider2D* collider, const engine::Sprite* sprite,
                                        engine::Vector3 /*position*/) {
  // Other collider types are left unchanged without a message.
  auto* box = dynamic_cast<engine::BoxCollider2D*>(collider);
  if (!box || !sprite) return;
  const engine::Bounds b = sprite->bounds();
  box->SetSize(b.size());
  // A sprite whose pivot is not at its middle needs this: bounds 2 high with the pivot at the
  // bottom have their centre at y = 1, and the box moves up by 1.
  box->SetOffset(b.center);
}

bool Collider2DExtension::IsOverlapping(const engine::Collider2D* a, const engine::Collider2D* b) {
  if (!a || !b) return false;
  const engine::Bounds ba = a->bounds(), bb = b->bounds();
  const engine::Vector3 amin = ba.min(), amax = ba.max(), bmin = bb.min(), bmax = bb.max();
  // Touching edges count: spans 0 to 1 and 1 to 2 overlap. Since these are boxes, circles of
  // radius 1 at (0, 0) and (1.8, 1.8) also pass, although they are about 2.55 apart.
  const bool xy = amin.x <= bmax.x && bmin.x <= amax.x && amin.y <= bmax.y && bmin.y <= amax.y;
  const bool depth = bmin.z <= 999.0f && bmax.z >= -999.0f;
  return xy && depth;
}

// The point lies in the bounding box, not necessarily in the shape: for a circle of radius 1 at
// the origin, (0.9, 0.9) is possible. A null collider gives a default vector.
engine::Vector2 Collider2DExtension::GetRandomPoint(const engine::Collider2D* collider) {
  if (!collider) return {};
  return RandomIn(collider->bounds());
}

engine::Vector2 Collider2DExtension::GetLocalRandomPoint(const engine::Collider2D* collider,
                                                         const engine::Transform* parent) {
  if (!collider) return {};
  const engine::Vector2 p = GetRandomPoint(collider);
  // Without a parent the point stays in world space.
  if (!parent) return p;
  // The collider's depth is passed along because under a parent tilted about x or y it affects the
  // local x and y.
  const engine::Vector3 local = parent->InverseTransformPoint(engine::Vector3(p.x, p.y, collider->worldZ()));
  return {local.x, local.y};
}

}  // namespace Library
