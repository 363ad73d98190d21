/*
 * Answers point, area, shape and ray queries against the enabled colliders. A query syncs the
 * ColliderTree, takes candidates from it, filters them, tests their exact world shapes and gathers
 * the matches unsorted in a reused list. The public forms differ mainly in what they draw from
 * that list: the nearest match, all of them in order, or as many as fit the caller's buffer. The
 * working lists and query shape are static and shared, so one query must finish before another
 * starts, and all must run on one thread.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/detail/ColliderTree.h"
#include "engine/physics/detail/WorldShape.h"
#include "engine/platform/Log.h"

namespace engine {

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

namespace Physics2D {

namespace {
using detail::ColliderTree;
using detail::FromB2;
using detail::ToB2;
using detail::WorldShape;

// Past this a cast is clipped to the colliders' total bounds, so that the
// segment handed to Box2D stays short enough for float precision.
constexpr float kLongCast = 1.0e4f;
// Query boxes thinner than this would have no area for Box2D to test.
constexpr float kMinHalfExtent = 1.0e-5f;

// What a candidate must pass before its shape is tested. minZ and maxZ count only with useDepth,
// and exclude keeps a collider from finding itself.
struct Filter {
  unsigned mask = kAllLayers;
  bool triggers = true;
  bool useDepth = false;
  float minZ = 0, maxZ = 0;
  const Collider2D* exclude = nullptr;

  bool Accept(const Collider2D* c) const {
    if (c == exclude || !c->isActiveAndEnabled()) return false;
    if (c->isTrigger() && !triggers) return false;
    const int layer = c->gameObject()->layer();
    // The range is checked before the shift, which is undefined for a negative or too large count.
    // Mask 5 has bits 0 and 2 set, so layer 2 passes and layer 1 does not.
    if (layer < 0 || layer > 31 || !((mask >> layer) & 1u)) return false;
    if (useDepth) {
      // Asked last because worldZ() goes through worldShape(), which may have to rebuild.
      const float z = c->worldZ();
      if (z < minZ || z > maxZ) return false;
    }
    return true;
  }
};

// Reads queriesHitTriggers when the query is made, so a changed setting applies from the next one.
Filter MaskFilter(unsigned mask) {
  Filter f;
  f.mask = mask;
  f.triggers = queriesHitTriggers;
  return f;
}

// A found collider with its sort keys.
struct Found {
  float z;
  int id;
  Collider2D* collider;
};
// The instance ID settles equal z values, so the order does not depend on how the tree visits
// colliders.
bool Nearer(const Found& a, const Found& b) { return a.z != b.z ? a.z < b.z : a.id < b.id; }

struct FoundHit {
  RaycastHit2D hit;
  float z;
  int id;
};
// Distance decides first. The z and ID order then ranks ties, such as several colliders that all
// contain the ray's origin and report distance 0.
bool Closer(const FoundHit& a, const FoundHit& b) {
  if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
  return a.z != b.z ? a.z < b.z : a.id < b.id;
}

// Reused between queries so that NonAlloc forms do not allocate once warm.
std::vector<Found>& Scratch() {
  static std::vector<Found> v;
  // Clearing keeps the capacity but also empties the list for anyone still holding the reference,
  // so call this once per query.
  v.clear();
  return v;
}
WorldShape& QueryShape() {
  static WorldShape q;
  q.Clear();
  return q;
}
std::vector<FoundHit>& HitScratch() {
  static std::vector<FoundHit> v;
  v.clear();
  return v;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Unsorted.
void CollectPoint(Vector2 point, const Filter& f, std::vector<Found>& out) {
  ColliderTree& tree = ColliderTree::Get();
  tree.Sync();
  const b2Vec2 p = ToB2(point);
  // A box of zero size fetches the candidates at the point; Contains then decides, because a shape
  // need not fill its bounds.
  tree.Query(b2AABB{p, p}, [&](Collider2D* c) {
    if (!f.Accept(c)) return;
    const WorldShape& s = c->worldShape();
    if (s.Contains(p)) out.push_back({s.z, c->GetInstanceID(), c});
  });
}

void CollectShape(const WorldShape& q, const Filter& f, std::vector<Found>& out) {
  if (q.empty()) return;
  ColliderTree& tree = ColliderTree::Get();
  tree.Sync();
  // The query's bounding box only picks candidates. The exact overlap test below drops those that
  // merely touch an empty corner of that box, as happens with a rotated box or a circle.
  tree.Query(q.aabb, [&](Collider2D* c) {
    if (!f.Accept(c)) return;
    const WorldShape& s = c->worldShape();
    if (s.Overlaps(q)) out.push_back({s.z, c->GetInstanceID(), c});
  });
}

Collider2D* Nearest(const std::vector<Found>& found) {
  // Finding nothing is an ordinary result and gives null.
  if (found.empty()) return nullptr;
  return std::min_element(found.begin(), found.end(), Nearer)->collider;
}

std::vector<Collider2D*> SortedAll(std::vector<Found>& found) {
  // Sorts the shared list in place and then copies the pointers out, so the returned vector is
  // unaffected by later queries.
  std::sort(found.begin(), found.end(), Nearer);
  std::vector<Collider2D*> out;
  out.reserve(found.size());
  for (const Found& e : found) out.push_back(e.collider);
  return out;
}

// The nearest min(size, capacity) in order; returns how many.
int FillNearest(std::vector<Found>& found, Collider2D** dst, size_t capacity) {
  const size_t n = std::min(found.size(), capacity);
  // Orders only the first n places: with 50 found and room for 8, the 8 nearest come first in
  // order and the other 42 stay unsorted.
  std::partial_sort(found.begin(), found.begin() + static_cast<long>(n), found.end(), Nearer);
  for (size_t i = 0; i < n; ++i) dst[i] = found[i].collider;
  return static_cast<int>(n);
}

// Query shapes. Empty (and logged) when the input is unusable; a degenerate
// size still tests as a sliver, so a zero-width area finds what it crosses.
bool CircleShape(const char* what, Vector2 c, float r, WorldShape& q) {
  if (!Finite(c) || !std::isfinite(r) || r < 0) {
    Log::Warning(std::string("Physics2D.") + what + ": centre and radius must be finite, radius >= 0");
    return false;
  }
  q.AddCircle(ToB2(c), std::max(r, kMinHalfExtent));
  q.Finish();
  return true;
}

bool BoxShape(const char* what, Vector2 c, Vector2 size, float angleDeg, WorldShape& q) {
  if (!Finite(c) || !Finite(size) || !std::isfinite(angleDeg)) {
    Log::Warning(std::string("Physics2D.") + what + ": centre, size and angle must be finite");
    return false;
  }
  const float a = angleDeg * Mathf::Deg2Rad;
  // The box's own axes. At 90 degrees its x axis points along world +y and its y axis along world
  // -x, so positive angles turn counter-clockwise.
  const b2Vec2 ax(std::cos(a), std::sin(a)), ay(-std::sin(a), std::cos(a));
  // A negative size counts by its absolute value, and size (4, 0) gives half extents 2 and
  // kMinHalfExtent.
  q.AddBox(ToB2(c), ax, ay, std::max(std::fabs(size.x) * 0.5f, kMinHalfExtent),
           std::max(std::fabs(size.y) * 0.5f, kMinHalfExtent));
  q.Finish();
  return true;
}

bool AreaShape(Vector2 a, Vector2 b, WorldShape& q) {
  // The corners may come in either order: (3, 1) and (1, 5) give centre (2, 3) and size 2 by 4.
  return BoxShape("OverlapArea", (a + b) * 0.5f, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}, 0, q);
}

// The far end of a cast of `len` along unit `d`, clipped to where it leaves
// the colliders' total bounds. False when it can reach no collider.
bool ClipCast(Vector2 o, Vector2 d, float& len) {
  if (len <= kLongCast) return true;
  b2AABB all;
  if (!ColliderTree::Get().TotalBounds(all)) return false;
  float tmin = 0, tmax = len;
  const float oc[2] = {o.x, o.y}, dc[2] = {d.x, d.y};
  const float lo[2] = {all.lowerBound.x, all.lowerBound.y}, hi[2] = {all.upperBound.x, all.upperBound.y};
  // Each axis narrows the stretch from tmin to tmax that lies inside the bounds. A ray from x = 0
  // along +x, level with bounds spanning x 10 to 20, ends up with 10 to 20.
  for (int k = 0; k < 2; ++k) {
    // The ray runs parallel to this pair of sides, so dividing would be meaningless: it either
    // starts between them or misses.
    if (std::fabs(dc[k]) < 1e-12f) {
      if (oc[k] < lo[k] || oc[k] > hi[k]) return false;
      continue;
    }
    float t1 = (lo[k] - oc[k]) / dc[k], t2 = (hi[k] - oc[k]) / dc[k];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
  }
  // tmin starts at 0, so bounds lying wholly behind the origin also end here, with a negative
  // tmax.
  if (tmax < tmin) return false;
  // One extra unit keeps the segment from stopping exactly on the far edge; in the example above
  // the cast ends at 21.
  len = std::min(len, tmax + 1.0f);
  return true;
}

// Unsorted hits.
void CollectRay(Vector2 origin, Vector2 direction, float distance, unsigned mask, std::vector<FoundHit>& out) {
  // Only NaN is refused for the distance, because an infinite cast is allowed and ClipCast
  // shortens it.
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) {
    Log::Warning("Physics2D.Raycast: origin, direction and distance must be numbers");
    return;
  }
  if (distance < 0) {
    Log::Warning("Physics2D.Raycast: negative distance; casting no distance");
    distance = 0;
  }
  const Filter f = MaskFilter(mask);
  const float dirLen = direction.magnitude();
  // Normalised, so distances are in world units however long the given direction is.
  const Vector2 d = dirLen > 0 ? direction / dirLen : Vector2{};

  if (dirLen == 0 || distance == 0) {  // a hit test at the origin
    std::vector<Found>& found = Scratch();
    CollectPoint(origin, f, found);
    // Distance and fraction are 0, and the normal points back along the ray, or is zero when no
    // direction was given.
    for (const Found& e : found) out.push_back({{e.collider, origin, -d, 0, 0}, e.z, e.id});
    return;
  }

  ColliderTree& tree = ColliderTree::Get();
  // Synced before ClipCast, which reads the total bounds from the tree.
  tree.Sync();
  float len = distance;
  if (!ClipCast(origin, d, len)) return;
  const b2Vec2 p1 = ToB2(origin), p2 = ToB2(origin + d * len);
  // Fractions refer to the distance asked for, not the clipped length: a hit 50 units along a cast
  // of 20000 gives 0.0025. An infinite cast reports 0.
  const float fractionScale = std::isfinite(distance) ? 1.0f / distance : 0.0f;
  tree.RayCast(p1, p2, [&](Collider2D* c) {
    if (!f.Accept(c)) return;
    const WorldShape& s = c->worldShape();
    // A ray that starts inside has no entry point to find, so the collider is either reported at
    // distance 0 or skipped, as queriesStartInColliders says.
    if (s.Contains(p1)) {
      if (queriesStartInColliders) out.push_back({{c, origin, -d, 0, 0}, s.z, c->GetInstanceID()});
      return;
    }
    float frac = 0;
    b2Vec2 n;
    if (!s.RayCast(p1, p2, frac, n)) return;
    // frac runs over the clipped segment, so len, not distance, turns it back into world units.
    const float dist = frac * len;
    out.push_back({{c, origin + d * dist, FromB2(n), dist, dist * fractionScale}, s.z, c->GetInstanceID()});
  });
}

// Trigger handling comes from the caller's filter here, and queriesHitTriggers plays no part.
// layerMask counts only when useLayerMask is set.
Filter FromContactFilter(const ContactFilter2D& cf, const Collider2D* self) {
  Filter f;
  f.mask = cf.useLayerMask ? cf.layerMask : kAllLayers;
  f.triggers = cf.useTriggers;
  f.useDepth = cf.useDepth;
  f.minZ = cf.minDepth;
  f.maxZ = cf.maxDepth;
  f.exclude = self;
  return f;
}

// Unsorted overlaps of `c`; false when c cannot be asked.
bool CollectOverlaps(const Collider2D* c, const ContactFilter2D& cf, std::vector<Found>& out) {
  if (!c) {
    Log::Warning("Physics2D.OverlapCollider: no collider given");
    return false;
  }
  // An inactive collider finds nothing, without the warning a null one gets.
  if (!c->isActiveAndEnabled()) return false;
  ColliderTree::Get().Sync();
  // Passing c as self keeps it out of its own results, since its shape would overlap itself.
  CollectShape(c->worldShape(), FromContactFilter(cf, c), out);
  return true;
}
}  // namespace

Collider2D* OverlapPoint(Vector2 point, unsigned layerMask) {
  std::vector<Found>& found = Scratch();
  CollectPoint(point, MaskFilter(layerMask), found);
  return Nearest(found);
}

std::vector<Collider2D*> OverlapPointAll(Vector2 point, unsigned layerMask) {
  std::vector<Found>& found = Scratch();
  CollectPoint(point, MaskFilter(layerMask), found);
  return SortedAll(found);
}

int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, unsigned layerMask) {
  std::vector<Found>& found = Scratch();
  CollectPoint(point, MaskFilter(layerMask), found);
  // Entries past the returned count are left as they were.
  return FillNearest(found, results.data(), results.size());
}

Collider2D* OverlapCircle(Vector2 center, float radius, unsigned layerMask) {
  WorldShape& q = QueryShape();
  std::vector<Found>& found = Scratch();
  // When the input is refused the list stays empty, so the caller gets null instead of matches
  // from an earlier query.
  if (CircleShape("OverlapCircle", center, radius, q)) CollectShape(q, MaskFilter(layerMask), found);
  return Nearest(found);
}

std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, unsigned layerMask) {
  WorldShape& q = QueryShape();
  std::vector<Found>& found = Scratch();
  if (CircleShape("OverlapCircleAll", center, radius, q)) CollectShape(q, MaskFilter(layerMask), found);
  return SortedAll(found);
}

int OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results, unsigned layerMask) {
  WorldShape& q = QueryShape();
  std::vector<Found>& found = Scratch();
  if (CircleShape("OverlapCircleNonAlloc", center, radius, q)) CollectShape(q, MaskFilter(layerMask), found);
  return FillNearest(found, results.data(), results.size());
}

Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, unsigned layerMask) {
  WorldShape& q = QueryShape();
  std::vector<Found>& found = Scratch();
  if (BoxShape("OverlapBox", center, size, angle, q)) CollectShape(q, MaskFilter(layerMask), found);
  return Nearest(found);
}

std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle, unsigned layerMask) {
  WorldShape& q = QueryShape();
  std::vector<Found>& found = Scratch();
  if (BoxShape("OverlapBoxAll", center, size, angle, q)) CollectShape(q, MaskFilter(layerMask), found);
  return SortedAll(found);
}

int OverlapBoxNonAlloc(Vector2 center, Vector2 size, float angle, std::span<Collider2D*> results,
                       unsigned layerMask) {
  WorldShape& q = QueryShape();
  std::vector<Found>& found = Scratch();
  if (BoxShape("OverlapBoxNonAlloc", center, size, angle, q)) CollectShape(q, MaskFilter(layerMask), found);
  return FillNearest(found, results.data(), results.size());
}

Collider2D* OverlapArea(Vector2 a, Vector2 b, unsigned layerMask) {
  WorldShape& q = QueryShape();
  std::vector<Found>& found = Scratch();
  if (AreaShape(a, b, q)) CollectShape(q, MaskFilter(layerMask), found);
  return Nearest(found);
}

std::vector<Collider2D*> OverlapAreaAll(Vector2 a, Vector2 b, unsigned layerMask) {
  WorldShape& q = QueryShape();
  std::vector<Found>& found = Scratch();
  if (AreaShape(a, b, q)) CollectShape(q, MaskFilter(layerMask), found);
  return SortedAll(found);
}

int OverlapAreaNonAlloc(Vector2 a, Vector2 b, std::span<Collider2D*> results, unsigned layerMask) {
  WorldShape& q = QueryShape();
  std::vector<Found>& found = Scratch();
  if (AreaShape(a, b, q)) CollectShape(q, MaskFilter(layerMask), found);
  return FillNearest(found, results.data(), results.size());
}

int OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter, std::vector<Collider2D*>& results) {
  // The vector's capacity, not its size, limits the result: after reserve(4) at least the 4
  // nearest can be returned, and a vector without capacity gets room for kDefaultBufferSize.
  size_t capacity = results.capacity();
  if (capacity == 0) {
    results.reserve(kDefaultBufferSize);
    capacity = kDefaultBufferSize;
  }
  std::vector<Found>& found = Scratch();
  CollectOverlaps(collider, filter, found);
  // Sized before filling because FillNearest writes through a raw pointer. The size stays within
  // the capacity, so nothing is reallocated, and earlier contents are replaced.
  results.resize(std::min(found.size(), capacity));
  return FillNearest(found, results.data(), results.size());
}

int OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter, std::span<Collider2D*> results) {
  std::vector<Found>& found = Scratch();
  CollectOverlaps(collider, filter, found);
  return FillNearest(found, results.data(), results.size());
}

RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask) {
  std::vector<FoundHit>& hits = HitScratch();
  CollectRay(origin, direction, distance, layerMask, hits);
  if (hits.empty()) return {};
  // Only the closest hit is wanted, so a linear scan replaces the sort.
  return std::min_element(hits.begin(), hits.end(), Closer)->hit;
}

std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, unsigned layerMask) {
  std::vector<FoundHit>& hits = HitScratch();
  CollectRay(origin, direction, distance, layerMask, hits);
  std::sort(hits.begin(), hits.end(), Closer);
  std::vector<RaycastHit2D> out;
  out.reserve(hits.size());
  for (const FoundHit& h : hits) out.push_back(h.hit);
  return out;
}

int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                    unsigned layerMask) {
  std::vector<FoundHit>& hits = HitScratch();
  CollectRay(origin, direction, distance, layerMask, hits);
  const size_t n = std::min(hits.size(), results.size());
  // As in FillNearest, only the hits that fit the buffer are put in order.
  std::partial_sort(hits.begin(), hits.begin() + static_cast<long>(n), hits.end(), Closer);
  for (size_t i = 0; i < n; ++i) results[i] = hits[i].hit;
  return static_cast<int>(n);
}

// Queries sync by themselves, so calling this only brings that work forward.
void SyncTransforms() { ColliderTree::Get().Sync(); }

// Puts the global settings back to their defaults. Queries read the two flags when they run, so
// the next one already follows them.
void ResetSettings() {
  queriesHitTriggers = true;
  queriesStartInColliders = true;
  gravity = {0.0f, -9.81f};
}

}  // namespace Physics2D
}  // namespace engine
