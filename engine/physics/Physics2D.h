#pragma once
// Physics2D: hit tests and overlap queries over every Collider2D that takes
// part (enabled, object active in the hierarchy).
//
// Every answer is deterministic. Point and overlap results come nearest to the
// viewer first: increasing world z of the collider's object, ties by collider
// instance id ascending. Ray results come by distance, then by that rule.
// A single-result query returns the first of that order.
//
// Layer masks have bit i for layer i (Layers::Mask); triggers are found only
// while queriesHitTriggers is true. NonAlloc forms fill at most results.size()
// entries, the nearest ones, and return how many.
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine::Physics2D {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr unsigned kAllLayers = Layers::kAll;
// Used by OverlapCollider when the results vector has no capacity.
inline constexpr int kDefaultBufferSize = 100;

// Settings; a world reset puts them back to these defaults.
inline bool queriesHitTriggers = true;
// Whether a ray that starts inside a collider hits it (at distance 0).
inline bool queriesStartInColliders = true;
inline Vector2 gravity{0.0f, -9.81f};

// Colliders containing the point (edges count).
Collider2D* OverlapPoint(Vector2 point, unsigned layerMask = kAllLayers);
std::vector<Collider2D*> OverlapPointAll(Vector2 point, unsigned layerMask = kAllLayers);
int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, unsigned layerMask = kAllLayers);

// Colliders overlapping a circle, a box (angle in degrees about its centre) or
// the axis-aligned rectangle spanned by two corners.
Collider2D* OverlapCircle(Vector2 center, float radius, unsigned layerMask = kAllLayers);
std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, unsigned layerMask = kAllLayers);
int OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results,
                          unsigned layerMask = kAllLayers);
Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, unsigned layerMask = kAllLayers);
std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle, unsigned layerMask = kAllLayers);
int OverlapBoxNonAlloc(Vector2 center, Vector2 size, float angle, std::span<Collider2D*> results,
                       unsigned layerMask = kAllLayers);
Collider2D* OverlapArea(Vector2 pointA, Vector2 pointB, unsigned layerMask = kAllLayers);
std::vector<Collider2D*> OverlapAreaAll(Vector2 pointA, Vector2 pointB, unsigned layerMask = kAllLayers);
int OverlapAreaNonAlloc(Vector2 pointA, Vector2 pointB, std::span<Collider2D*> results,
                        unsigned layerMask = kAllLayers);

// Every other collider whose shape overlaps `collider`, through `filter`.
// The buffer is results' capacity (kDefaultBufferSize when it has none);
// results is left holding exactly the returned count. 0 when `collider` is
// null or takes no part in queries.
int OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter, std::vector<Collider2D*>& results);
int OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter, std::span<Collider2D*> results);

// Casts from origin along direction for `distance`. A zero direction or a zero
// distance is a point query: every collider containing the origin is hit at
// distance 0 (ordered like OverlapPointAll).
RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity, unsigned layerMask = kAllLayers);
std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                     unsigned layerMask = kAllLayers);
int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance = kInfinity,
                    unsigned layerMask = kAllLayers);

// Brings the broad phase up to date now (queries do this themselves).
void SyncTransforms();

// Engine internals: put the settings back to their defaults.
void ResetSettings();

}  // namespace engine::Physics2D
